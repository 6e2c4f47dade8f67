#pragma once

#include <memory>
#include <vector>

namespace tavrel {

// Speech clarity filter and gentle level control on interleaved samples; the
// state carries over from block to block.
class VoiceEnhancer {
public:
    VoiceEnhancer(double sampleRate, int channels);
    ~VoiceEnhancer();
    VoiceEnhancer(const VoiceEnhancer&) = delete;
    VoiceEnhancer& operator=(const VoiceEnhancer&) = delete;

    // Returns as many samples as it is given.
    std::vector<float> process(std::vector<float> samples);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace tavrel
