#pragma once

#include "AgeRangeService.h"

#include <QString>

#include <optional>
#include <vector>

// An age-range service whose requests wait until the test answers them, so a
// test sees each prompt and can answer, fail or leave it open.
class FakeAgeRangeService final : public AgeRangeService {
public:
    bool supported = true;
    bool regulatoryFeatures = true;
    // Answered at once unless `holdRequirements`.
    std::set<RegulatoryFeature> features;
    bool eligible = false;
    std::exception_ptr requirementsError;
    bool holdRequirements = false;

    std::vector<Completion<std::set<RegulatoryFeature>>> pendingFeatures;
    std::vector<Completion<bool>> pendingEligibility;
    std::vector<Completion<RangeResponse>> pendingRanges;
    std::vector<Done> pendingAcknowledgements;
    std::vector<std::vector<int>> rangeGates;
    std::vector<QString> acknowledgementDescriptions;
    int requirementRequests = 0;

    bool isSupported() const override { return supported; }
    bool hasRegulatoryFeatures() const override { return regulatoryFeatures; }

    void requiredRegulatoryFeatures(Completion<std::set<RegulatoryFeature>> done) override
    {
        ++requirementRequests;
        if (holdRequirements)
            pendingFeatures.push_back(std::move(done));
        else
            done(features, requirementsError);
    }
    void isEligibleForAgeFeatures(Completion<bool> done) override
    {
        ++requirementRequests;
        if (holdRequirements)
            pendingEligibility.push_back(std::move(done));
        else
            done(eligible, requirementsError);
    }
    void requestAgeRange(std::vector<int> ageGates, Completion<RangeResponse> done) override
    {
        rangeGates.push_back(std::move(ageGates));
        pendingRanges.push_back(std::move(done));
    }
    void showSignificantUpdateAcknowledgment(QWindow*, const QString& description, Done done) override
    {
        acknowledgementDescriptions.push_back(description);
        pendingAcknowledgements.push_back(std::move(done));
    }

    // Answers the oldest open range request.
    void answerRange(RangeResponse response, std::exception_ptr error = {})
    {
        auto done = std::move(pendingRanges.front());
        pendingRanges.erase(pendingRanges.begin());
        done(response, error);
    }
    void answerAcknowledgement(std::exception_ptr error = {})
    {
        auto done = std::move(pendingAcknowledgements.front());
        pendingAcknowledgements.erase(pendingAcknowledgements.begin());
        done(error);
    }
};
