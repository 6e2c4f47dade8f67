#include "DetachedTask.h"

#include <QThread>
#include <QThreadPool>

namespace {

QThreadPool& pool(TaskPriority priority)
{
    // Destroyed at exit, which waits for what still runs; the model cancels
    // its work when it goes, so that wait is short.
    static QThreadPool userInitiated;
    static QThreadPool unspecified;
    static const bool configured = [] {
        userInitiated.setThreadPriority(QThread::NormalPriority);
        unspecified.setThreadPriority(QThread::LowPriority);
        return true;
    }();
    (void)configured;
    return priority == TaskPriority::userInitiated ? userInitiated : unspecified;
}

} // namespace

void runDetached(TaskPriority priority, std::function<void()> work)
{
    pool(priority).start(std::move(work));
}

void waitForDetachedTasks()
{
    pool(TaskPriority::userInitiated).waitForDone();
    pool(TaskPriority::unspecified).waitForDone();
}
