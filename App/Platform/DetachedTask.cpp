#include "DetachedTask.h"

#include <QElapsedTimer>
#include <QThread>
#include <QThreadPool>

#include <algorithm>

QThreadPool& detachedPool(TaskPriority priority)
{
    // Destroyed at a normal exit (the tests, the share program), which waits
    // for what still runs. The app leaves with std::_Exit, which destroys
    // nothing, so its main waits for them itself, for a few seconds at most;
    // the model cancels its work when it goes, so that wait is short.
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

void runDetached(TaskPriority priority, std::function<void()> work) { detachedPool(priority).start(std::move(work)); }

bool waitForDetachedTasks(int timeoutMs)
{
    if (timeoutMs < 0) {
        detachedPool(TaskPriority::userInitiated).waitForDone();
        detachedPool(TaskPriority::unspecified).waitForDone();
        return true;
    }
    QElapsedTimer waited;
    waited.start();
    const bool first = detachedPool(TaskPriority::userInitiated).waitForDone(timeoutMs);
    const int left = std::max<int>(0, timeoutMs - static_cast<int>(waited.elapsed()));
    return detachedPool(TaskPriority::unspecified).waitForDone(left) && first;
}
