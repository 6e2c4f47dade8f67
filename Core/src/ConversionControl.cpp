#include "TavrelCore/ConversionControl.h"

namespace tavrel {

void ConversionControl::pause()
{
    std::lock_guard lock(mutex_);
    paused_ = true;
}

void ConversionControl::resume()
{
    std::lock_guard lock(mutex_);
    paused_ = false;
    condition_.notify_all();
}

void ConversionControl::checkpoint(const CancellationToken& token)
{
    std::unique_lock lock(mutex_);
    if (paused_) {
        ++waiting_;
        // The token's stop wakes the wait itself, so a cancel is seen at once.
        condition_.wait(lock, token, [this] { return !paused_; });
        --waiting_;
    }
    checkCancellation(token);
}

int ConversionControl::waitingCount() const
{
    std::lock_guard lock(mutex_);
    return waiting_;
}

} // namespace tavrel
