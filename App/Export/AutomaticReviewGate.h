#pragma once

#include "TavrelCore/ReviewPromptPolicy.h"

#include <QString>

class QSettings;

// Asks the review policy, kept as JSON in the standard defaults, whether a
// completed share may be followed by the store's review prompt now.
namespace AutomaticReviewGate {

// A byte array holding the policy's JSON; absent until the first request.
inline const QString historyKey = QStringLiteral("reviewRequestHistory.v1");

// True when a review should be requested now; the request is then already
// recorded in `defaults`. False otherwise, with `defaults` untouched: also when
// the stored value cannot be decoded, so an unreadable history is never
// replaced and no prompt follows until someone removes it.
bool consumeSuccessfulExport(QSettings& defaults, const QString& version, tavrel::ReviewPromptPolicy::Instant now);

// The same for the app's own version and the current time.
bool consumeSuccessfulExport(QSettings& defaults);

} // namespace AutomaticReviewGate
