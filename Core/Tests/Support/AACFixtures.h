#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace tavrel::fixtures {

// m4a, adts and mov (QuickTime's own sound description) hold AAC,
// m4aLossless Apple Lossless (16-bit), mp3 MP3.
enum class EncodedContainer { m4a, adts, mp3, m4aLossless, mov };

struct EncodedSpec {
    int sampleRate = 44'100;
    int channels = 2;
    int bitrate = 128'000; // bit/s
    EncodedContainer container = EncodedContainer::m4a;
    // m4a only: the sample table in front of the audio, as a file made for
    // streaming has it, so a cut file still opens.
    bool faststart = false;
    // AAC only: perceptual noise substitution. The decoder fills such bands
    // from one running noise generator, so their samples depend on every
    // packet decoded before; off, a decode is exactly reproducible from a few
    // packets of history.
    bool noiseSubstitution = false;
};

// Encodes interleaved float samples with libavcodec's own "aac" encoder into
// an m4a (mov muxer) or ADTS file, with its "alac" encoder into an m4a, or with
// its "libmp3lame" encoder into an MP3 with a LAME tag. Throws
// std::runtime_error when encoding fails.
void writeEncoded(const std::filesystem::path& path, const EncodedSpec& params, const std::vector<float>& interleaved);

// Whether libavcodec here has an MP3 encoder.
bool canWriteMP3();

struct DecodedAudio {
    int sampleRate = 0;
    int channels = 0;
    std::vector<float> interleaved;
    int64_t frames() const { return channels ? static_cast<int64_t>(interleaved.size()) / channels : 0; }
};

// FFmpeg's own sequential decode of a file (demuxer, decoder and its
// delay/padding handling, as the ffmpeg tool does it), as interleaved float.
DecodedAudio decodeWithFFmpeg(const std::filesystem::path& path);

// The audio length in frames that FFmpeg's demuxer reads from the container
// (for m4a: the edit list's duration).
int64_t statedFrames(const std::filesystem::path& path);

} // namespace tavrel::fixtures
