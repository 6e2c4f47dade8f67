#pragma once

#include "BackgroundExecution.h"

#include <QDBusConnection>
#include <QDBusUnixFileDescriptor>
#include <QObject>

#include <map>

// Background time on the desktop: each grant holds a "sleep" inhibitor of
// mode "delay" from the login manager, so a suspend waits (a few seconds at
// most) for the program to pause its work. When the manager announces
// PrepareForSleep(true) every grant expires; PrepareForSleep(false) is the
// wake. The inhibitor is asked for
// without blocking; a grant is given at once and holds the inhibitor when the
// reply arrives. Without a connected bus, or when the manager does not answer,
// grants are plain and never expire.
class LogindBackgroundTasks final : public QObject, public BackgroundTasks {
    Q_OBJECT
public:
    // `bus`: the bus the login manager is on (the system bus in the program).
    explicit LogindBackgroundTasks(QDBusConnection bus, QObject* parent = nullptr);
    ~LogindBackgroundTasks() override;

    BackgroundTaskId begin(const QString& name, std::function<void()> onExpiry) override;
    void end(BackgroundTaskId task) override;
    void setWakeHandler(std::function<void()> onWake) override { onWake_ = std::move(onWake); }

private slots:
    void prepareForSleep(bool starting);

private:
    struct Grant {
        std::function<void()> onExpiry; // empty once it has run
        // Closing the descriptor releases the inhibitor.
        QDBusUnixFileDescriptor inhibitor;
    };

    QDBusConnection bus_;
    std::map<std::uint64_t, Grant> grants_;
    std::function<void()> onWake_;
    std::uint64_t next_ = 1;
};
