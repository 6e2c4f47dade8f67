/*
 * Wraps one FFmpeg audio decoder context with a reusable packet and frame. decode copies the
 * caller's bytes into the packet, sends it and takes at most one frame back, then writes it into
 * the caller's planes as planar float and pads the rest with silence. A frame already in planar
 * float is copied directly; any other format goes through a libswresample context that keeps rate
 * and layout and changes only the format. countFrames and decode feed the same context, so each
 * advances the decoder's state, and reset replaces that context with a freshly opened one.
 */
#include "Platform/Reader/Decoder.h"

#include "Platform/AudioFileReader.h"
#include "Platform/Reader/Demuxer.h"
#include "TavrelCore/PCMBuffer.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libswresample/swresample.h>
}

#include <algorithm>
#include <cstring>
#include <new>
#include <span>

namespace tavrel::reader {

PacketDecoder::PacketDecoder(const AVCodec* codec, const AVCodecParameters* parameters, std::string name)
    : codec_(codec), parameters_(parameters), name_(std::move(name))
{
    if (!codec_)
        fail("no decoder");
    packet_ = av_packet_alloc();
    frame_ = av_frame_alloc();
    if (!packet_ || !frame_) {
        // Frees whichever of the two was allocated; a constructor that throws gets no destructor
        // call.
        release();
        throw std::bad_alloc();
    }
    try {
        reset();
    } catch (...) {
        release();
        throw;
    }
}

PacketDecoder::~PacketDecoder() { release(); }

void PacketDecoder::release() noexcept
{
    // Each free function accepts null and nulls the pointer, so release also works on a partly
    // built decoder.
    swr_free(&swr_);
    av_frame_free(&frame_);
    av_packet_free(&packet_);
    avcodec_free_context(&context_);
}

void PacketDecoder::fail(const std::string& what) const { throw AudioReaderError(what + ": " + name_); }

void PacketDecoder::reset()
{
    // Dropping the old context discards everything the decoder had buffered; the resampler is
    // kept.
    avcodec_free_context(&context_);
    context_ = avcodec_alloc_context3(codec_);
    if (!context_)
        throw std::bad_alloc();
    // Only an audio stream's parameters are copied; otherwise the codec opens with its defaults
    // and takes the format from its frames.
    if (parameters_->codec_type == AVMEDIA_TYPE_AUDIO)
        avcodec_parameters_to_context(context_, parameters_);
    const int error = avcodec_open2(context_, codec_, nullptr);
    if (error < 0)
        fail("cannot open the decoder (" + errorText(error) + ")");
}

DecodedPacket PacketDecoder::decode(const uint8_t* bytes, int32_t size, int64_t pts, int32_t frames,
                                    std::vector<std::vector<float>>& planes, bool discardable)
{
    int error = 0;
    int got = 0;
    // An empty packet is never sent: got stays 0, so every requested frame of the planes becomes
    // silence.
    if (size > 0) {
        error = av_new_packet(packet_, size);
        if (error < 0)
            throw std::bad_alloc();
        std::memcpy(packet_->data, bytes, static_cast<size_t>(size));
        packet_->pts = pts;
        error = avcodec_send_packet(context_, packet_);
        av_packet_unref(packet_);
    }
    if (size > 0 && error >= 0) {
        error = avcodec_receive_frame(context_, frame_);
        got = error >= 0 ? frame_->nb_samples : 0;
    }
    // EAGAIN means the decoder wants more input before it gives a frame; that packet then yields
    // silence, not an error.
    if (error < 0 && error != AVERROR(EAGAIN) && !discardable)
        fail("cannot decode the audio (" + errorText(error) + ")");

    const int channels = static_cast<int>(planes.size());
    // For example, a 1152-frame result for a 1024-frame request copies 1024, while a 576-frame
    // result copies 576 and the fill below zeroes the other 448.
    const int32_t take = std::min<int32_t>(got, frames);
    const int frameChannels = got > 0 ? frame_->ch_layout.nb_channels : 0;
    if (take > 0 && frameChannels == channels) {
        if (frame_->format == AV_SAMPLE_FMT_FLTP) {
            for (int c = 0; c < channels; ++c)
                std::memcpy(planes[static_cast<size_t>(c)].data(), frame_->extended_data[c],
                            sizeof(float) * static_cast<size_t>(take));
        } else {
            convert(planes, take);
        }
        // Integer samples are within full scale by construction; float ones
        // (float files, lossy decoders) may hold anything.
        const AVSampleFormat packed = av_get_packed_sample_fmt(static_cast<AVSampleFormat>(frame_->format));
        if (packed == AV_SAMPLE_FMT_FLT || packed == AV_SAMPLE_FMT_DBL)
            for (auto& plane : planes)
                limitToFullScale(std::span(plane.data(), static_cast<size_t>(take)));
    }
    // A frame whose channel count differs from the planes' is never copied, so filled is 0 and the
    // whole request is silence; each plane must hold at least `frames` floats for the fill.
    const int32_t filled = frameChannels == channels ? std::max(take, 0) : 0;
    if (filled < frames)
        for (auto& plane : planes)
            std::fill(plane.begin() + filled, plane.begin() + frames, 0.0f);
    const DecodedPacket decoded{got, got > 0 ? frame_->sample_rate : 0, frameChannels};
    if (got > 0)
        av_frame_unref(frame_);
    return decoded;
}

int32_t PacketDecoder::countFrames(const uint8_t* bytes, int32_t size)
{
    if (!bytes || av_new_packet(packet_, size) < 0)
        return 0;
    std::memcpy(packet_->data, bytes, static_cast<size_t>(size));
    // Unlike decode, this drains every frame the packet yields, stopping at the first error such
    // as EAGAIN.
    int error = avcodec_send_packet(context_, packet_);
    av_packet_unref(packet_);
    int32_t frames = 0;
    while (error >= 0) {
        error = avcodec_receive_frame(context_, frame_);
        if (error >= 0) {
            frames += frame_->nb_samples;
            av_frame_unref(frame_);
        }
    }
    return frames;
}

void PacketDecoder::convert(std::vector<std::vector<float>>& planes, int32_t frames)
{
    // The converter is keyed on the sample format alone: input layout and rate are the frame's at
    // rebuild time, and the output keeps them.
    if (!swr_ || swrFormat_ != frame_->format) {
        swr_free(&swr_);
        int error =
            swr_alloc_set_opts2(&swr_, &frame_->ch_layout, AV_SAMPLE_FMT_FLTP, frame_->sample_rate, &frame_->ch_layout,
                                static_cast<AVSampleFormat>(frame_->format), frame_->sample_rate, 0, nullptr);
        if (error >= 0)
            error = swr_init(swr_);
        if (error < 0)
            fail("cannot convert the samples (" + errorText(error) + ")");
        swrFormat_ = frame_->format;
    }
    const size_t channels = planes.size();
    uint8_t* few[AV_NUM_DATA_POINTERS] = {};
    std::vector<uint8_t*> many;
    uint8_t** out = few;
    if (channels > AV_NUM_DATA_POINTERS) {
        many.resize(channels);
        out = many.data();
    }
    for (size_t c = 0; c < channels; ++c)
        out[c] = reinterpret_cast<uint8_t*>(planes[c].data());
    const int done = swr_convert(swr_, out, frames, const_cast<const uint8_t**>(frame_->extended_data), frames);
    // Input and output counts are equal, so any other result is treated as a failure.
    if (done != frames)
        fail("cannot convert the samples");
}

} // namespace tavrel::reader
