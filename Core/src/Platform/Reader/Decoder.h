#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct AVCodec;
struct AVCodecContext;
struct AVCodecParameters;
struct AVFrame;
struct AVPacket;
struct SwrContext;

namespace tavrel::reader {

// What the decoder made of one packet: its frames, their rate and their
// channel count (all 0 when it gave none).
struct DecodedPacket {
    int frames = 0;
    int sampleRate = 0;
    int channels = 0;
};

// FFmpeg's decoder for one stream, one packet at a time, giving
// non-interleaved float whatever the decoder's own sample format.
class PacketDecoder {
public:
    // `parameters` are the stream's as the container states them (or empty,
    // for a stream that states its format only in its frames); they must
    // outlive the decoder. Throws AudioReaderError (naming `name`) when the
    // decoder cannot be opened.
    PacketDecoder(const AVCodec* codec, const AVCodecParameters* parameters, std::string name);
    ~PacketDecoder();
    PacketDecoder(const PacketDecoder&) = delete;
    PacketDecoder& operator=(const PacketDecoder&) = delete;

    // A fresh decoder, as before the stream's first packet.
    void reset();

    // Decodes `size` bytes as one packet. When the frame it gives has as
    // many channels as `planes`, its first `frames` frames go into them
    // (brought within full scale where the decoder gives float); the rest of
    // the `frames` frames, or all of them, are silence. An empty packet is
    // silence (sent to the decoder it would end the stream). Throws
    // AudioReaderError when the packet does not decode, unless
    // `discardable`: its output is only history for a later packet.
    DecodedPacket decode(const uint8_t* bytes, int32_t size, int64_t pts, int32_t frames,
                         std::vector<std::vector<float>>& planes, bool discardable);

    // How many frames the bytes decode to as one packet, all frames the
    // decoder gives for them; 0 when they do not decode.
    int32_t countFrames(const uint8_t* bytes, int32_t size);

private:
    void convert(std::vector<std::vector<float>>& planes, int32_t frames);
    void release() noexcept;
    [[noreturn]] void fail(const std::string& what) const;

    const AVCodec* codec_;
    const AVCodecParameters* parameters_;
    std::string name_;
    AVCodecContext* context_ = nullptr;
    AVPacket* packet_ = nullptr;
    AVFrame* frame_ = nullptr;
    SwrContext* swr_ = nullptr;
    int swrFormat_ = -1;
};

} // namespace tavrel::reader
