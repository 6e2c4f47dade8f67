#pragma once

#include "TavrelCore/Cancellation.h"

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
    // While paused, waits for resume() or for `token` to be cancelled,
    // whichever comes first. Throws CancellationError.
    void checkpoint(const CancellationToken& token);

    // How many checkpoint() calls are waiting for resume() at this moment:
    // once it counts a conversion, that conversion has stopped and does no
    // more work until it is resumed or cancelled.
    int waitingCount() const;

private:
    mutable std::mutex mutex_;
    std::condition_variable_any condition_;
    bool paused_ = false;
    int waiting_ = 0;
};

} // namespace tavrel
