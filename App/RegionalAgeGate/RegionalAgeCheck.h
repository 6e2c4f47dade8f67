#pragma once

#include "AgeRangeService.h"

#include <QObject>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

// Whether the app may be shown where regional rules ask for an age range:
// each check asks the system again; nothing is stored. Main thread only.
//
// Checks may overlap: only the newest one that has not been cancelled sets
// the phase. It looks at that before every request it makes, so a stale check
// never shows the user a prompt.
class RegionalAgeCheck : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The age gate owns its check.")
    Q_PROPERTY(Phase phase READ phase NOTIFY phaseChanged)

public:
    enum class Phase { checking, allowed, retry };
    Q_ENUM(Phase)

    struct Requirements {
        bool range = false;
        bool update = false;
    };

    // The three system requests a check makes, each completing later.
    struct Operations {
        std::function<void(AgeRangeService::Completion<Requirements>)> requirements;
        std::function<void(AgeRangeService::Completion<bool>)> requestRange;
        std::function<void(AgeRangeService::Done)> acknowledgeUpdate;
    };

    // One check; cancelling it leaves the phase as it is.
    class Run {
    public:
        void cancel() { cancelled_ = true; }
        bool isCancelled() const { return cancelled_; }
        bool hasEnded() const { return ended_; }

    private:
        friend class RegionalAgeCheck;
        QUuid token_;
        bool cancelled_ = false;
        bool ended_ = false;
    };

    explicit RegionalAgeCheck(QObject* parent = nullptr);

    Phase phase() const { return phase_; }

    // Starts a check: the phase becomes checking at once and then allowed or
    // retry when this check is still the newest and was not cancelled.
    std::shared_ptr<Run> check(Operations operations);

    // Whether the newest check is still waiting for the system.
    bool isChecking() const { return latest_ && !latest_->ended_ && !latest_->cancelled_; }

signals:
    void phaseChanged();

private:
    bool isCurrent(const Run& run) const { return run.token_ == requestToken_ && !run.cancelled_; }
    void requestRange(const std::shared_ptr<Run>& run, const Operations& operations, bool update);
    void acknowledge(const std::shared_ptr<Run>& run, const Operations& operations);
    // Sets the phase that `run` ended in, when it still counts.
    void end(const std::shared_ptr<Run>& run, Phase phase);
    void setPhase(Phase phase);

    Phase phase_ = Phase::checking;
    QUuid requestToken_ = QUuid::createUuid();
    std::shared_ptr<Run> latest_;
};
