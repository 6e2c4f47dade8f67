#pragma once

#include "TavrelCore/AudioFileErrors.h"
#include "TavrelCore/PCMBuffer.h"

#include <cstdint>
#include <filesystem>
#include <memory>

namespace tavrel {

class AudioFileReader;

// Reads any audio file the engine reads (the inputs it converts, its own MP3s
// and preview clips) block by block as 32-bit float, non-interleaved, at the
// file's own sample rate, every sample within full scale: for players and
// other code outside the engine that needs the decoded samples themselves.
//
// `length()` is exact: a full sequential read delivers that many frames, with
// the container's encoder delay and padding trimmed. A move with
// `setFramePosition` gives the samples a sequential read gives there (AAC
// noise substitution aside: its noise bands differ after a jump). One reader
// serves one thread at a time; readers are independent.
class AudioReader {
public:
    // Throws FileError when the file cannot be opened, AudioReaderError when
    // it is not audio the engine understands.
    explicit AudioReader(const std::filesystem::path& path);
    ~AudioReader();
    AudioReader(AudioReader&&) noexcept;
    AudioReader& operator=(AudioReader&&) noexcept;
    AudioReader(const AudioReader&) = delete;
    AudioReader& operator=(const AudioReader&) = delete;

    double sampleRate() const noexcept;
    int channels() const noexcept;
    int64_t length() const noexcept;
    int64_t framePosition() const noexcept;

    // Moves the read position; frames beyond the length clamp to the length.
    // Cheap: only a few packets before the new position are decoded again.
    void setFramePosition(int64_t frame);

    // Reads up to `frames` frames (at most the buffer's capacity) into
    // `buffer` from the current position and sets its frame length; 0 at the
    // end. The buffer needs at least the file's channel count. Throws
    // AudioReaderError when a packet does not decode; the position is then
    // unchanged.
    int64_t read(PCMBuffer& buffer, int64_t frames);
    int64_t read(PCMBuffer& buffer) { return read(buffer, buffer.capacity()); }

private:
    std::unique_ptr<AudioFileReader> reader_;
};

} // namespace tavrel
