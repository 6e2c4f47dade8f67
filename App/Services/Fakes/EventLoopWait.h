#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <functional>

// Runs the calling thread's event loop until `condition` holds; false when
// `milliseconds` passed first. For tests of code that reports through posted
// events or other threads.
inline bool processEventsUntil(const std::function<bool()>& condition, int milliseconds = 5'000)
{
    const QDeadlineTimer deadline(milliseconds);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}
