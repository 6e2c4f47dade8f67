#include "TavrelCore/MP3EncodingSession.h"

#include "TavrelCore/AudioConversion.h"
#include "TavrelCore/PCMBuffer.h"

#include <lame/lame.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace tavrel {

namespace {

// Room for the output of the final drain or one tag frame; also LAME's documented
// slack for a single encode call.
constexpr int reserveBytes = 7'200;

// Values that only a programming error can produce: stop rather than encode
// something else than asked for.
[[noreturn]] void preconditionFailed(const char* what)
{
    std::fprintf(stderr, "MP3EncodingSession: %s\n", what);
    std::abort();
}

std::vector<uint8_t> firstBytes(std::vector<uint8_t> buffer, int count)
{
    buffer.resize(static_cast<size_t>(count));
    return buffer;
}

} // namespace

MP3EncodingSession::MP3EncodingSession(int sampleRate, int bitrate, int channels)
{
    lame_t context = lame_init();
    if (!context)
        throw ConversionError(ConversionError::encoderFailed);

    const bool configured = lame_set_in_samplerate(context, sampleRate) == 0 &&
                            lame_set_out_samplerate(context, sampleRate) == 0 &&
                            lame_set_num_channels(context, channels) == 0 && lame_set_brate(context, bitrate) == 0 &&
                            lame_set_mode(context, channels == 1 ? MONO : JOINT_STEREO) == 0 &&
                            lame_set_quality(context, 2) == 0
                            // On a CBR stream this makes LAME reserve the first frame for the
                            // Info tag that header() hands out.
                            && lame_set_bWriteVbrTag(context, 1) == 0;
    if (configured)
        lame_set_write_id3tag_automatic(context, 0);
    if (!configured || lame_init_params(context) != 0) {
        lame_close(context);
        throw ConversionError(ConversionError::encoderFailed);
    }
    context_ = context;
    channels_ = channels;
}

MP3EncodingSession::~MP3EncodingSession()
{
    if (context_)
        lame_close(context_);
}

MP3EncodingSession::MP3EncodingSession(MP3EncodingSession&& other) noexcept
    : context_(std::exchange(other.context_, nullptr)), channels_(other.channels_), limited_(std::move(other.limited_))
{
}

MP3EncodingSession& MP3EncodingSession::operator=(MP3EncodingSession&& other) noexcept
{
    if (this != &other) {
        if (context_)
            lame_close(context_);
        context_ = std::exchange(other.context_, nullptr);
        channels_ = other.channels_;
        limited_ = std::move(other.limited_);
    }
    return *this;
}

std::vector<uint8_t> MP3EncodingSession::encode(std::span<const float> samples)
{
    if (!context_)
        preconditionFailed("encode on a moved-from session");
    const size_t frames = samples.size() / static_cast<size_t>(channels_);
    // LAME counts in int, and the output bound 5/4 × frames + 7,200 must fit too.
    if (frames > static_cast<size_t>(INT_MAX - reserveBytes) / 5 * 4)
        preconditionFailed("block too large for one encode call");
    const int frameCount = static_cast<int>(frames);
    if (!isWithinFullScale(samples)) {
        limited_.assign(samples.begin(), samples.end());
        limitToFullScale(limited_);
        samples = limited_;
    }
    const int capacity = 5 * frameCount / 4 + reserveBytes;
    std::vector<uint8_t> buffer(static_cast<size_t>(capacity));

    const int result =
        channels_ == 1
            // Mono: the same samples as left and right, as LAME expects for a
            // one-channel stream.
            ? lame_encode_buffer_ieee_float(context_, samples.data(), samples.data(), frameCount, buffer.data(),
                                            capacity)
            : lame_encode_buffer_interleaved_ieee_float(context_, samples.data(), frameCount, buffer.data(), capacity);
    if (result < 0)
        throw ConversionError(ConversionError::encoderFailed);
    return firstBytes(std::move(buffer), result);
}

std::vector<uint8_t> MP3EncodingSession::finish()
{
    if (!context_)
        preconditionFailed("finish on a moved-from session");
    std::vector<uint8_t> buffer(reserveBytes);
    const int result = lame_encode_flush(context_, buffer.data(), reserveBytes);
    if (result < 0)
        throw ConversionError(ConversionError::encoderFailed);
    return firstBytes(std::move(buffer), result);
}

std::vector<uint8_t> MP3EncodingSession::header()
{
    if (!context_)
        preconditionFailed("header on a moved-from session");
    std::vector<uint8_t> buffer(reserveBytes);
    const size_t result = lame_get_lametag_frame(context_, buffer.data(), buffer.size());
    if (result < 1 || result > buffer.size())
        throw ConversionError(ConversionError::encoderFailed);
    return firstBytes(std::move(buffer), static_cast<int>(result));
}

} // namespace tavrel
