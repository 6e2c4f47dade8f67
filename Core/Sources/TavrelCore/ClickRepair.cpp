#include "TavrelCore/ClickRepair.h"

#include "TavrelCore/AudioConversion.h"

namespace tavrel {

std::vector<double> ClickRepairPlan::positions() const
{
    std::vector<double> seconds;
    seconds.reserve(edits.size());
    for (const auto& edit : edits)
        seconds.push_back(static_cast<double>(edit.frame) / sampleRate);
    return seconds;
}

void ClickRepairPlan::apply(PCMBuffer& buffer, int64_t start) const
{
    const int64_t frames = buffer.frameLength();
    for (const auto& edit : edits) {
        if (edit.channel < 0 || edit.channel >= buffer.channels())
            continue;
        float* samples = buffer.channel(edit.channel);
        for (size_t k = 0; k < edit.samples.size(); ++k) {
            const int64_t index = edit.frame + static_cast<int64_t>(k) - start;
            if (index >= 0 && index < frames)
                samples[index] = edit.samples[k];
        }
    }
}

namespace ClickRepair {

ClickRepairPlan analyze(const std::filesystem::path&, const std::function<void(double)>&, CancellationToken)
{
    throw ConversionError(ConversionError::unreadableAudio);
}

} // namespace ClickRepair

} // namespace tavrel
