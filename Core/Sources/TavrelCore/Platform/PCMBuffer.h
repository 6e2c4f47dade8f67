#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tavrel {

// A block of non-interleaved 32-bit float audio. A frame is one sample per
// channel; `frameLength` frames of each channel are valid, up to `capacity`.
class PCMBuffer {
public:
    PCMBuffer(int channels, int64_t capacity)
        : channels_(channels), capacity_(capacity),
          data_(static_cast<size_t>(channels), std::vector<float>(static_cast<size_t>(capacity)))
    {
    }

    int channels() const noexcept { return channels_; }
    int64_t capacity() const noexcept { return capacity_; }
    int64_t frameLength() const noexcept { return frameLength_; }
    void setFrameLength(int64_t frames) noexcept { frameLength_ = frames; }

    float* channel(int index) noexcept { return data_[static_cast<size_t>(index)].data(); }
    const float* channel(int index) const noexcept { return data_[static_cast<size_t>(index)].data(); }

private:
    int channels_;
    int64_t capacity_;
    int64_t frameLength_ = 0;
    std::vector<std::vector<float>> data_;
};

} // namespace tavrel
