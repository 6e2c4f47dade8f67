#pragma once

#include <memory>
#include <span>
#include <vector>

namespace tavrel {

// RNNoise speech noise suppression on interleaved 48 kHz samples, one state
// per channel. The model's delay is compensated, so the total output has as
// many frames as the total input.
class SpeechNoiseReducer {
public:
    // Throws ConversionError::unsupportedChannels or ::encoderFailed.
    explicit SpeechNoiseReducer(int channels);
    ~SpeechNoiseReducer();
    SpeechNoiseReducer(const SpeechNoiseReducer&) = delete;
    SpeechNoiseReducer& operator=(const SpeechNoiseReducer&) = delete;

    // Returns the denoised samples that are ready (whole frames, maybe none).
    std::vector<float> process(std::span<const float> samples);
    // The rest of the output; later calls return nothing.
    std::vector<float> finish();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace tavrel
