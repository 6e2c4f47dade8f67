#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace soundtouch {
class SoundTouch;
}

// Changes the speed of a stream of interleaved 32-bit float frames (one sample
// per channel) without changing its pitch. Output of a whole stream is
// input frames / tempo long. At tempo 1 the frames pass through unchanged.
class TempoStretcher {
public:
    // `tempo` > 0: 2 plays twice as fast. Channels 1 to 8.
    TempoStretcher(int sampleRate, int channels, double tempo);
    ~TempoStretcher();
    TempoStretcher(const TempoStretcher&) = delete;
    TempoStretcher& operator=(const TempoStretcher&) = delete;

    int channels() const noexcept { return channels_; }

    void put(const float* interleaved, std::int64_t frames);
    // No more input: everything still held becomes available to receive().
    void finish();
    // Up to `maxFrames` frames of output; 0 when none is ready.
    std::int64_t receive(float* interleaved, std::int64_t maxFrames);

private:
    int channels_;
    std::unique_ptr<soundtouch::SoundTouch> touch_;
    // Pass-through queue at tempo 1.
    std::vector<float> pending_;
    std::size_t pendingRead_ = 0;
};
