/*
 * Writes float PCM through FFmpeg's muxer, using a custom AVIOContext whose callbacks write to and
 * seek on a descriptor the writer itself created. The constructor checks the format, creates the
 * file, builds the I/O context and stream, and writes the header. Each write interleaves the
 * buffer into a reused vector and hands it over as one packet stamped with the frames written so
 * far. close writes the trailer, flushes and closes the descriptor. Failures go through
 * Impl::fail, which removes the file before throwing.
 */
#include "Platform/AudioFileWriter.h"

#include "Platform/FFmpegSetup.h"
#include "Platform/UnicodeText.h"
#include "TavrelCore/FileError.h"

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
}

#include <bit>
#include <cerrno>
#include <cmath>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace tavrel {

// The interleaved floats are handed over byte for byte as PCM_F32LE, so the host's own float
// layout must already be little-endian.
static_assert(std::endian::native == std::endian::little, "the samples are written as little-endian floats");

struct AudioFileWriter::Impl {
    std::filesystem::path path;
    int channels = 0;
    int sampleRate = 0;
    int fd = -1;
    // errno of the last failed write or seek, for the error thrown after it.
    int ioError = 0;
    AVIOContext* io = nullptr;
    AVFormatContext* format = nullptr;
    AVPacket* packet = nullptr;
    std::vector<float> interleaved;
    int64_t frames = 0;
    bool open = false;

    ~Impl() { release(); }

    // Loops until all of `size` is written and retries on EINTR. A write of zero bytes counts as
    // ENOSPC so the loop cannot spin forever. The errno is kept in ioError so that fail reports it
    // as a FileError.
    static int writeBytes(void* opaque, uint8_t* data, int size)
    {
        auto* self = static_cast<Impl*>(opaque);
        int done = 0;
        while (done < size) {
            const ssize_t n = ::write(self->fd, data + done, static_cast<size_t>(size - done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                self->ioError = n < 0 ? errno : ENOSPC;
                return AVERROR(self->ioError);
            }
            done += static_cast<int>(n);
        }
        return size;
    }

    static int64_t seekBytes(void* opaque, int64_t offset, int whence)
    {
        auto* self = static_cast<Impl*>(opaque);
        // For AVSEEK_SIZE the file's size is found by seeking to the end, and the position is then
        // restored.
        if (whence == AVSEEK_SIZE) {
            const off_t here = ::lseek(self->fd, 0, SEEK_CUR);
            const off_t end = ::lseek(self->fd, 0, SEEK_END);
            ::lseek(self->fd, here, SEEK_SET);
            return end;
        }
        // AVSEEK_FORCE is an FFmpeg flag. Clearing it leaves a plain SEEK_SET, SEEK_CUR or
        // SEEK_END for lseek.
        const off_t at = ::lseek(self->fd, offset, whence & ~AVSEEK_FORCE);
        if (at < 0) {
            self->ioError = errno;
            return AVERROR(self->ioError);
        }
        return at;
    }

    void release() noexcept
    {
        av_packet_free(&packet);
        if (format) {
            // The I/O context is freed on its own below, so the format context must not point at
            // it anymore.
            format->pb = nullptr;
            avformat_free_context(format);
            format = nullptr;
        }
        if (io) {
            // The context's buffer is freed through io->buffer, not the original pointer, because
            // avio may have replaced it.
            av_freep(&io->buffer);
            avio_context_free(&io);
        }
        if (fd >= 0) {
            ::close(fd);
            fd = -1;
        }
        open = false;
    }

    void remove() noexcept
    {
        release();
        ::unlink(path.c_str());
    }

    // Removes the file and throws the failure as the file system's error when
    // it was one, else as the writer's.
    [[noreturn]] void fail(int error, const char* what)
    {
        const int saved = ioError;
        remove();
        if (saved != 0)
            throw FileError::fromErrno(saved, true, path);
        char text[AV_ERROR_MAX_STRING_SIZE] = {};
        av_strerror(error, text, sizeof text);
        throw AudioWriterError(std::string(what) + " (" + text + "): " + path.string());
    }
};

AudioFileWriter::AudioFileWriter(const std::filesystem::path& path, double sampleRate, int channels)
    : impl_(std::make_unique<Impl>())
{
    Impl& s = *impl_;
    s.path = path;
    const std::string extension = unicode::lowercased(path.extension().string());
    // The extension is lowercased first, so "take.WAV" also selects the wav muxer.
    const char* muxer = extension == ".caf" ? "caf" : extension == ".wav" ? "wav" : nullptr;
    if (!muxer)
        throw AudioWriterError("no audio format for the name " + path.string());
    // The negated range test also rejects NaN. The floor test rejects fractional rates such as
    // 44100.5.
    if (!(sampleRate >= 1 && sampleRate <= 1'000'000) || sampleRate != std::floor(sampleRate) || channels < 1 ||
        channels > 64)
        throw AudioWriterError("impossible audio format for " + path.string());
    s.channels = channels;
    s.sampleRate = static_cast<int>(sampleRate);

    prepareFFmpeg();
    const AVOutputFormat* container = av_guess_format(muxer, nullptr, nullptr);
    if (!container)
        throw AudioWriterError(std::string("no ") + muxer + " muxer");

    // O_EXCL makes an existing file fail with EEXIST instead of being replaced. The umask can
    // still narrow the 0600 mode.
    s.fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (s.fd < 0)
        throw FileError::fromErrno(errno, true, path);
    // From here on the file exists, so every failure below has to remove it.
    s.open = true;

    constexpr int bufferSize = 64 * 1024;
    auto* buffer = static_cast<unsigned char*>(av_malloc(bufferSize));
    // If av_malloc fails, io stays null and the branch below frees nothing real and throws
    // bad_alloc.
    if (buffer)
        s.io = avio_alloc_context(buffer, bufferSize, 1, &s, nullptr, &Impl::writeBytes, &Impl::seekBytes);
    if (!s.io) {
        av_free(buffer);
        s.remove();
        throw std::bad_alloc();
    }
    // The muxer needs a seekable output to go back and patch the container's sizes when it writes
    // the trailer.
    s.io->seekable = AVIO_SEEKABLE_NORMAL;

    int error = avformat_alloc_output_context2(&s.format, container, nullptr, nullptr);
    if (error < 0)
        s.fail(error, "cannot set up the muxer");
    s.format->pb = s.io;
    s.format->flags |= AVFMT_FLAG_CUSTOM_IO;
    AVStream* stream = avformat_new_stream(s.format, nullptr);
    s.packet = av_packet_alloc();
    if (!stream || !s.packet)
        s.fail(AVERROR(ENOMEM), "cannot set up the muxer");
    AVCodecParameters* p = stream->codecpar;
    p->codec_type = AVMEDIA_TYPE_AUDIO;
    p->codec_id = AV_CODEC_ID_PCM_F32LE;
    p->sample_rate = s.sampleRate;
    av_channel_layout_default(&p->ch_layout, channels);
    p->bits_per_coded_sample = 32;
    // One frame takes 4 bytes per channel, for example 8 for stereo. At 48000 Hz that stereo file
    // runs at 32 × 2 × 48000 = 3,072,000 bit/s.
    p->block_align = 4 * channels;
    p->bit_rate = int64_t(32) * channels * s.sampleRate;
    p->frame_size = 0;
    // A time base of one tick per frame lets pts count frames directly.
    stream->time_base = AVRational{1, s.sampleRate};
    error = avformat_write_header(s.format, nullptr);
    if (error < 0)
        s.fail(error, "cannot write the header");
}

AudioFileWriter::~AudioFileWriter()
{
    // A moved-from writer has no impl_, and a writer that is already closed or has failed has
    // nothing left to finish.
    if (!impl_ || !impl_->open)
        return;
    try {
        close();
    } catch (...) {
        // close() has removed the file.
    }
}

AudioFileWriter::AudioFileWriter(AudioFileWriter&&) noexcept = default;

AudioFileWriter& AudioFileWriter::operator=(AudioFileWriter&& other) noexcept
{
    if (this != &other) {
        if (impl_ && impl_->open) {
            try {
                // The current file is finished before the other writer's state replaces it. A
                // failure here has already removed the file.
                close();
            } catch (...) {
            }
        }
        impl_ = std::move(other.impl_);
    }
    return *this;
}

void AudioFileWriter::write(const PCMBuffer& buffer)
{
    Impl& s = *impl_;
    if (!s.open)
        throw AudioWriterError("the writer is closed: " + s.path.string());
    if (buffer.channels() != s.channels)
        throw std::invalid_argument("the buffer's channel count is not the file's");
    const int64_t frames = buffer.frameLength();
    if (frames <= 0)
        return;
    // Sample i of channel c goes to index i × channels + c. For stereo, frame 3 of the right
    // channel lands at 7.
    s.interleaved.resize(static_cast<size_t>(frames * s.channels));
    for (int c = 0; c < s.channels; ++c) {
        const float* from = buffer.channel(c);
        for (int64_t i = 0; i < frames; ++i)
            s.interleaved[static_cast<size_t>(i * s.channels + c)] = from[i];
    }
    // The packet borrows the samples: the muxer writes them before returning.
    s.packet->data = reinterpret_cast<uint8_t*>(s.interleaved.data());
    s.packet->size = static_cast<int>(frames * s.channels * 4);
    s.packet->stream_index = 0;
    s.packet->pts = s.packet->dts = s.frames;
    s.packet->duration = frames;
    const int error = av_write_frame(s.format, s.packet);
    // The pointer is cleared so the packet never keeps a reference into the vector, which the next
    // write may reallocate.
    s.packet->data = nullptr;
    s.packet->size = 0;
    if (error < 0)
        s.fail(error, "cannot write the samples");
    // Counted only after the muxer accepted the packet, so framesWritten excludes failed writes.
    s.frames += frames;
}

void AudioFileWriter::close()
{
    Impl& s = *impl_;
    if (!s.open)
        return;
    int error = av_write_trailer(s.format);
    if (error >= 0) {
        avio_flush(s.io);
        // A failed flush shows up only in the context's error field.
        error = s.io->error;
    }
    // A write callback failure is also checked on its own, in case the muxer's return code does
    // not show it.
    if (error < 0 || s.ioError != 0)
        s.fail(error, "cannot finish the file");
    // The descriptor is taken out before release, so release does not close it silently and this
    // close's result can still be checked.
    const int fd = s.fd;
    s.fd = -1;
    s.release();
    if (::close(fd) != 0) {
        const int saved = errno;
        ::unlink(s.path.c_str());
        throw FileError::fromErrno(saved, true, s.path);
    }
}

void AudioFileWriter::discard() noexcept
{
    // After a successful close, open is false and the finished file is kept.
    if (impl_ && impl_->open)
        impl_->remove();
}

int64_t AudioFileWriter::framesWritten() const noexcept { return impl_->frames; }
const std::filesystem::path& AudioFileWriter::path() const noexcept { return impl_->path; }

} // namespace tavrel
