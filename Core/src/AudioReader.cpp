/*
 * Wraps an AudioFileReader behind a pointer and forwards every query, seek and read to it
 * unchanged.
 */
#include "TavrelCore/AudioReader.h"

#include "Platform/AudioFileReader.h"

namespace tavrel {

AudioReader::AudioReader(const std::filesystem::path& path) : reader_(std::make_unique<AudioFileReader>(path)) { }

// The destructor and moves are defined here, where AudioFileReader is a complete type, as
// std::unique_ptr needs in order to destroy it. A moved-from reader has nothing to forward to.
AudioReader::~AudioReader() = default;
AudioReader::AudioReader(AudioReader&&) noexcept = default;
AudioReader& AudioReader::operator=(AudioReader&&) noexcept = default;

double AudioReader::sampleRate() const noexcept { return reader_->sampleRate(); }
int AudioReader::channels() const noexcept { return reader_->channels(); }
int64_t AudioReader::length() const noexcept { return reader_->length(); }
int64_t AudioReader::framePosition() const noexcept { return reader_->framePosition(); }
void AudioReader::setFramePosition(int64_t frame) { reader_->setFramePosition(frame); }
int64_t AudioReader::read(PCMBuffer& buffer, int64_t frames) { return reader_->read(buffer, frames); }

} // namespace tavrel
