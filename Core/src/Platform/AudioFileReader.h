#pragma once

#include "TavrelCore/AudioFileErrors.h"
#include "TavrelCore/PCMBuffer.h"

#include <cstdint>
#include <filesystem>
#include <memory>

namespace tavrel {

// Reads one audio file (m4a with AAC or Apple Lossless, ADTS .aac, WAV of
// linear PCM, ADPCM, A-law, µ-law or MP3, CAF, MP3; the container is found
// from the content, not the name) as 32-bit float, non-interleaved, at the
// file's own sample rate, every sample a number within full scale. A file
// that states a sample rate of 0 opens with that rate.
//
// `length()` is exact: a full sequential read delivers exactly that many
// frames, with encoder delay and padding trimmed as the container states (an
// m4a's edit list, an MP3's LAME tag; an ADTS stream states none and keeps
// every frame it decodes to). A file cut short counts only the audio it still
// holds, so the length stays what a read delivers.
//
// Positioning with `setFramePosition` gives exactly the samples a sequential
// read gives at that frame. The one exception is AAC coded with perceptual
// noise substitution: the decoder draws those bands from one running noise
// generator, so after a jump their noise differs (same level, other values).
//
// One reader serves one thread at a time; readers are independent.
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
    // from the current position and sets its frame length; 0 at the end. The
    // buffer needs at least the file's channel count. Throws AudioReaderError
    // when a packet does not decode; the position is then unchanged.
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
