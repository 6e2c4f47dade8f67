#pragma once

#include "Platform/AudioFileReader.h"
#include "TavrelCore/AudioConversion.h"
#include "TavrelCore/ClickRepair.h"
#include "TavrelCore/ConversionControl.h"
#include "TavrelCore/FileError.h"

#include "Support/WavFixtures.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tavrel::fixtures {

// Everything one conversion of a test takes, with the engine's defaults.
struct ConversionRun {
    ConversionQuality quality = ConversionQuality::standard;
    bool noiseReduction = false;
    bool voiceEnhancement = false;
    const ClickRepairPlan* plan = nullptr;
    std::shared_ptr<ConversionControl> control;
    std::function<void(double)> progress;
    CancellationToken token;
    AudioConversion::StageSchedule schedule = AudioConversion::StageSchedule::overlapped;
};

ConversionResult run(const std::filesystem::path& input, const std::filesystem::path& output,
                     const ConversionRun& options = {});

// Where the library would put an export: a folder that does not exist yet.
std::filesystem::path exportPath(const TemporaryFolder& folder, const std::string& name = "take(1).mp3");

// Two tones and a little noise, 16-bit unless said otherwise.
std::filesystem::path writeTone(const std::filesystem::path& path, int rate, int channels, double seconds,
                                WavSampleFormat format = WavSampleFormat::pcm16);

std::vector<char> bytesOf(const std::filesystem::path& path);

// Whether this build has RNNoise.
bool noiseReducerAvailable();

// `<UUID>.partial.mp3`, the name of an MP3 being written.
bool isPartialName(const std::filesystem::path& name);

// The failure a conversion ended with, as text, for tables of bad input;
// empty when it ended well.
template <typename F>
std::string failureOf(F&& body)
{
    try {
        body();
    } catch (const ConversionError& error) {
        return std::string("ConversionError::") + error.what();
    } catch (const AudioReaderError&) {
        return "AudioReaderError";
    } catch (const FileError& error) {
        return "FileError::" + std::string(FileError::name(error.code()));
    } catch (const CancellationError&) {
        return "CancellationError";
    }
    return "";
}

} // namespace tavrel::fixtures
