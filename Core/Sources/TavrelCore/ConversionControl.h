#pragma once

#include "TavrelCore/Platform/Cancellation.h"

#include <condition_variable>
#include <mutex>

namespace tavrel {

// The pause switch shared by the caller and one running conversion.
class ConversionControl {
public:
    ConversionControl() = default;
    ConversionControl(const ConversionControl&) = delete;
    ConversionControl& operator=(const ConversionControl&) = delete;

    // Returns at once; the conversion stops before its next block.
    void pause();
    // Wakes every waiter; harmless when not paused.
    void resume();
    // While paused, waits in 0.2 s steps, checking `token` each time.
    // Throws CancellationError.
    void checkpoint(const CancellationToken& token);

private:
    std::mutex mutex_;
    std::condition_variable condition_;
    bool paused_ = false;
};

} // namespace tavrel
