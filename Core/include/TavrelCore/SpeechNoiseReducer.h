#pragma once

#include <memory>
#include <span>
#include <vector>

namespace tavrel {

// RNNoise speech noise suppression on interleaved 48 kHz samples, one
// RNNoise state per channel, in 480-frame blocks. The model's delay of one block is compensated and the end is padded
// with silence, so over the reducer's life `process` and `finish` together
// return exactly as many frames as went in, output frame k being the
// denoised input frame k.
//
// Stereo blocks are denoised on two threads (the caller's and a worker owned
// by the reducer); the output is identical to serial processing. A reducer is
// used by one thread at a time.
class SpeechNoiseReducer {
public:
    static constexpr int blockFrames = 480;

    // Throws ConversionError::unsupportedChannels for a channel count other
    // than 1 or 2 (or a library frame size other than 480), and
    // ConversionError::encoderFailed when the library or a state cannot be
    // created; nothing is left behind then.
    explicit SpeechNoiseReducer(int channels);
    ~SpeechNoiseReducer();
    SpeechNoiseReducer(const SpeechNoiseReducer&) = delete;
    SpeechNoiseReducer& operator=(const SpeechNoiseReducer&) = delete;

    // `samples` is interleaved, a whole number of frames; input is clamped
    // to [-1, 1] (not-a-number counts as -1). Returns the denoised samples
    // that are ready (whole frames, maybe none), each within ±0.98.
    // Calling it after finish() or with a partial frame stops the program.
    // Throws ConversionError::encoderFailed when the library fails; the
    // reducer is unusable afterwards (every later call throws the same).
    std::vector<float> process(std::span<const float> samples);
    // The rest of the output; later calls return nothing. Throws as process.
    std::vector<float> finish();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace tavrel
