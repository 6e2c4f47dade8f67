#pragma once

#include <cstdint>
#include <span>
#include <vector>

// LAME's encoder state; only the .cpp sees its definition.
struct lame_global_struct;

namespace tavrel {

// One LAME encoder for the length of one conversion: constant-bit-rate MPEG-1/2
// layer III at the input's own sample rate (the pipeline has already converted
// it), mono or joint stereo, with the first frame reserved for the tag frame
// and no ID3 tag.
//
// Samples beyond full scale are limited to it and not-a-number counts as 0
// (the library's psychoacoustic model would stop the process on them).
//
// Calling order: construct, encode() any number of times, finish() once,
// header() once, destroy. The object is move-only and belongs to one thread.
class MP3EncodingSession {
public:
    // `sampleRate` in Hz, `bitrate` in kbit/s, `channels` 1 or 2. Throws
    // ConversionError::encoderFailed when the library refuses a setting; no
    // encoder stays open then.
    MP3EncodingSession(int sampleRate, int bitrate, int channels);
    ~MP3EncodingSession();
    MP3EncodingSession(MP3EncodingSession&& other) noexcept;
    MP3EncodingSession& operator=(MP3EncodingSession&& other) noexcept;
    MP3EncodingSession(const MP3EncodingSession&) = delete;
    MP3EncodingSession& operator=(const MP3EncodingSession&) = delete;

    int channels() const noexcept { return channels_; }

    // The MP3 bytes ready after these samples (often none for small blocks:
    // the encoder buffers internally). A trailing partial frame is ignored.
    // Throws ConversionError::encoderFailed; nothing is returned with it.
    std::vector<uint8_t> encode(std::span<const float> samples);

    // The encoder's remaining output. Throws ConversionError::encoderFailed.
    std::vector<uint8_t> finish();

    // The tag frame, exactly as long as the first frame encode() produced, to
    // be written over it at offset 0. Call after finish(). Throws
    // ConversionError::encoderFailed.
    std::vector<uint8_t> header();

private:
    ::lame_global_struct* context_ = nullptr;
    int channels_ = 0;
    // The block as encoded when it held samples beyond full scale.
    std::vector<float> limited_;
};

} // namespace tavrel
