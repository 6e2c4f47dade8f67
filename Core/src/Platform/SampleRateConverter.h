#pragma once

#include "TavrelCore/PCMBuffer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>

namespace tavrel {

class SampleRateConverterError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Converts non-interleaved float blocks at one rate to interleaved float at
// another, at the highest quality, pulling input through a callback. Equal
// rates pass the samples through unchanged. After the end of the stream the
// output holds exactly round(input frames × output rate / input rate) frames.
class SampleRateConverter {
public:
    enum class InputStatus { haveData, noDataNow, endOfStream };
    enum class OutputStatus { haveData, inputRanDry, endOfStream, error };

    // Asked for up to `frames` frames; answers haveData with `block` pointing
    // at a buffer whose frameLength frames are valid until the next call, or
    // noDataNow / endOfStream with no block.
    using InputBlock = std::function<InputStatus(int64_t frames, const PCMBuffer*& block)>;

    // Throws SampleRateConverterError when the converter cannot be set up.
    SampleRateConverter(double inputRate, double outputRate, int channels);
    ~SampleRateConverter();
    SampleRateConverter(const SampleRateConverter&) = delete;
    SampleRateConverter& operator=(const SampleRateConverter&) = delete;

    double inputRate() const noexcept;
    double outputRate() const noexcept;
    int channels() const noexcept;

    // Writes up to `capacityFrames` interleaved frames to `output` and sets
    // `framesWritten`. Returns endOfStream once the input has ended and every
    // frame has been delivered; error (with `errorText` set) when the
    // resampler fails.
    OutputStatus convert(float* output, int64_t capacityFrames, int64_t& framesWritten, const InputBlock& input);

    const char* errorText() const noexcept;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace tavrel
