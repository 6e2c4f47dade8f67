#pragma once

#include "MainThread.h"

#include <QPointer>
#include <QThreadPool>

#include <functional>
#include <utility>

// Work that runs off the main thread on one of two thread pools. The work gets
// copies of what it needs and reports back by posting to the main thread; it
// never touches the object that started it.
//
// userInitiated: import, click analysis, conversion and preview clips, work the
// user waits for. unspecified: the waveforms and durations that follow them.
// On Linux the scheduler ignores thread priorities of ordinary threads, so the
// two pools mainly keep the follow-up work from queuing behind a long
// conversion; the lower priority is still asked for where it counts.
enum class TaskPriority { userInitiated, unspecified };

QThreadPool& detachedPool(TaskPriority priority);

void runDetached(TaskPriority priority, std::function<void()> work);

// Blocks until every detached task has ended (tests and shutdown), or at most
// `timeoutMs` when it is not negative; false when some still run.
bool waitForDetachedTasks(int timeoutMs = -1);

// What runs when the object a result was for is gone: by default nothing.
struct DropResult {
    template <typename Result>
    void operator()(Result&&) const
    {
    }
};

// Runs `work` on `pool`, then, on the main thread, hands what it returned to
// `report(receiver, result)` while `receiver` (a QObject living on the main
// thread) still exists, or else to `orphaned(result)`, which takes away what
// the result left behind (a file made for the receiver). The callables are
// copied to the pool's thread; `work` must not touch the receiver.
template <typename Receiver, typename Work, typename Report, typename Orphaned = DropResult>
void runThenReport(QThreadPool& pool, Receiver* receiver, Work work, Report report, Orphaned orphaned = {})
{
    pool.start([weak = QPointer<Receiver>(receiver), work = std::move(work), report = std::move(report),
                orphaned = std::move(orphaned)]() mutable {
        postToMainThread([weak, result = work(), report = std::move(report), orphaned = std::move(orphaned)]() mutable {
            if (weak)
                report(*weak, std::move(result));
            else
                orphaned(std::move(result));
        });
    });
}

// runThenReport on the detached pool of `priority`.
template <typename Receiver, typename Work, typename Report, typename Orphaned = DropResult>
void runDetachedThenReport(TaskPriority priority, Receiver* receiver, Work work, Report report, Orphaned orphaned = {})
{
    runThenReport(detachedPool(priority), receiver, std::move(work), std::move(report), std::move(orphaned));
}
