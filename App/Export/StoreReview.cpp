#include "StoreReview.h"

#include <QTimer>

namespace {

class TimerWait final : public PendingWait {
public:
    TimerWait(std::chrono::milliseconds duration, std::function<void()> done)
    {
        timer_.setSingleShot(true);
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, &timer_, std::move(done));
        timer_.start(duration);
    }

private:
    QTimer timer_;
};

} // namespace

Delay makeEventLoopDelay()
{
    return [](std::chrono::milliseconds duration, std::function<void()> done) -> std::unique_ptr<PendingWait> {
        return std::make_unique<TimerWait>(duration, std::move(done));
    };
}
