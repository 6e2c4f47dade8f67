#pragma once

#include <functional>

// Work that runs off the main thread on one of two thread pools. The work gets
// copies of what it needs and reports back by posting to the main thread; it
// never touches the model.
//
// userInitiated: import, click analysis, conversion and preview clips, work the
// user waits for. unspecified: the waveforms and durations that follow them.
// On Linux the scheduler ignores thread priorities of ordinary threads, so the
// two pools mainly keep the follow-up work from queuing behind a long
// conversion; the lower priority is still asked for where it counts.
enum class TaskPriority { userInitiated, unspecified };

void runDetached(TaskPriority priority, std::function<void()> work);

// Blocks until every detached task has ended (tests and shutdown).
void waitForDetachedTasks();
