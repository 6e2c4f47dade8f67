#pragma once

#include "TavrelCore/AcceptedFiles.h"
#include "TavrelCore/AudioReader.h"
#include "TavrelCore/Cancellation.h"

#include <array>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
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
    ConversionQuality::compact, ConversionQuality::standard, ConversionQuality::high, ConversionQuality::maximum};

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

    explicit ConversionError(Case which) noexcept : case_(which) { }
    Case which() const noexcept { return case_; }
    const char* what() const noexcept override;
    bool operator==(const ConversionError& other) const noexcept { return case_ == other.case_; }
    bool operator==(Case other) const noexcept { return case_ == other; }

private:
    Case case_;
};

// The facts of one input file.
struct AudioInfo {
    double duration = 0;
    // 1 or 2.
    int channels = 0;
    double sampleRate = 0;
    // The file's size on disk.
    int64_t bytes = 0;
    bool operator==(const AudioInfo&) const = default;
};

// What a finished conversion returns: the output as it was asked for, the
// input's duration as inspect found it, and the MP3's size (0 when the file
// system reports none).
struct ConversionResult {
    std::filesystem::path url;
    double duration = 0;
    int64_t bytes = 0;
};

namespace AudioConversion {

// maximumBytes and supportedExtensions() are in AcceptedFiles.h.
inline constexpr double maximumDuration = 14'400;
// Whether the name ends in one of the supported extensions, in any letter case.
bool hasSupportedExtension(const std::filesystem::path& url);

// Decides whether a file can be converted and reads its facts. Changes nothing
// on disk. Throws ConversionError, or the FileError of the size query.
AudioInfo inspect(const std::filesystem::path& url);

// What inspect found, with the reader it opened to find it, positioned at the
// start: for the engine's own steps that go on to read the file.
struct InspectedInput {
    AudioInfo info;
    AudioReader reader;
};
InspectedInput openInspected(const std::filesystem::path& url);

// How convert() runs its stages. `overlapped` (the default) runs noise
// reduction and voice enhancement on one worker thread and encoding with the
// file writes on another, beside the reading on the caller's thread;
// `sequential` does everything on the caller's thread. Both write the same
// bytes; the choice exists so that this can be checked.
enum class StageSchedule { overlapped, sequential };

// The optional settings of one conversion.
struct ConversionOptions {
    ConversionQuality quality = ConversionQuality::standard;
    bool noiseReduction = false;
    bool voiceEnhancement = false;
    // Applied to each block at the input's own frame positions; it must be
    // complete and made for this input. Not kept beyond the call.
    const ClickRepairPlan* clickRepair = nullptr;
    StageSchedule schedule = StageSchedule::overlapped;
};

// Converts one input to a constant-bit-rate MP3 at `output`, which must not
// exist (its folder may be missing and is created), applying the options'
// click repair and processors on the way. `progress` is called on this
// thread with growing fractions of the audio converted, at most 0.98, then
// 1.0 once on success.
//
// The MP3 grows as `<UUID>.partial.mp3` (owner read/write only, locked while
// it is written, so that FileLibrary removes it only once its process is
// gone) beside `output`, is read back, and is then moved to `output` without
// replacing anything that appeared there meanwhile. `control` is consulted
// before every block: while paused the call waits, and ends at once when
// `token` is cancelled.
//
// Throws ConversionError, FileError, AudioReaderError or CancellationError.
// After any failure no partial file remains; the output's folder, once this
// call made it, stays (empty), as do any folders made above it.
ConversionResult convert(const std::filesystem::path& input, const std::filesystem::path& output,
                         const ConversionOptions& options = {}, std::shared_ptr<ConversionControl> control = nullptr,
                         const std::function<void(double)>& progress = {}, CancellationToken token = {});

} // namespace AudioConversion

} // namespace tavrel
