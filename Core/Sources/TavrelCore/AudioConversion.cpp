#include "TavrelCore/AudioConversion.h"

#include "TavrelCore/ClickRepair.h"
#include "TavrelCore/ConversionControl.h"

namespace tavrel {

std::optional<ConversionQuality> conversionQuality(int kbps) noexcept
{
    for (auto quality : allConversionQualities)
        if (rawValue(quality) == kbps)
            return quality;
    return std::nullopt;
}

const char* ConversionError::what() const noexcept
{
    switch (case_) {
    case unsupportedFile: return "unsupportedFile";
    case emptyAudio: return "emptyAudio";
    case tooLarge: return "tooLarge";
    case tooLong: return "tooLong";
    case unsupportedChannels: return "unsupportedChannels";
    case unreadableAudio: return "unreadableAudio";
    case encoderFailed: return "encoderFailed";
    case outputExists: return "outputExists";
    }
    return "ConversionError";
}

namespace AudioConversion {

const std::set<std::string>& supportedExtensions()
{
    static const std::set<std::string> extensions{"m4a", "wav", "aac"};
    return extensions;
}

AudioInfo inspect(const std::filesystem::path&)
{
    throw ConversionError(ConversionError::unreadableAudio);
}

ConversionResult convert(const std::filesystem::path&, const std::filesystem::path&, ConversionQuality,
                         std::shared_ptr<ConversionControl>, bool, bool, const ClickRepairPlan*,
                         const std::function<void(double)>&, CancellationToken)
{
    throw ConversionError(ConversionError::unreadableAudio);
}

} // namespace AudioConversion

} // namespace tavrel
