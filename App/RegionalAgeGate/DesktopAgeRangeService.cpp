#include "AgeRangeService.h"

namespace {

std::exception_ptr notAvailable() { return std::make_exception_ptr(AgeRangeError(AgeRangeError::Code::notAvailable)); }

} // namespace

void DesktopAgeRangeService::requiredRegulatoryFeatures(Completion<std::set<RegulatoryFeature>> done)
{
    done({}, notAvailable());
}

void DesktopAgeRangeService::isEligibleForAgeFeatures(Completion<bool> done) { done(false, notAvailable()); }

void DesktopAgeRangeService::requestAgeRange(std::vector<int>, Completion<RangeResponse> done)
{
    done(RangeResponse::other, notAvailable());
}

void DesktopAgeRangeService::showSignificantUpdateAcknowledgment(QWindow*, const QString&, Done done)
{
    done(notAvailable());
}
