#include "Support/ConversionRuns.h"

#include "TavrelCore/SpeechNoiseReducer.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <regex>

namespace tavrel::fixtures {

namespace fs = std::filesystem;

ConversionResult run(const fs::path& input, const fs::path& output, const ConversionRun& options)
{
    return AudioConversion::convert(
        input, output,
        {options.quality, options.noiseReduction, options.voiceEnhancement, options.plan, options.schedule},
        options.control, options.progress, options.token);
}

fs::path exportPath(const TemporaryFolder& folder, const std::string& name)
{
    return folder / "Exports" / "4C1D3A52-1E0B-4F7B-9A51-2B7C1E7D0F00" / name;
}

fs::path writeTone(const fs::path& path, int rate, int channels, double seconds, WavSampleFormat format)
{
    const auto frames = static_cast<int64_t>(std::llround(seconds * rate));
    auto samples = sine(rate, channels, frames, 330.0, 0.4f, 110.0);
    const auto hiss = noise(channels, frames, 0.05f);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] += hiss[i];
    writeWav(path, {rate, channels, format, false}, samples);
    return path;
}

std::vector<char> bytesOf(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool noiseReducerAvailable()
{
    try {
        SpeechNoiseReducer probe(1);
        return true;
    } catch (const ConversionError&) {
        return false;
    }
}

bool isPartialName(const fs::path& name)
{
    static const std::regex pattern("[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\.partial\\.mp3");
    return std::regex_match(name.filename().string(), pattern);
}

} // namespace tavrel::fixtures
