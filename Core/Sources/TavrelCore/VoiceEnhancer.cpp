#include "TavrelCore/VoiceEnhancer.h"

namespace tavrel {

struct VoiceEnhancer::Impl {};

VoiceEnhancer::VoiceEnhancer(double, int) {}
VoiceEnhancer::~VoiceEnhancer() = default;

std::vector<float> VoiceEnhancer::process(std::vector<float> samples) { return samples; }

} // namespace tavrel
