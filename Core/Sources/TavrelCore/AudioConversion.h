#pragma once

#include "TavrelCore/Platform/AudioFileReader.h"
#include "TavrelCore/Platform/Cancellation.h"

#include <array>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace tavrel {

class ConversionControl;
struct ClickRepairPlan;

// The four constant MP3 bit rates; the value is the bit rate in kbit/s.
enum class ConversionQuality : int {
    compact = 96,
    standard = 128,
    high = 192,
    maximum = 320,
};

inline constexpr std::array<ConversionQuality, 4> allConversionQualities{
    ConversionQuality::compact, ConversionQuality::standard, ConversionQuality::high,
    ConversionQuality::maximum};

inline constexpr int rawValue(ConversionQuality quality) noexcept { return static_cast<int>(quality); }
// Exactly 96, 128, 192 and 320 give a quality.
std::optional<ConversionQuality> conversionQuality(int kbps) noexcept;

// The engine's eight failures. They carry no text: the app maps each case to
// its own message.
class ConversionError : public std::exception {
public:
    enum Case {
        unsupportedFile,
        emptyAudio,
        tooLarge,
        tooLong,
        unsupportedChannels,
        unreadableAudio,
        encoderFailed,
        outputExists,
    };

    explicit ConversionError(Case which) noexcept : case_(which) {}
    Case which() const noexcept { return case_; }
    const char* what() const noexcept override;
    bool operator==(const ConversionError& other) const noexcept { return case_ == other.case_; }
    bool operator==(Case other) const noexcept { return case_ == other; }

private:
    Case case_;
};

struct AudioInfo {
    double duration = 0;   // seconds
    int channels = 0;      // 1 or 2
    double sampleRate = 0; // Hz
    int64_t bytes = 0;     // size on disk
    bool operator==(const AudioInfo&) const = default;
};

struct ConversionResult {
    std::filesystem::path url;
    double duration = 0; // seconds, as inspect found it
    int64_t bytes = 0;   // size of the MP3; 0 when the file system reports none
};

namespace AudioConversion {

inline constexpr int64_t maximumBytes = 524'288'000;
inline constexpr double maximumDuration = 14'400;
// {"m4a", "wav", "aac"}, lower case.
const std::set<std::string>& supportedExtensions();
// Whether the name ends in one of them, in any letter case.
bool hasSupportedExtension(const std::filesystem::path& url);

// Decides whether a file can be converted and reads its facts. Changes nothing
// on disk. Throws ConversionError, or the FileError of the size query.
AudioInfo inspect(const std::filesystem::path& url);

// What inspect found, with the reader it opened to find it, positioned at the
// start: for the engine's own steps that go on to read the file.
struct InspectedInput {
    AudioInfo info;
    AudioFileReader reader;
};
InspectedInput openInspected(const std::filesystem::path& url);

// Converts one input to a constant-bit-rate MP3 at `output`, which must not
// exist (its folder may be missing and is created). Optional processors and
// a click-repair plan are applied on the way. `progress` is called on this
// thread with growing fractions of the audio converted, at most 0.98, then
// 1.0 once on success.
//
// The MP3 grows as `<UUID>.partial.mp3` (owner read/write only, locked while
// it is written, so that FileLibrary removes it only once its process is
// gone) beside `output`, is read back, and is then moved to `output` without
// replacing anything that appeared there meanwhile. `control` is consulted before every
// block: while paused the call waits, ending within about 0.2 s when `token`
// is cancelled.
//
// Throws ConversionError, FileError, AudioReaderError or CancellationError.
// After any failure no partial file remains; the output's folder may.
ConversionResult convert(const std::filesystem::path& input,
                         const std::filesystem::path& output,
                         ConversionQuality quality,
                         std::shared_ptr<ConversionControl> control,
                         bool noiseReduction,
                         bool voiceEnhancement,
                         const ClickRepairPlan* clickRepair,
                         const std::function<void(double)>& progress,
                         CancellationToken token = {});

// How convert() runs its stages. `overlapped` (what the overload above uses)
// runs noise reduction and voice enhancement on one worker thread and encoding
// with the file writes on another, beside the reading on the caller's thread;
// `sequential` does everything on the caller's thread. Both write the same
// bytes; the choice exists so that this can be checked.
enum class StageSchedule { overlapped, sequential };

ConversionResult convert(const std::filesystem::path& input,
                         const std::filesystem::path& output,
                         ConversionQuality quality,
                         std::shared_ptr<ConversionControl> control,
                         bool noiseReduction,
                         bool voiceEnhancement,
                         const ClickRepairPlan* clickRepair,
                         const std::function<void(double)>& progress,
                         CancellationToken token,
                         StageSchedule schedule);

} // namespace AudioConversion

} // namespace tavrel
