#pragma once

#include <memory>
#include <vector>

namespace tavrel {

// Speech clarity and level control on interleaved samples: per channel an
// 80 Hz high-pass and a +3 dB presence
// lift at 2.4 kHz, then one gain for all channels from a peak follower
// (3:1 above a quarter of full scale), a fixed make-up gain and a soft
// clipper. Adds no delay; the state carries over from block to block, so a
// signal gives the same output however it is split into blocks. One
// enhancer serves one stream on one thread at a time.
class VoiceEnhancer {
public:
    // `sampleRate` in Hz, at least 16,000; `channels` 1 or 2. Anything else
    // is a programming error that stops the program.
    VoiceEnhancer(double sampleRate, int channels);
    ~VoiceEnhancer();
    VoiceEnhancer(const VoiceEnhancer&) = delete;
    VoiceEnhancer& operator=(const VoiceEnhancer&) = delete;

    // Returns as many samples as it is given, each strictly inside ±0.98.
    // Not-a-number and infinite input samples count as silence. A partial
    // frame stops the program. Never throws.
    std::vector<float> process(std::vector<float> samples);

    // The clipper applied after the make-up gain: unchanged up to 0.85 in
    // magnitude, then bending smoothly towards 0.98 (0.9 becomes about
    // 0.8977); the result always lies strictly inside ±0.98.
    static float softClip(double value);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace tavrel
