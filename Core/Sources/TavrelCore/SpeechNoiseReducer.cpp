#include "TavrelCore/SpeechNoiseReducer.h"

#include "TavrelCore/AudioConversion.h"

namespace tavrel {

struct SpeechNoiseReducer::Impl {};

SpeechNoiseReducer::SpeechNoiseReducer(int)
{
    throw ConversionError(ConversionError::encoderFailed);
}

SpeechNoiseReducer::~SpeechNoiseReducer() = default;

std::vector<float> SpeechNoiseReducer::process(std::span<const float> samples)
{
    return {samples.begin(), samples.end()};
}

std::vector<float> SpeechNoiseReducer::finish() { return {}; }

} // namespace tavrel
