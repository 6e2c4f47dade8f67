#pragma once

#include "BackgroundExecution.h"

#include <QDBusConnection>
#include <QDBusUnixFileDescriptor>
#include <QObject>

#include <map>

// Background time on the desktop: each grant holds a "sleep" inhibitor of
// mode "delay" from the login manager, so a suspend waits (a few seconds at
// most) for the program to pause its work. When the manager announces
// PrepareForSleep(true) every grant expires. The inhibitor is asked for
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

signals:
    // The system is awake again (PrepareForSleep(false)). On the desktop this
    // is the return to the program that follows an expiry: a window that was
    // active before the sleep is not activated again, so work paused by the
    // expiry should resume here too.
    void resumedFromSleep();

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
    std::uint64_t next_ = 1;
};
