#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace tavrel {

// Full scale is -1 to 1. A float file can hold anything a float can (not a
// number, infinities, 1e25), and the encoder's psychoacoustic model stops the
// process on such values: samples are brought within full scale where they
// enter the engine and where they enter the encoder, not by each processor.

namespace detail {

// Not a number is outside; so is anything beyond ±1.
inline int outsideFullScale(float v) noexcept { return !(v >= -1.0f) | !(v <= 1.0f); }

inline float withinFullScale(float v) noexcept
{
    const float number = v == v ? v : 0.0f;
    return number > 1.0f ? 1.0f : number < -1.0f ? -1.0f : number;
}

// Eight at a time, with no early exit: the compiler turns each group into
// vector instructions at the optimisation level the build uses.
constexpr std::size_t group = 8;

} // namespace detail

// True when every sample is a number within full scale.
inline bool isWithinFullScale(std::span<const float> samples) noexcept
{
    const float* p = samples.data();
    const std::size_t n = samples.size();
    int outside = 0;
    std::size_t i = 0;
    for (; i + detail::group <= n; i += detail::group)
        for (std::size_t k = 0; k < detail::group; ++k)
            outside |= detail::outsideFullScale(p[i + k]);
    for (; i < n; ++i)
        outside |= detail::outsideFullScale(p[i]);
    return outside == 0;
}

// Not a number becomes 0, everything else is limited to full scale.
inline void limitToFullScale(std::span<float> samples) noexcept
{
    float* p = samples.data();
    const std::size_t n = samples.size();
    std::size_t i = 0;
    for (; i + detail::group <= n; i += detail::group)
        for (std::size_t k = 0; k < detail::group; ++k)
            p[i + k] = detail::withinFullScale(p[i + k]);
    for (; i < n; ++i)
        p[i] = detail::withinFullScale(p[i]);
}

// A block of non-interleaved 32-bit float audio: `frameLength` frames of each
// channel are valid, up to `capacity`.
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
