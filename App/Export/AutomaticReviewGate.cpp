#include "AutomaticReviewGate.h"

#include "AppIdentity.h"

#include <QByteArray>
#include <QSettings>
#include <QVariant>

#include <chrono>
#include <exception>

namespace AutomaticReviewGate {

using tavrel::ReviewPromptPolicy;

bool consumeSuccessfulExport(QSettings& defaults, const QString& version, ReviewPromptPolicy::Instant now)
{
    ReviewPromptPolicy policy;
    // Only a byte array counts as a stored history, as only data was ever
    // written under the key.
    const QVariant stored = defaults.value(historyKey);
    if (stored.typeId() == QMetaType::QByteArray) {
        const QByteArray json = stored.toByteArray();
        try {
            policy = ReviewPromptPolicy::decode(std::string_view(json.constData(), std::size_t(json.size())));
        } catch (const ReviewPromptPolicy::DecodingError&) {
            return false;
        }
    }
    if (!policy.recordRequest(ReviewPromptPolicy::ExportOutcome::completed, version.toStdString(), now))
        return false;
    QByteArray encoded;
    try {
        encoded = QByteArray::fromStdString(policy.encode());
    } catch (const std::exception&) {
        return false;
    }
    defaults.setValue(historyKey, encoded);
    defaults.sync();
    return true;
}

bool consumeSuccessfulExport(QSettings& defaults)
{
    return consumeSuccessfulExport(defaults, AppIdentity::version(),
                                   ReviewPromptPolicy::Instant(std::chrono::system_clock::now()));
}

} // namespace AutomaticReviewGate
