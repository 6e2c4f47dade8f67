#include "Support/AACFixtures.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

namespace tavrel::fixtures {

namespace {

void check(int error, const char* what)
{
    if (error < 0) {
        char text[AV_ERROR_MAX_STRING_SIZE] = {};
        av_strerror(error, text, sizeof text);
        throw std::runtime_error(std::string(what) + ": " + text);
    }
}

struct Encoder {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVStream* stream = nullptr;
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    bool opened = false;

    ~Encoder()
    {
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&codec);
        if (format) {
            if (opened)
                avio_closep(&format->pb);
            avformat_free_context(format);
        }
    }

    void drain(AVFrame* input)
    {
        check(avcodec_send_frame(codec, input), "encode");
        while (true) {
            const int error = avcodec_receive_packet(codec, packet);
            if (error == AVERROR(EAGAIN) || error == AVERROR_EOF)
                return;
            check(error, "encode");
            av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
            packet->stream_index = 0;
            check(av_interleaved_write_frame(format, packet), "write");
        }
    }
};

} // namespace

bool canWriteMP3()
{
    return avcodec_find_encoder_by_name("libmp3lame") != nullptr;
}

void writeEncoded(const std::filesystem::path& path, const EncodedSpec& params, const std::vector<float>& interleaved)
{
    const bool lossless = params.container == EncodedContainer::m4aLossless;
    const char* muxer = params.container == EncodedContainer::adts  ? "adts"
                        : params.container == EncodedContainer::mp3 ? "mp3"
                        : params.container == EncodedContainer::mov ? "mov"
                                                                  : "ipod";
    const char* encoderName = params.container == EncodedContainer::mp3 ? "libmp3lame" : lossless ? "alac" : "aac";
    const AVCodec* found = avcodec_find_encoder_by_name(encoderName);
    if (!found)
        throw std::runtime_error(std::string("no encoder ") + encoderName);

    av_log_set_level(AV_LOG_ERROR);
    Encoder e;
    check(avformat_alloc_output_context2(&e.format, nullptr, muxer, path.c_str()), "muxer");
    e.stream = avformat_new_stream(e.format, nullptr);
    e.codec = avcodec_alloc_context3(found);
    e.codec->sample_rate = params.sampleRate;
    av_channel_layout_default(&e.codec->ch_layout, params.channels);
    e.codec->bit_rate = params.bitrate;
    e.codec->sample_fmt = lossless ? AV_SAMPLE_FMT_S16P : AV_SAMPLE_FMT_FLTP;
    e.codec->time_base = AVRational{1, params.sampleRate};
    if (e.format->oformat->flags & AVFMT_GLOBALHEADER)
        e.codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    AVDictionary* encoderOptions = nullptr;
    if ((params.container == EncodedContainer::m4a || params.container == EncodedContainer::adts ||
         params.container == EncodedContainer::mov) &&
        !params.noiseSubstitution)
        av_dict_set(&encoderOptions, "aac_pns", "0", 0);
    const int opened = avcodec_open2(e.codec, found, &encoderOptions);
    av_dict_free(&encoderOptions);
    check(opened, "open encoder");
    check(avcodec_parameters_from_context(e.stream->codecpar, e.codec), "parameters");
    e.stream->time_base = e.codec->time_base;
    check(avio_open(&e.format->pb, path.c_str(), AVIO_FLAG_WRITE), "open output");
    e.opened = true;
    AVDictionary* options = nullptr;
    if (params.faststart)
        av_dict_set(&options, "movflags", "+faststart", 0);
    const int written = avformat_write_header(e.format, &options);
    av_dict_free(&options);
    check(written, "header");

    const int64_t frames = static_cast<int64_t>(interleaved.size()) / params.channels;
    const int step = e.codec->frame_size > 0 ? e.codec->frame_size : 1024;
    for (int64_t at = 0; at < frames; at += step) {
        const int count = static_cast<int>(std::min<int64_t>(step, frames - at));
        av_frame_unref(e.frame);
        e.frame->nb_samples = count;
        e.frame->format = e.codec->sample_fmt;
        e.frame->sample_rate = params.sampleRate;
        check(av_channel_layout_copy(&e.frame->ch_layout, &e.codec->ch_layout), "layout");
        check(av_frame_get_buffer(e.frame, 0), "frame");
        for (int c = 0; c < params.channels; ++c)
            for (int i = 0; i < count; ++i) {
                const float v = interleaved[static_cast<size_t>((at + i) * params.channels + c)];
                if (lossless)
                    reinterpret_cast<int16_t*>(e.frame->extended_data[c])[i] =
                        static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0));
                else
                    reinterpret_cast<float*>(e.frame->extended_data[c])[i] = v;
            }
        e.frame->pts = at;
        e.drain(e.frame);
    }
    e.drain(nullptr);
    check(av_write_trailer(e.format), "trailer");
}

DecodedAudio decodeWithFFmpeg(const std::filesystem::path& path)
{
    AVFormatContext* format = nullptr;
    check(avformat_open_input(&format, path.c_str(), nullptr, nullptr), "open");
    std::unique_ptr<AVFormatContext, void (*)(AVFormatContext*)> owner(
        format, [](AVFormatContext* f) { avformat_close_input(&f); });
    check(avformat_find_stream_info(format, nullptr), "stream info");
    const int index = av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    check(index, "audio stream");
    AVStream* stream = format->streams[index];
    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    AVCodecContext* context = avcodec_alloc_context3(codec);
    std::unique_ptr<AVCodecContext, void (*)(AVCodecContext*)> contextOwner(
        context, [](AVCodecContext* c) { avcodec_free_context(&c); });
    check(avcodec_parameters_to_context(context, stream->codecpar), "parameters");
    context->pkt_timebase = stream->time_base;
    check(avcodec_open2(context, codec, nullptr), "open decoder");

    DecodedAudio out;
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    SwrContext* swr = nullptr;
    auto take = [&]() {
        while (avcodec_receive_frame(context, frame) >= 0) {
            if (!swr) {
                out.sampleRate = frame->sample_rate;
                out.channels = frame->ch_layout.nb_channels;
                check(swr_alloc_set_opts2(&swr, &frame->ch_layout, AV_SAMPLE_FMT_FLT, frame->sample_rate,
                                          &frame->ch_layout, static_cast<AVSampleFormat>(frame->format),
                                          frame->sample_rate, 0, nullptr),
                      "swr");
                check(swr_init(swr), "swr");
            }
            const size_t at = out.interleaved.size();
            out.interleaved.resize(at + static_cast<size_t>(frame->nb_samples * out.channels));
            uint8_t* dst = reinterpret_cast<uint8_t*>(out.interleaved.data() + at);
            swr_convert(swr, &dst, frame->nb_samples, const_cast<const uint8_t**>(frame->extended_data),
                        frame->nb_samples);
            av_frame_unref(frame);
        }
    };
    while (av_read_frame(format, packet) >= 0) {
        if (packet->stream_index == index && avcodec_send_packet(context, packet) >= 0)
            take();
        av_packet_unref(packet);
    }
    avcodec_send_packet(context, nullptr);
    take();
    swr_free(&swr);
    av_frame_free(&frame);
    av_packet_free(&packet);
    return out;
}

int64_t statedFrames(const std::filesystem::path& path)
{
    AVFormatContext* format = nullptr;
    check(avformat_open_input(&format, path.c_str(), nullptr, nullptr), "open");
    const AVStream* stream = format->streams[0];
    const int64_t frames =
        av_rescale_q(stream->duration, stream->time_base, AVRational{1, stream->codecpar->sample_rate});
    avformat_close_input(&format);
    return frames;
}

} // namespace tavrel::fixtures
