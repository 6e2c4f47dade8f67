#pragma once

#include "TavrelCore/AudioFileErrors.h"
#include "TavrelCore/PCMBuffer.h"

#include <cstdint>
#include <filesystem>
#include <memory>

namespace tavrel {

// Writes 32-bit float linear PCM at one sample rate and channel count into a
// new file whose container follows the name's extension: ".caf" (Core Audio
// Format) or ".wav" (WAVE, IEEE float).
//
// The file is created readable and writable by its owner only and is never
// put in place of an existing one. It is complete once `close()` has returned
// (the destructor closes too, ignoring failures); `discard()` removes it
// instead. Every failure of the writer itself removes what it has written.
class AudioFileWriter {
public:
    // Throws AudioWriterError for an extension other than .caf or .wav (or an
    // impossible format) before touching the file system; FileError when the
    // file cannot be created (fileWriteFileExists when something is there).
    AudioFileWriter(const std::filesystem::path& path, double sampleRate, int channels);
    ~AudioFileWriter();
    AudioFileWriter(AudioFileWriter&&) noexcept;
    AudioFileWriter& operator=(AudioFileWriter&&) noexcept;
    AudioFileWriter(const AudioFileWriter&) = delete;
    AudioFileWriter& operator=(const AudioFileWriter&) = delete;

    // Appends the buffer's frameLength frames (it must have the writer's
    // channel count). Throws FileError when writing fails, after removing the
    // file; the writer is closed then.
    void write(const PCMBuffer& buffer);

    // Finishes the container (its sizes) and closes the file. Throws FileError
    // or AudioWriterError after removing the file. Does nothing once closed.
    void close();

    // Closes and removes the file, ignoring failures.
    void discard() noexcept;

    int64_t framesWritten() const noexcept;
    const std::filesystem::path& path() const noexcept;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace tavrel
