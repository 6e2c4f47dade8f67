#include "TavrelCore/ConversionControl.h"

#include <chrono>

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
    while (paused_) {
        checkCancellation(token);
        condition_.wait_until(lock, std::chrono::steady_clock::now() + std::chrono::milliseconds(200));
    }
    checkCancellation(token);
}

} // namespace tavrel
