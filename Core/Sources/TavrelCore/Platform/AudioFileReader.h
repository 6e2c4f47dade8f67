#pragma once

#include "TavrelCore/Platform/PCMBuffer.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>

namespace tavrel {

// The reader's own failures (a file that is not audio, a decode error). The
// engine maps them where it must and lets them pass through elsewhere.
class AudioReaderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads one audio file (m4a/AAC, ADTS .aac, WAV, MP3; the container is found
// from the content, not the name) as 32-bit float, non-interleaved, at the
// file's own sample rate.
//
// `length()` is exact: a full sequential read delivers exactly that many
// frames, with encoder delay and padding trimmed as the container states.
// Positioning with `setFramePosition` gives exactly the samples a sequential
// read gives at that frame.
class AudioFileReader {
public:
    // Throws FileError when the file cannot be opened, AudioReaderError when it
    // is not audio this reader understands.
    explicit AudioFileReader(const std::filesystem::path& path);
    ~AudioFileReader();
    AudioFileReader(AudioFileReader&&) noexcept;
    AudioFileReader& operator=(AudioFileReader&&) noexcept;
    AudioFileReader(const AudioFileReader&) = delete;
    AudioFileReader& operator=(const AudioFileReader&) = delete;

    double sampleRate() const noexcept;
    int channels() const noexcept;
    int64_t length() const noexcept;
    int64_t framePosition() const noexcept;

    // Moves the read position; frames beyond the length clamp to the length.
    // Cheap: the next read decodes only from a few packets before the new
    // position, and a move back within the last two decoded packets (about a
    // thousand frames or more) decodes nothing again.
    void setFramePosition(int64_t frame);

    // Reads up to `frames` frames (at most the buffer's capacity) into `buffer`
    // from the current position and sets its frame length; 0 at the end.
    // Throws AudioReaderError on a decode failure.
    int64_t read(PCMBuffer& buffer, int64_t frames);
    int64_t read(PCMBuffer& buffer) { return read(buffer, buffer.capacity()); }

    // How many packets have been decoded so far (discarded pre-roll included):
    // the cost of reading and positioning, for tests and measurements.
    int64_t decodedPackets() const noexcept;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace tavrel
