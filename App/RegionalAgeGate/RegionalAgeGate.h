#pragma once

#include "AgeRangeService.h"
#include "RegionalAgeCheck.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

// The gate in front of the converter screen. It applies when the bundle
// information turns it on ("TavrelAgeAssuranceEnabled" a Boolean true) and the
// system has an age-range service; then the screen is shown only while its
// check allows it. Main thread only.
class RegionalAgeGate : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The app creates the one age gate.")
    Q_PROPERTY(RegionalAgeCheck* check READ check CONSTANT)

public:
    static constexpr const char* enabledKey = "TavrelAgeAssuranceEnabled";
    static constexpr const char* updateKey = "TavrelSignificantUpdateKey";

    explicit RegionalAgeGate(std::shared_ptr<AgeRangeService> service, QObject* parent = nullptr);

    RegionalAgeCheck* check() { return &check_; }

    // Read from the bundle information on every call, so a deployment's
    // setting is never cached.
    Q_INVOKABLE bool applies() const;

    // The gate's screen was shown for the first time: the first check.
    Q_INVOKABLE void appeared();
    // The app became active again: a new check, unless one is still waiting
    // for the user (the system's own prompt takes the focus and gives it
    // back, which must not start a check that supersedes the one answered).
    Q_INVOKABLE void activated();
    // The retry button.
    Q_INVOKABLE void retry();
    // The gate's content went away: the running check ends without an outcome.
    Q_INVOKABLE void disappeared();

    // The three system requests of a check, on this gate's service.
    RegionalAgeCheck::Operations operations();

private:
    void runCheck();
    QString significantUpdateKey() const;

    std::shared_ptr<AgeRangeService> service_;
    RegionalAgeCheck check_;
    std::shared_ptr<RegionalAgeCheck::Run> task_;
};
