#pragma once

#include <cstddef>

namespace tavrel {

// The largest single allocation FFmpeg may make in this process: far above
// what any accepted input needs (the index of four hours of 96 kHz AAC is
// about 33 MB), far below what a lying header could ask for.
inline constexpr std::size_t largestFFmpegAllocation = 128 << 20;

// Prepares FFmpeg once per process, before its first use: caps its
// allocations, and keeps its own messages (warnings about damaged input) off
// standard error unless the environment variable TAVREL_FFMPEG_LOG is set to
// a non-empty value, for debugging. Safe to call from any thread, any number
// of times.
void prepareFFmpeg();

} // namespace tavrel
