#pragma once

#include "TavrelCore/Cancellation.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace tavrel {

struct ClickRepairPlan;

// Read-only views of an audio file for the screens: waveform bars, short
// linear-PCM clips for auditioning clicks, and the length in seconds. None
// of them changes the source.
namespace AudioPreview {

inline constexpr int largestBarCount = 256;
// Each bar measures one window of this many frames at the start of its
// stretch of the file, so the cost does not grow with the file's length.
inline constexpr int64_t framesPerBar = 512;
inline constexpr double topHeight = 0.9;
inline constexpr double floorHeight = 0.03;
inline constexpr double longestClipSeconds = 30;
inline constexpr int64_t clipBlockFrames = 8'192;

// `count` bar heights from 0.03 to 0.9, the loudest bar 0.9 and silence 0.03
// throughout. Empty when the file has no frames or `count` is outside
// 1 ... 256. Throws the reader's FileError / AudioReaderError, or
// CancellationError (checked before each bar).
std::vector<double> waveform(const std::filesystem::path& url, int count, CancellationToken token = {});

// Writes `seconds` (above 0, at most 30) of `input` from `start` seconds on
// to `output` as 32-bit float linear PCM at the source's rate and channel
// count; the container follows the output's extension (".caf" or ".wav").
// With a plan (complete and made for this very file) the clip holds the
// repaired samples. The clip ends early when the source does.
//
// Throws ConversionError::unreadableAudio for bad arguments, a start at or
// beyond the end, or a plan that is incomplete or belongs to another file
// (all refused before anything is written); the fingerprint's and the
// reader's errors; the writer's FileError (fileWriteFileExists when `output`
// exists, which is never overwritten) or AudioWriterError (an extension
// other than .caf or .wav); CancellationError. After any failure no output
// file remains; an existing file at `output` is left as it was.
void writeClip(const std::filesystem::path& input, const std::filesystem::path& output, double seconds, double start,
               const ClickRepairPlan* clickRepair, CancellationToken token = {});

// The file's length in seconds. Throws the reader's errors.
double duration(const std::filesystem::path& url);

} // namespace AudioPreview

} // namespace tavrel
