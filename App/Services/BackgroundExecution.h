#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>

// Ordinary background time: a grant that keeps the program's work going while
// the user is elsewhere, until the system wants it back.
enum class BackgroundTaskId : std::uint64_t { invalid = 0 };

class BackgroundTasks {
public:
    virtual ~BackgroundTasks() = default;

    // Asks for background time under `name`. `onExpiry` is called at most once,
    // possibly on another thread, when the time runs out; the grant must then
    // be ended soon. Returns BackgroundTaskId::invalid when nothing is granted.
    virtual BackgroundTaskId begin(const QString& name, std::function<void()> onExpiry) = 0;
    // Gives the grant back; unknown and invalid identifiers are ignored.
    virtual void end(BackgroundTaskId task) = 0;
    // `onWake` is called on the main thread each time the system is awake
    // again after a sleep. Work paused when its time expired for that sleep
    // should resume then: nothing else tells the program, since a window
    // that was active before the sleep is not activated again. Replaces an
    // earlier handler; an empty one removes it.
    virtual void setWakeHandler(std::function<void()> onWake) = 0;
};

// A task the scheduler started for a registered identifier.
class ScheduledTask {
public:
    virtual ~ScheduledTask() = default;
    virtual QString identifier() const = 0;
    virtual void setTaskCompleted(bool success) = 0;
};

// A continued-processing task: the system shows its progress and may take the
// time back through the expiration handler (called on any thread).
class ContinuedProcessingTask : public ScheduledTask {
public:
    virtual void setTotalUnitCount(std::int64_t units) = 0;
    virtual void setCompletedUnitCount(std::int64_t units) = 0;
    virtual void setExpirationHandler(std::function<void()> handler) = 0;
};

struct ContinuedProcessingRequest {
    QString identifier;
    QString title;
    QString subtitle;
    // Raw value of the submission strategy; 0 is the system's first strategy.
    int strategy = 0;
};

class SchedulerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Continued processing: work the user started that the system keeps running in
// the background, with visible progress.
class ContinuedProcessingScheduler {
public:
    using LaunchHandler = std::function<void(std::shared_ptr<ScheduledTask>)>;

    virtual ~ContinuedProcessingScheduler() = default;

    // False on systems without continued processing; the other operations are
    // then not used.
    virtual bool isAvailable() const = 0;
    // The launch handler may be called on any thread. False when the identifier
    // is not permitted or already registered.
    virtual bool registerTask(const QString& identifier, LaunchHandler launchHandler) = 0;
    // Throws SchedulerError when the request is refused.
    virtual void submit(const ContinuedProcessingRequest& request) = 0;
    virtual void cancel(const QString& identifier) = 0;
};

// Desktop: background time is a sleep delay from the login manager (logind),
// requested on the system bus. It expires when the system announces that it
// is going to sleep. Without a system bus it is a plain grant that never
// expires. Must be created and used on a thread with a Qt event loop.
std::unique_ptr<BackgroundTasks> makeDesktopBackgroundTasks();

// Desktop: continued processing does not exist, as on a system before it.
std::unique_ptr<ContinuedProcessingScheduler> makeDesktopContinuedProcessingScheduler();
