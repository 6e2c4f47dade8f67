#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace tavrel::fixtures {

// One MPEG audio layer III frame header.
struct Mp3FrameHeader {
    int sampleRate = 0;
    int bitrate = 0;
    // Channel mode 3.
    bool mono = false;
    // 0 stereo, 1 joint stereo, 2 dual, 3 mono.
    int channelMode = 0;
    int frameBytes = 0;
    int samplesPerFrame = 0;
};

// Parses a frame header at the start of `bytes`; none when it is not one.
std::optional<Mp3FrameHeader> parseMp3FrameHeader(std::span<const uint8_t> bytes);

// What a test needs to know of a produced MP3: the frame structure read from
// the bytes, and the audio as FFmpeg decodes it.
struct Mp3Facts {
    int64_t fileBytes = 0;
    bool startsWithId3v2 = false;
    bool endsWithId3v1 = false;
    // Every byte of the file belongs to a frame, back to back.
    bool framesCoverFile = false;
    int frameCount = 0;
    Mp3FrameHeader firstFrame;
    // Every frame has the first frame's bit rate, rate and mode.
    bool constantBitrate = false;
    // The first frame is an "Info"/"Xing" tag frame with a LAME extension.
    bool firstFrameIsInfoTag = false;
    int encoderDelay = 0;
    int encoderPadding = 0;
    // The tag's quality indicator; LAME writes 100 - 10 × its VBR quality
    // (4 unless set) - its algorithm quality (0 best to 9 fastest). -1: none.
    int qualityIndicator = -1;

    // From the decoder.
    int decodedSampleRate = 0;
    int decodedChannels = 0;
    int64_t decodedFrames = 0;
    std::vector<float> samples; // interleaved; filled only when asked for
};

// Reads and decodes a whole MP3 file. Throws std::runtime_error when FFmpeg
// cannot open or decode it.
Mp3Facts probeMp3(const std::filesystem::path& path, bool keepSamples = false);

// Every file below `folder`, relative to it, sorted.
std::vector<std::filesystem::path> listFiles(const std::filesystem::path& folder);

} // namespace tavrel::fixtures
