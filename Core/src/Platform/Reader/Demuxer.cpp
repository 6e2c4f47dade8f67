/*
 * Feeds FFmpeg's demuxer from the reader's ByteSource through a custom AVIO context that overlays
 * 4-byte patches on every read, and opens the format context on it. The Demuxer owns both: the
 * input is built first, and the format context whose pb points at it is closed first, in the
 * destructor.
 */
#include "Platform/Reader/Demuxer.h"

#include "Platform/AudioFileReader.h"

extern "C" {
#include <libavformat/avformat.h>
}

#include <cstdio>
#include <new>

namespace tavrel::reader {

std::string errorText(int error)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(error, text, sizeof text);
    return text;
}

// FFmpeg's demuxer reads the file through this: our own reads, with the
// patched fields as the patches state them.
class DemuxerInput {
public:
    DemuxerInput(const ByteSource& file, std::vector<Patch> patches) : file_(file), patches_(std::move(patches))
    {
        constexpr int bufferBytes = 32 * 1024;
        // The buffer is handed to AVIO; a write flag of 0 makes the context read-only.
        auto* buffer = static_cast<unsigned char*>(av_malloc(bufferBytes));
        if (buffer)
            io_ = avio_alloc_context(buffer, bufferBytes, 0, this, &DemuxerInput::read, nullptr, &DemuxerInput::seek);
        if (!io_) {
            av_free(buffer);
            throw std::bad_alloc();
        }
    }

    ~DemuxerInput()
    {
        // Frees the context's current buffer, which AVIO may have replaced since the constructor.
        av_freep(&io_->buffer);
        avio_context_free(&io_);
    }

    DemuxerInput(const DemuxerInput&) = delete;
    DemuxerInput& operator=(const DemuxerInput&) = delete;

    AVIOContext* context() const noexcept { return io_; }

private:
    static int read(void* opaque, uint8_t* buffer, int size)
    {
        auto& self = *static_cast<DemuxerInput*>(opaque);
        const int64_t got = self.file_.readAt(self.position_, buffer, size);
        if (got < 0)
            return AVERROR(EIO);
        if (got == 0)
            return AVERROR_EOF;
        // Each patch is a little-endian 32-bit value, and only its bytes inside this read's window
        // are written, so a patch straddling two reads is applied in parts. Example: patch at 40,
        // position 38, 100 bytes read: buffer[2] to buffer[5] get the value, lowest byte first.
        for (const Patch& patch : self.patches_)
            for (int b = 0; b < 4; ++b) {
                const int64_t at = patch.offset + b - self.position_;
                if (at >= 0 && at < got)
                    buffer[at] = static_cast<uint8_t>(patch.value >> (8 * b));
            }
        self.position_ += got;
        return static_cast<int>(got);
    }

    static int64_t seek(void* opaque, int64_t offset, int whence)
    {
        auto& self = *static_cast<DemuxerInput*>(opaque);
        const int64_t size = self.file_.size();
        int64_t to = 0;
        // AVSEEK_FORCE is masked off; AVSEEK_SIZE reports the size without moving the position.
        switch (whence & ~AVSEEK_FORCE) {
        case AVSEEK_SIZE: return size;
        case SEEK_SET: to = offset; break;
        case SEEK_CUR: to = self.position_ + offset; break;
        case SEEK_END: to = size + offset; break;
        default: return AVERROR(EINVAL);
        }
        // Only a negative position is refused; one past the end is kept and left to readAt.
        if (to < 0)
            return AVERROR(EINVAL);
        self.position_ = to;
        return to;
    }

    const ByteSource& file_;
    std::vector<Patch> patches_;
    int64_t position_ = 0;
    AVIOContext* io_ = nullptr;
};

Demuxer::Demuxer(ByteSource& file, const std::filesystem::path& path, const std::vector<Patch>& patches,
                 bool editListByFFmpeg)
    : input_(std::make_unique<DemuxerInput>(file, patches)), name_(path.string())
{
    format_ = avformat_alloc_context();
    if (!format_)
        throw std::bad_alloc();
    format_->pb = input_->context();
    AVDictionary* options = nullptr;
    if (!editListByFFmpeg)
        av_dict_set(&options, "advanced_editlist", "0", 0);
    // The name only helps recognise the container; the bytes come from the
    // input. On failure the context is freed and set to null.
    const int error = avformat_open_input(&format_, path.c_str(), nullptr, &options);
    av_dict_free(&options);
    if (error < 0)
        throw AudioReaderError("not a readable audio file (" + errorText(error) + "): " + name_);
}

// The context goes before its input.
Demuxer::~Demuxer() { avformat_close_input(&format_); }

AVStream* Demuxer::audioStream() const
{
    // A container that lists no streams at open gets a probing pass, which reads packets to find
    // them.
    if (format_->nb_streams == 0)
        avformat_find_stream_info(format_, nullptr);
    for (unsigned i = 0; i < format_->nb_streams; ++i)
        if (format_->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_AUDIO)
            return format_->streams[i];
    // Reached when no stream, probed or listed, is audio.
    throw AudioReaderError("no audio stream: " + name_);
}

} // namespace tavrel::reader
