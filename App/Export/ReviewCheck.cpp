#include "ReviewCheck.h"

#include "AutomaticReviewGate.h"
#include "FieldChange.h"

ReviewCheck::ReviewCheck(QObject* parent) : ReviewCheck(ExportServices::installed(), parent) { }

ReviewCheck::ReviewCheck(ExportServices services, QObject* parent) : QObject(parent), services_(std::move(services)) { }

void ReviewCheck::setCandidate(int candidate)
{
    // The same count again is no new share: its wait goes on.
    if (!assignAndNotify(candidate_, candidate, this, &ReviewCheck::candidateChanged))
        return;
    // A newer share replaces the wait of the one before.
    pending_.reset();
    if (candidate_ >= 1)
        pending_ = services_.delay(wait, [this] { check(); });
}

void ReviewCheck::setShareOpen(bool open) { assignAndNotify(shareOpen_, open, this, &ReviewCheck::shareOpenChanged); }

void ReviewCheck::check()
{
    if (!services_.isForeground() || shareOpen_)
        return;
    const auto defaults = services_.openDefaults();
    if (AutomaticReviewGate::consumeSuccessfulExport(*defaults, services_.version, services_.now()))
        services_.reviews->requestReview();
}
