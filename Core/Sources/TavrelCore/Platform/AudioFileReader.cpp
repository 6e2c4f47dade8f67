#include "TavrelCore/Platform/AudioFileReader.h"

#include "TavrelCore/Platform/FFmpegSetup.h"
#include "TavrelCore/Platform/FileError.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
}

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// How the reader works
//
// Every file becomes a list of packets, each with its place on one timeline of
// sample frames: frame 0 is the first frame a listener hears, after the
// encoder's delay. A packet's decoded frames are put at its place and clipped to
// [0, length). Because a frame's place never depends on how the decoder got to
// it, a sequential read and a read after a jump give the same frames:
// positioning decodes a few packets before the target with a fresh decoder and
// throws their output away (codecs with overlapping transforms or a bit
// reservoir need that history), which reproduces the sequential decoder state.
//
// - m4a/MP4 (AAC or Apple Lossless): the sample table gives the packets and
//   their times (the priming packets before the edit list's start have
//   negative times); the length is the duration the edit list states, never
//   more than the packets present in the file can give. An ordinary file is
//   read from its boxes here; anything unusual (several edits, QuickTime sound
//   descriptions) goes through FFmpeg's demuxer.
// - ADTS and MP3 state no index: the frame headers are scanned at open, which
//   also gives MP3's LAME/Info tag (encoder delay and padding), and walked
//   again from the nearest remembered frame when a packet is asked for.
// - Linear PCM (WAV, CAF): packets are cut from the data chunk on the fly;
//   the length is the data the file really holds.
//
// The packet bytes are read with our own buffered pread; libavformat only
// recognises the container and, where we do not, reads its header.
//
// AAC bands coded by perceptual noise substitution are the one thing a jump
// cannot reproduce: the decoder draws them from a noise generator that runs
// through the whole stream.

namespace tavrel {

namespace {

std::string errorText(int error)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(error, text, sizeof text);
    return text;
}

// Buffered positional reads of one open file. Several windows can read the
// same file (`share`): the packet data through a large one, the m4a's sample
// tables through small ones of their own, so neither evicts the other.
class FileBytes {
public:
    explicit FileBytes(size_t window = 256 * 1024) : buffer_(window) {}
    FileBytes(const FileBytes&) = delete;
    FileBytes& operator=(const FileBytes&) = delete;
    ~FileBytes()
    {
        if (fd_ >= 0 && owner_)
            ::close(fd_);
    }

    void open(const std::filesystem::path& path)
    {
        // Non-blocking, so that a named pipe is refused instead of waited on.
        fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (fd_ < 0)
            throw FileError::fromErrno(errno, false, path);
        struct stat status {};
        if (::fstat(fd_, &status) != 0)
            throw FileError::fromErrno(errno, false, path);
        if (S_ISDIR(status.st_mode))
            throw FileError::fromErrno(EISDIR, false, path);
        if (!S_ISREG(status.st_mode))
            throw AudioReaderError("not a regular file: " + path.string());
        size_ = status.st_size;
    }

    // Reads the file `other` has open, which must stay open while this reads.
    void share(const FileBytes& other)
    {
        fd_ = other.fd_;
        size_ = other.size_;
        owner_ = false;
        filled_ = 0;
    }

    int64_t size() const noexcept { return size_; }

    // Copies up to `count` bytes at `offset` into `into`, past the window;
    // returns how many the file holds there, or -1 on a read error.
    int64_t readAt(int64_t offset, uint8_t* into, int64_t count) const
    {
        int64_t got = 0;
        while (got < count) {
            const ssize_t n = ::pread(fd_, into + got, static_cast<size_t>(count - got), offset + got);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                return got > 0 ? got : -1;
            if (n == 0)
                break;
            got += n;
        }
        return got;
    }

    // A pointer to `count` bytes at `offset`, valid until the next call;
    // nullptr when the file does not hold them all.
    const uint8_t* at(int64_t offset, int64_t count)
    {
        if (offset < 0 || count < 0 || offset + count > size_)
            return nullptr;
        if (offset >= start_ && offset + count <= start_ + filled_)
            return buffer_.data() + (offset - start_);
        if (static_cast<size_t>(count) > buffer_.size())
            buffer_.resize(static_cast<size_t>(count));
        const int64_t want = std::min<int64_t>(static_cast<int64_t>(buffer_.size()), size_ - offset);
        int64_t got = 0;
        while (got < want) {
            const ssize_t n = ::pread(fd_, buffer_.data() + got, static_cast<size_t>(want - got), offset + got);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            got += n;
        }
        start_ = offset;
        filled_ = got;
        return got >= count ? buffer_.data() : nullptr;
    }

private:
    int fd_ = -1;
    bool owner_ = true;
    int64_t size_ = 0;
    std::vector<uint8_t> buffer_;
    int64_t start_ = 0;
    int64_t filled_ = 0;
};

struct Packet {
    int64_t offset;
    int64_t start;
    int32_t size;
    int32_t frames;
};

// One packet of a walk over a stream's packets in file order, with what the
// walk needs to go on to the next one.
struct WalkState {
    int64_t index = 0;
    int64_t offset = 0;
    int64_t start = 0; // at the rate the stream states, before any scaling
    int32_t size = 0;
    int32_t frames = 0;
    // m4a: where the packet stands in the sample table.
    int64_t time = 0;          // its start in media time
    uint32_t delta = 0;        // its duration in media time
    uint32_t chunk = 0;        // its chunk, counted from 0
    uint32_t inChunk = 0;      // its place in the chunk
    uint32_t perChunk = 0;     // the chunk's packet count
    uint32_t chunkRun = 0;     // the stsc entry of the chunk
    uint32_t durationRun = 0;  // the stts entry of the packet
    uint32_t durationLeft = 0; // packets of that entry after this one
};

enum class Step {
    packet,    // moved to the next packet
    end,       // no packet follows
    cut,       // the next packet's bytes are not all in the file
    oversized, // the next packet is implausibly large
    broken,    // the index cannot be read, or contradicts itself
};

// Finds a stream's packets one after the other: from the frame headers
// (ADTS, MP3), from the sample table in the file (m4a), or from a list kept
// in memory (what FFmpeg's demuxer gave).
class PacketWalk {
public:
    virtual ~PacketWalk() = default;
    // Moves `state` from its packet to the next one; on anything but
    // Step::packet the state is left meaningless.
    virtual Step next(WalkState& state) = 0;
    // How many packets lie between two states the index remembers to walk on
    // from: fewer for a walk over frame headers, which reads the audio itself.
    virtual int spacing() const { return 512; }
    // Straight to packet `index`, where that costs nothing (a list in memory).
    virtual bool jump(WalkState&, int64_t) { return false; }
};

// The packets of a compressed stream, in file order with ascending starts.
// Four hours of AAC are some 600,000 packets, and a conversion has its input
// and its own MP3 open at once: no per-packet record is kept. The index
// remembers the walk's state at every `spacing`-th packet and walks from the
// nearest one before the packet asked for (or from where the last request
// left it, which makes a sequential read one step per packet). The starts of
// evenly spaced packets (the usual case) are computed.
class PacketIndex {
public:
    void walkWith(std::unique_ptr<PacketWalk> walk, std::string name)
    {
        walk_ = std::move(walk);
        spacing_ = walk_->spacing();
        name_ = std::move(name);
    }

    bool empty() const { return count_ == 0; }
    int64_t size() const { return count_; }

    // Appends the packet at `state`, whose start is above the last one's.
    void add(const WalkState& state)
    {
        if (count_ == 0)
            first_ = state.start;
        else if (count_ == 1)
            step_ = state.start - first_;
        else if (even_ && state.start != first_ + count_ * step_)
            even_ = false;
        if (count_ == nextMark_) {
            marks_.push_back(state);
            nextMark_ += spacing_;
        }
        ++count_;
        end_ = state.start + state.frames;
        most_ = std::max(most_, state.frames);
    }

    // Where the last packet ends, before any scaling.
    int64_t end() const { return end_; }

    int64_t start(int64_t k)
    {
        return even_ ? (first_ + k * step_) * ratio_ : seek(k).start * ratio_;
    }

    Packet at(int64_t k)
    {
        const WalkState& state = seek(k);
        return Packet{state.offset, state.start * ratio_, state.size,
                      static_cast<int32_t>(std::min<int64_t>(int64_t(state.frames) * ratio_, 1 << 20))};
    }

    int32_t mostFrames() const { return most_ * ratio_; }

    // The number of packets that start at or before `frame`.
    int64_t countStartingBy(int64_t frame)
    {
        if (empty() || frame < first_ * ratio_)
            return 0;
        if (even_) {
            const int64_t step = step_ * ratio_;
            return step > 0 ? std::min(count_, (frame - first_ * ratio_) / step + 1) : count_;
        }
        // From the last remembered packet that starts by then, or from the
        // cursor where it is nearer.
        const auto after = std::upper_bound(marks_.begin(), marks_.end(), frame, [&](int64_t f, const WalkState& m) {
            return f < m.start * ratio_;
        });
        const WalkState& mark = *(after - 1);
        if (cursor_.index < mark.index || cursor_.start * ratio_ > frame)
            cursor_ = mark;
        while (cursor_.index + 1 < count_) {
            WalkState next = cursor_;
            step(next);
            if (next.start * ratio_ > frame)
                break;
            cursor_ = next;
        }
        return cursor_.index + 1;
    }

    // Every start and length times `ratio` (a stream that decodes to a
    // multiple of the rate its header states).
    void scale(int ratio) { ratio_ *= ratio; }

private:
    const WalkState& seek(int64_t k)
    {
        if (cursor_.index == k || walk_->jump(cursor_, k))
            return cursor_;
        const WalkState& mark = marks_[static_cast<size_t>(k / spacing_)];
        if (cursor_.index > k || cursor_.index < mark.index)
            cursor_ = mark;
        while (cursor_.index < k)
            step(cursor_);
        return cursor_;
    }

    void step(WalkState& state)
    {
        // The walk went this way when the file was opened.
        if (walk_->next(state) != Step::packet)
            throw AudioReaderError("the file changed while it was read: " + name_);
    }

    std::unique_ptr<PacketWalk> walk_;
    std::string name_;
    int spacing_ = 512;
    std::vector<WalkState> marks_; // the states of packets 0, spacing, 2 spacing...
    WalkState cursor_{-1};         // the packet asked for last; none yet
    int64_t count_ = 0;
    int64_t nextMark_ = 0;
    int64_t first_ = 0;
    int64_t step_ = 0;
    bool even_ = true;
    int64_t end_ = 0;
    int32_t most_ = 0;
    int ratio_ = 1;
};
uint32_t bigEndian32(const uint8_t* p)
{
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

uint64_t bigEndian64(const uint8_t* p)
{
    return (uint64_t(bigEndian32(p)) << 32) | bigEndian32(p + 4);
}

// ADTS frame header: returns the frame's size in bytes (0 when `p` is no
// valid header) and its frame count and sample rate.
int adtsFrame(const uint8_t* p, int& frames, int& sampleRate, int& channels)
{
    static const int rates[16] = {96000, 88200, 64000, 48000, 44100, 32000, 24000, 22050,
                                  16000, 12000, 11025, 8000,  7350,  0,     0,     0};
    if (p[0] != 0xFF || (p[1] & 0xF6) != 0xF0)
        return 0;
    const int rate = rates[(p[2] >> 2) & 0x0F];
    const int size = ((p[3] & 0x03) << 11) | (p[4] << 3) | (p[5] >> 5);
    const int headerSize = (p[1] & 0x01) ? 7 : 9;
    if (rate == 0 || size <= headerSize)
        return 0;
    frames = ((p[6] & 0x03) + 1) * 1024;
    sampleRate = rate;
    channels = ((p[2] & 0x01) << 2) | (p[3] >> 6);
    return size;
}

struct MP3Header {
    int size = 0;
    int frames = 0;
    int sampleRate = 0;
    int channels = 0;
    bool lowSamplingFrequency = false;
};

// MPEG audio layer III frame header; size 0 when `p` is no valid header.
MP3Header mp3Frame(const uint8_t* p)
{
    MP3Header header;
    const uint32_t h = bigEndian32(p);
    if ((h & 0xFFE00000u) != 0xFFE00000u)
        return header;
    const int version = (h >> 19) & 3; // 3: MPEG-1, 2: MPEG-2, 0: MPEG-2.5
    const int layer = (h >> 17) & 3;   // 1: layer III
    const int bitrateIndex = (h >> 12) & 15;
    const int rateIndex = (h >> 10) & 3;
    if (version == 1 || layer != 1 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3)
        return header;
    static const int bitratesV1[15] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
    static const int bitratesV2[15] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
    static const int ratesV1[3] = {44100, 48000, 32000};
    const bool mpeg1 = version == 3;
    const int bitrate = (mpeg1 ? bitratesV1 : bitratesV2)[bitrateIndex] * 1000;
    int rate = ratesV1[rateIndex];
    if (!mpeg1)
        rate /= version == 2 ? 2 : 4;
    const int padding = (h >> 9) & 1;
    header.lowSamplingFrequency = !mpeg1;
    header.frames = mpeg1 ? 1152 : 576;
    header.size = (mpeg1 ? 144 : 72) * bitrate / rate + padding;
    header.sampleRate = rate;
    header.channels = ((h >> 6) & 3) == 3 ? 1 : 2;
    return header;
}

// The next place within 1 MiB after `offset` where `frameAt` finds a frame
// followed by another one (or by the stream's end at `size`); -1 when none.
template <typename FrameAt>
int64_t resync(int64_t size, int64_t offset, FrameAt frameAt)
{
    for (int64_t at = offset + 1; at + 4 <= size && at < offset + (1 << 20); ++at) {
        const int n = frameAt(at);
        if (n > 0 && (at + n == size || (at + n + 4 <= size && frameAt(at + n) > 0)))
            return at;
    }
    return -1;
}

// The packets FFmpeg's demuxer listed, kept in memory (12 bytes a packet):
// only files with an unusual edit list or sound description come this way.
class StoredPackets final : public PacketWalk {
public:
    // Appends a packet whose first frame is at `start` (above the last one's)
    // and that decodes to `frames` frames.
    void add(int64_t offset, int32_t size, int64_t start, int32_t frames)
    {
        const size_t n = offsets_.size();
        if (n == 0) {
            first_ = start;
        } else if (n == 1 && starts_.empty()) {
            step_ = start - first_;
        } else if (starts_.empty() && start != first_ + static_cast<int64_t>(n) * step_) {
            starts_.reserve(offsets_.capacity());
            for (size_t i = 0; i < n; ++i)
                starts_.push_back(first_ + static_cast<int64_t>(i) * step_);
        }
        if (!starts_.empty())
            starts_.push_back(start);
        offsets_.push_back(offset);
        sizes_.push_back(size);
        lastFrames_ = frames;
    }

    void reserve(size_t count)
    {
        offsets_.reserve(count);
        sizes_.reserve(count);
    }

    Step next(WalkState& state) override { return jump(state, state.index + 1) ? Step::packet : Step::end; }

    bool jump(WalkState& state, int64_t k) override
    {
        const int64_t count = static_cast<int64_t>(offsets_.size());
        if (k < 0 || k >= count)
            return false;
        state.index = k;
        state.offset = offsets_[static_cast<size_t>(k)];
        state.size = sizes_[static_cast<size_t>(k)];
        state.start = start(k);
        state.frames = k + 1 < count ? static_cast<int32_t>(std::min<int64_t>(start(k + 1) - state.start, 1 << 20))
                                     : lastFrames_;
        return true;
    }

private:
    int64_t start(int64_t k) const
    {
        return starts_.empty() ? first_ + k * step_ : starts_[static_cast<size_t>(k)];
    }

    std::vector<int64_t> offsets_;
    std::vector<int32_t> sizes_;
    std::vector<int64_t> starts_; // empty while the packets are evenly spaced
    int64_t first_ = 0;
    int64_t step_ = 0;
    int32_t lastFrames_ = 0;
};

// What an ADTS or MP3 frame header states; all zero for no valid header.
struct FrameFacts {
    int size = 0;
    int frames = 0;
    int sampleRate = 0;
};

FrameFacts adtsFacts(const uint8_t* p)
{
    int frames = 0, sampleRate = 0, channels = 0;
    const int size = adtsFrame(p, frames, sampleRate, channels);
    return size > 0 ? FrameFacts{size, frames, sampleRate} : FrameFacts{};
}

FrameFacts mp3Facts(const uint8_t* p)
{
    const MP3Header header = mp3Frame(p);
    return FrameFacts{header.size, header.frames, header.sampleRate};
}

// ADTS and MP3: frame after frame from their headers (`headerBytes` long),
// over damaged stretches as the scan at open went over them.
class HeaderWalk final : public PacketWalk {
public:
    using Parse = FrameFacts (*)(const uint8_t*);

    // The stream ends at `end`, the file's size or the end of the chunk
    // that holds it.
    HeaderWalk(FileBytes& file, int64_t end, int rate, int headerBytes, Parse parse)
        : file_(file), end_(end), rate_(rate), headerBytes_(headerBytes), parse_(parse)
    {
    }

    Step next(WalkState& state) override
    {
        const int64_t size = end_;
        int64_t offset = state.offset + state.size;
        while (offset + headerBytes_ <= size) {
            const FrameFacts frame = factsAt(offset);
            if (frame.size == 0 || frame.sampleRate != rate_) {
                // A damaged stretch: go on at the next two frames in a row.
                offset = resync(end_, offset, [&](int64_t at) {
                    const FrameFacts candidate = factsAt(at);
                    return candidate.sampleRate == rate_ ? candidate.size : 0;
                });
                if (offset < 0)
                    return Step::end;
                continue;
            }
            if (offset + frame.size > size)
                return Step::end;
            ++state.index;
            state.start += state.frames;
            state.offset = offset;
            state.size = frame.size;
            state.frames = frame.frames;
            return Step::packet;
        }
        return Step::end;
    }

private:
    FrameFacts factsAt(int64_t offset)
    {
        const uint8_t* p = file_.at(offset, headerBytes_);
        return p ? parse_(p) : FrameFacts{};
    }

    FileBytes& file_;
    int64_t end_;
    int rate_;
    int headerBytes_;
    Parse parse_;
};

// Far above any AAC or Apple Lossless packet; a larger one is damage.
constexpr int maximumPacketBytes = 4 << 20;

// Where an m4a track's sample table lies in the file.
struct SampleTable {
    int64_t sizes = 0;   // the first stsz entry
    uint32_t fixedSize = 0;
    int64_t count = 0;   // packets
    int64_t offsets = 0; // the first stco or co64 entry
    bool wideOffsets = false;
    int64_t chunks = 0;
    int64_t chunkRuns = 0; // the first stsc entry
    int64_t chunkRunCount = 0;
    int64_t durations = 0; // the first stts entry
    int64_t durationCount = 0;
    int64_t firstTime = 0; // the first packet's media time: minus the priming the edit skips
    int timescale = 0;     // the media's
    int rate = 0;          // the frames'
};

// m4a: packet after packet from the sample table, read from the file when
// needed: sizes (stsz), chunk offsets (stco, co64), chunk runs (stsc) and
// durations (stts), each through a small window of its own.
class MP4Walk final : public PacketWalk {
public:
    MP4Walk(const FileBytes& file, const SampleTable& table) : table_(table), fileSize_(file.size())
    {
        for (FileBytes* window : {&sizes_, &offsets_, &runs_, &durations_})
            window->share(file);
    }

    // Table lookups are a few nanoseconds each: a long stretch between
    // remembered states is cheap.
    int spacing() const override { return 1024; }

    Step first(WalkState& state)
    {
        state = WalkState{};
        state.time = table_.firstTime;
        if (table_.count == 0)
            return Step::end;
        if (table_.durationCount > 0) {
            const uint8_t* p = durations_.at(table_.durations, 8);
            if (!p)
                return Step::broken;
            state.durationLeft = bigEndian32(p);
            state.delta = bigEndian32(p + 4);
        }
        const Step entered = enterChunk(state, 0);
        return entered == Step::packet ? load(state) : entered;
    }

    Step next(WalkState& state) override
    {
        if (state.index + 1 >= table_.count)
            return Step::end;
        state.time += state.delta;
        state.offset += state.size;
        ++state.index;
        if (++state.inChunk >= state.perChunk) {
            const Step entered = enterChunk(state, state.chunk + 1);
            if (entered != Step::packet)
                return entered;
        }
        return load(state);
    }

private:
    // The first chunk from `chunk` on that holds packets.
    Step enterChunk(WalkState& state, int64_t chunk)
    {
        for (; chunk < table_.chunks; ++chunk) {
            // The run of chunks this one belongs to (first chunks count from 1).
            while (state.chunkRun + 1 < table_.chunkRunCount) {
                const uint8_t* p = runs_.at(table_.chunkRuns + 12 * (int64_t(state.chunkRun) + 1), 4);
                if (!p)
                    return Step::broken;
                if (bigEndian32(p) > chunk + 1)
                    break;
                ++state.chunkRun;
            }
            const uint8_t* p = runs_.at(table_.chunkRuns + 12 * int64_t(state.chunkRun) + 4, 4);
            if (!p)
                return Step::broken;
            const uint32_t perChunk = bigEndian32(p);
            if (perChunk == 0)
                continue;
            const int width = table_.wideOffsets ? 8 : 4;
            p = offsets_.at(table_.offsets + width * chunk, width);
            if (!p)
                return Step::broken;
            state.offset = table_.wideOffsets ? int64_t(bigEndian64(p)) : int64_t(bigEndian32(p));
            state.chunk = static_cast<uint32_t>(chunk);
            state.inChunk = 0;
            state.perChunk = perChunk;
            return Step::packet;
        }
        return Step::end;
    }

    // The size, duration and start of the packet at `state` (its offset set).
    Step load(WalkState& state)
    {
        uint32_t size = table_.fixedSize;
        if (size == 0) {
            const uint8_t* p = sizes_.at(table_.sizes + 4 * state.index, 4);
            if (!p)
                return Step::broken;
            size = bigEndian32(p);
        }
        while (state.durationLeft == 0 && state.durationRun + 1 < table_.durationCount) {
            ++state.durationRun;
            const uint8_t* p = durations_.at(table_.durations + 8 * int64_t(state.durationRun), 8);
            if (!p)
                return Step::broken;
            state.durationLeft = bigEndian32(p);
            state.delta = bigEndian32(p + 4);
        }
        if (state.durationLeft == 0)
            return Step::broken;
        --state.durationLeft;
        if (size > static_cast<uint32_t>(maximumPacketBytes))
            return Step::oversized;
        if (state.offset + size > fileSize_)
            return Step::cut;
        // The media's time scale is the sample rate in nearly every file.
        const AVRational mediaBase{1, table_.timescale};
        const AVRational frameBase{1, table_.rate};
        const bool sameScale = table_.timescale == table_.rate;
        const int64_t start = sameScale ? state.time : av_rescale_q(state.time, mediaBase, frameBase);
        const int64_t end =
            sameScale ? state.time + state.delta : av_rescale_q(state.time + state.delta, mediaBase, frameBase);
        if (end <= start)
            return Step::broken;
        state.size = static_cast<int32_t>(size);
        state.start = start;
        state.frames = static_cast<int32_t>(std::min<int64_t>(end - start, 1 << 20));
        return Step::packet;
    }

    SampleTable table_;
    int64_t fileSize_;
    FileBytes sizes_{4 * 1024};
    FileBytes offsets_{2 * 1024};
    FileBytes runs_{1024};
    FileBytes durations_{1024};
};

uint32_t littleEndian32(const uint8_t* p)
{
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

// A 4-byte little-endian field that FFmpeg's demuxer is shown with another
// value than the file holds.
struct Patch {
    int64_t offset;
    uint32_t value;
};

// What the reader takes from a RIFF/WAVE file's chunks before FFmpeg's
// demuxer sees it. A chunk may state any size up to 4 GiB: a 132-byte file
// stating a 1.8 GB LIST chunk made the demuxer allocate and zero 1.8 GB for
// its tags. Every size that runs beyond the file (or beyond the list that
// holds it) is shown to the demuxer as running to that end, so what it reads
// and allocates is bounded by the file's real size.
struct RiffLayout {
    bool wave = false;
    // The first data chunk's payload, never beyond the file's end; -1 when
    // there is none.
    int64_t dataOffset = -1;
    int64_t dataBytes = 0;
    // The format chunk states a sample rate of 0, which the demuxer refuses
    // outright; it is shown 1 Hz, and the reader reports 0, which inspection
    // turns into empty audio.
    bool noSampleRate = false;
    std::vector<Patch> patches;
};

RiffLayout readRiffLayout(FileBytes& file)
{
    RiffLayout layout;
    const uint8_t* p = file.at(0, 12);
    if (!p || std::memcmp(p, "RIFF", 4) != 0 || std::memcmp(p + 8, "WAVE", 4) != 0)
        return layout;
    layout.wave = true;
    const int64_t size = file.size();
    // The stated size of the field at `field`, no more than runs to `end`.
    auto bounded = [&](int64_t field, uint32_t stated, int64_t end) {
        const int64_t room = std::max<int64_t>(end - (field + 4), 0);
        if (stated <= room)
            return int64_t(stated);
        layout.patches.push_back({field, static_cast<uint32_t>(room)});
        return room;
    };
    bounded(4, littleEndian32(p + 4), size);

    // Enough for any file a program writes; beyond it the size cap of
    // prepareFFmpeg still bounds what the demuxer allocates.
    constexpr int mostChunks = 4'096;
    auto walk = [&](auto& self, int64_t from, int64_t end, bool top) -> void {
        int64_t at = from;
        for (int n = 0; n < mostChunks && at + 8 <= end; ++n) {
            const uint8_t* chunk = file.at(at, 8);
            if (!chunk)
                return;
            const bool data = std::memcmp(chunk, "data", 4) == 0;
            const bool list = std::memcmp(chunk, "LIST", 4) == 0;
            const bool format = std::memcmp(chunk, "fmt ", 4) == 0;
            const uint32_t stated = littleEndian32(chunk + 4);
            const int64_t bytes = bounded(at + 4, stated, end);
            if (top && format && bytes >= 16) {
                const uint8_t* fields = file.at(at + 8, 16);
                if (fields && littleEndian32(fields + 4) == 0) {
                    layout.noSampleRate = true;
                    layout.patches.push_back({at + 8 + 4, 1});
                }
            }
            if (top && data && layout.dataOffset < 0) {
                layout.dataOffset = at + 8;
                // A data size of 0 is a stream that was never finished: its
                // data runs to the end, and no chunk follows that FFmpeg reads.
                layout.dataBytes = stated == 0 ? end - layout.dataOffset : bytes;
                if (stated == 0)
                    return;
            }
            if (top && list && bytes >= 4)
                self(self, at + 12, at + 8 + bytes, false);
            at += 8 + bytes + (bytes & 1);
        }
    };
    walk(walk, 12, size, true);
    return layout;
}

// FFmpeg's demuxer reads the file through this: our own reads, with the
// patched fields as the patches state them.
class DemuxerInput {
public:
    DemuxerInput(const FileBytes& file, std::vector<Patch> patches) : file_(file), patches_(std::move(patches))
    {
        constexpr int bufferBytes = 32 * 1024;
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
        switch (whence & ~AVSEEK_FORCE) {
        case AVSEEK_SIZE: return size;
        case SEEK_SET: to = offset; break;
        case SEEK_CUR: to = self.position_ + offset; break;
        case SEEK_END: to = size + offset; break;
        default: return AVERROR(EINVAL);
        }
        if (to < 0)
            return AVERROR(EINVAL);
        self.position_ = to;
        return to;
    }

    const FileBytes& file_;
    std::vector<Patch> patches_;
    int64_t position_ = 0;
    AVIOContext* io_ = nullptr;
};

// One opening of FFmpeg's demuxer on its input; the input outlives it.
struct Demuxer {
    std::unique_ptr<DemuxerInput> input;
    AVFormatContext* format = nullptr;

    ~Demuxer() { avformat_close_input(&format); }
};

} // namespace

struct AudioFileReader::Impl {
    std::filesystem::path path;
    FileBytes file;

    // The timeline.
    double sampleRate = 0;
    int channels = 0;
    int64_t length = 0;
    int64_t position = 0;

    // Linear PCM and codecs of fixed-size blocks (ADPCM): packets cut from
    // the data on the fly, all `packetFrames` frames and `packetBytes` bytes
    // long but the last, which is `lastPacketBytes` long and ends the length.
    bool blocks = false;
    int64_t dataOffset = 0;
    int blockAlign = 0;
    int32_t packetFrames = 0;
    int32_t packetBytes = 0;
    int32_t lastPacketBytes = 0;
    // A block codec's data, until its frames are counted; -1 then.
    int64_t blockDataBytes = -1;
    static constexpr int pcmPacketFrames = 4096;

    // Everything else: the packet index, ascending `start`.
    PacketIndex packets;
    // Packets decoded and discarded before the target after a jump.
    int preroll = 0;

    // Decoding.
    const AVCodec* codec = nullptr;
    AVCodecParameters* parameters = nullptr;
    AVCodecContext* decoder = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* frame = nullptr;
    SwrContext* swr = nullptr;
    int swrFormat = -1;
    int64_t decoded = 0;
    // What the last decoded packet gave.
    int decodedFrames = 0;
    int decodedRate = 0;
    int decodedChannels = 0;
    // The packet the decoder expects next for a continuous decode; -1 when it
    // must be made fresh.
    int64_t nextPacket = -1;

    // The last two decoded packets: a small move back (a block re-read with a
    // little overlap) is served from here without decoding again.
    struct Slot {
        int64_t start = 0;
        int64_t frames = -1;
        std::vector<std::vector<float>> samples;
        bool covers(int64_t frame) const { return frames > 0 && frame >= start && frame < start + frames; }
    };
    Slot slots[2];
    int newest = 0;

    ~Impl()
    {
        swr_free(&swr);
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&decoder);
        avcodec_parameters_free(&parameters);
    }

    [[noreturn]] void fail(const std::string& what) const
    {
        throw AudioReaderError(what + ": " + path.string());
    }

    int64_t packetCount() const
    {
        if (blocks)
            return (length + packetFrames - 1) / packetFrames;
        return packets.size();
    }

    Packet packetAt(int64_t index)
    {
        if (!blocks)
            return packets.at(index);
        const int64_t start = index * packetFrames;
        const int32_t frames = static_cast<int32_t>(std::min<int64_t>(packetFrames, length - start));
        const bool last = start + packetFrames >= length;
        return Packet{dataOffset + index * packetBytes, start, last ? lastPacketBytes : packetBytes, frames};
    }

    // The last packet starting at or before `frame` (0 when none does).
    int64_t packetFor(int64_t frame)
    {
        if (blocks)
            return frame / packetFrames;
        return std::max<int64_t>(packets.countStartingBy(frame) - 1, 0);
    }

    void open(const std::filesystem::path& source)
    {
        path = source;
        file.open(path);
        prepareFFmpeg();

        // An ordinary m4a is read from its own sample table: FFmpeg's demuxer
        // keeps some 35 bytes per packet while it is open (tens of megabytes
        // for hours of audio); the index here reads the table from the file
        // when it needs it. Anything unusual is left to FFmpeg.
        if (readMP4()) {
            preroll = parameters->codec_id == AV_CODEC_ID_AAC ? 4 : 0;
            codec = avcodec_find_decoder(parameters->codec_id);
            startDecoding();
            return;
        }

        // The mov demuxer is asked to leave the edit list to us: applying it
        // itself, it builds a second copy of the sample table, which for hours
        // of audio costs tens of megabytes. Other demuxers ignore the option.
        const RiffLayout riff = readRiffLayout(file);
        std::unique_ptr<Demuxer> demuxer = openFormat(false, riff.patches);
        AVFormatContext* format = demuxer->format;
        const std::string name = format->iformat->name;
        const bool adts = name == "aac";
        const bool mp3 = name == "mp3";
        const bool mp4 = name.find("mp4") != std::string::npos;
        AVStream* stream = audioStream(format);
        const AVCodecID codecId = stream->codecpar->codec_id;
        const bool isPcm =
            av_get_bits_per_sample(codecId) > 0 && std::string(avcodec_get_name(codecId)).rfind("pcm_", 0) == 0;

        parameters = avcodec_parameters_alloc();
        if (!parameters)
            throw std::bad_alloc();

        const bool wav = name == "wav" && riff.wave;
        if (adts && codecId == AV_CODEC_ID_AAC) {
            codec = avcodec_find_decoder(AV_CODEC_ID_AAC);
            demuxer.reset();
            scanADTS();
            preroll = 4;
        } else if ((mp3 || (wav && riff.dataOffset >= 0)) && codecId == AV_CODEC_ID_MP3) {
            // MP3 in a WAV file is the stream of frames its data chunk holds.
            codec = avcodec_find_decoder(AV_CODEC_ID_MP3);
            demuxer.reset();
            if (mp3)
                scanMP3(afterID3v2(), file.size());
            else
                scanMP3(riff.dataOffset, riff.dataOffset + riff.dataBytes);
            preroll = 10;
        } else if (mp4 && (codecId == AV_CODEC_ID_AAC || codecId == AV_CODEC_ID_ALAC)) {
            codec = avcodec_find_decoder(codecId);
            const MovieEdit edit = readMovieEdit();
            if (!edit.simple) {
                // An edit list of several edits, or with empty ones: FFmpeg
                // applies it in full.
                demuxer = openFormat(true, riff.patches);
                stream = audioStream(demuxer->format);
                if (stream->codecpar->codec_id != codecId)
                    fail("unsupported audio format");
            }
            avcodec_parameters_copy(parameters, stream->codecpar);
            indexMP4(stream, edit);
            // Apple Lossless packets stand alone.
            preroll = codecId == AV_CODEC_ID_AAC ? 4 : 0;
        } else if (isPcm && (name == "wav" || name == "caf" || name == "w64" || name == "aiff")) {
            codec = avcodec_find_decoder(codecId);
            avcodec_parameters_copy(parameters, stream->codecpar);
            locatePCM(format, stream, riff.noSampleRate);
        } else if (wav && riff.dataOffset >= 0 && stream->codecpar->block_align > 0 &&
                   av_get_audio_frame_duration2(stream->codecpar, stream->codecpar->block_align) > 0) {
            // ADPCM and the like: blocks of one size, each decoded alone.
            codec = avcodec_find_decoder(codecId);
            avcodec_parameters_copy(parameters, stream->codecpar);
            locateBlocks(riff);
        } else {
            fail("unsupported audio format " + name + "/" + avcodec_get_name(codecId));
        }
        startDecoding();
    }

    // Once the packets are located and the decoder chosen.
    void startDecoding()
    {
        if (!codec)
            fail("no decoder");
        packet = av_packet_alloc();
        frame = av_frame_alloc();
        if (!packet || !frame)
            throw std::bad_alloc();
        resetDecoder();
        if (blockDataBytes >= 0)
            countBlockFrames();
        settleFormat();
    }

    std::unique_ptr<Demuxer> openFormat(bool editListByFFmpeg, const std::vector<Patch>& patches)
    {
        auto demuxer = std::make_unique<Demuxer>();
        demuxer->input = std::make_unique<DemuxerInput>(file, patches);
        demuxer->format = avformat_alloc_context();
        if (!demuxer->format)
            throw std::bad_alloc();
        demuxer->format->pb = demuxer->input->context();
        AVDictionary* options = nullptr;
        if (!editListByFFmpeg)
            av_dict_set(&options, "advanced_editlist", "0", 0);
        // The name only helps recognise the container; the bytes come from
        // the input. On failure the context is freed and set to null.
        const int error = avformat_open_input(&demuxer->format, path.c_str(), nullptr, &options);
        av_dict_free(&options);
        if (error < 0)
            fail("not a readable audio file (" + errorText(error) + ")");
        return demuxer;
    }

    // Raw ADTS and MP3 streams state no format until decoded, so the first
    // audio stream is taken rather than FFmpeg's "best" one.
    AVStream* audioStream(AVFormatContext* format)
    {
        if (format->nb_streams == 0)
            avformat_find_stream_info(format, nullptr);
        for (unsigned i = 0; i < format->nb_streams; ++i)
            if (format->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_AUDIO)
                return format->streams[i];
        fail("no audio stream");
    }

    // The edit list of the first sound track, when it is the plain kind an
    // encoder writes: at most one edit, which skips the priming (media time)
    // and states the length (duration, in the movie's time scale).
    struct MovieEdit {
        bool simple = false;
        bool present = false;
        int64_t duration = 0;
        int64_t mediaTime = 0;
        int64_t timescale = 0;
    };

    struct Box {
        uint32_t type = 0;
        int64_t payload = 0;
        int64_t end = 0;
    };

    static constexpr uint32_t fourcc(const char (&name)[5])
    {
        return (uint32_t(uint8_t(name[0])) << 24) | (uint32_t(uint8_t(name[1])) << 16) |
               (uint32_t(uint8_t(name[2])) << 8) | uint32_t(uint8_t(name[3]));
    }

    bool readBox(int64_t at, int64_t limit, Box& box)
    {
        const uint8_t* p = file.at(at, 8);
        if (!p || at + 8 > limit)
            return false;
        uint64_t size = bigEndian32(p);
        box.type = bigEndian32(p + 4);
        int64_t header = 8;
        if (size == 1) {
            p = file.at(at + 8, 8);
            if (!p)
                return false;
            size = bigEndian64(p);
            header = 16;
        } else if (size == 0) {
            size = static_cast<uint64_t>(limit - at);
        }
        if (size < static_cast<uint64_t>(header) || size > static_cast<uint64_t>(limit - at))
            return false;
        box.payload = at + header;
        box.end = at + static_cast<int64_t>(size);
        return true;
    }

    // The first child of `parent` with `type`.
    bool findBox(const Box& parent, uint32_t type, Box& found)
    {
        for (int64_t at = parent.payload; readBox(at, parent.end, found); at = found.end)
            if (found.type == type)
                return true;
        return false;
    }

    // The first track of the movie whose handler is sound, and its media box.
    bool findSoundTrack(const Box& moov, Box& trak, Box& mdia)
    {
        for (int64_t at = moov.payload; readBox(at, moov.end, trak); at = trak.end) {
            Box hdlr;
            if (trak.type != fourcc("trak") || !findBox(trak, fourcc("mdia"), mdia) ||
                !findBox(mdia, fourcc("hdlr"), hdlr))
                continue;
            const uint8_t* p = file.at(hdlr.payload, 12);
            if (p && bigEndian32(p + 8) == fourcc("soun"))
                return true;
        }
        return false;
    }

    // The m4a's first sound track, AAC or Apple Lossless, read directly: the
    // packets from its sample table, the priming and length from its edit
    // list. False (and nothing kept) for anything this does not know, which
    // then goes to FFmpeg.
    bool readMP4()
    {
        const Box top{0, 0, file.size()};
        Box first;
        if (!readBox(0, file.size(), first) || first.type != fourcc("ftyp"))
            return false;
        const MovieEdit edit = readMovieEdit();
        if (!edit.simple)
            return false;
        Box moov, trak, mdia;
        if (!findBox(top, fourcc("moov"), moov) || !findSoundTrack(moov, trak, mdia))
            return false;
        const bool ok = readSoundTrack(mdia, edit);
        if (!ok) {
            packets = PacketIndex();
            avcodec_parameters_free(&parameters);
        }
        return ok;
    }

    bool readSoundTrack(const Box& mdia, const MovieEdit& edit)
    {
        Box mdhd, minf, stbl, stsd, stts, stsc, stsz, stco;
        if (!findBox(mdia, fourcc("mdhd"), mdhd) || !findBox(mdia, fourcc("minf"), minf) ||
            !findBox(minf, fourcc("stbl"), stbl) || !findBox(stbl, fourcc("stsd"), stsd) ||
            !findBox(stbl, fourcc("stts"), stts) || !findBox(stbl, fourcc("stsc"), stsc) ||
            !findBox(stbl, fourcc("stsz"), stsz))
            return false;
        const bool wideOffsets = !findBox(stbl, fourcc("stco"), stco);
        if (wideOffsets && !findBox(stbl, fourcc("co64"), stco))
            return false;

        // Time scale and duration of the media.
        const uint8_t* p = file.at(mdhd.payload, 32);
        if (!p)
            return false;
        const bool v1 = p[0] == 1;
        const int64_t timescale = bigEndian32(p + (v1 ? 20 : 12));
        const int64_t mediaDuration = v1 ? int64_t(bigEndian64(p + 24)) : int64_t(bigEndian32(p + 16));
        if (timescale <= 0)
            return false;

        // The one sample description: mp4a with an esds, or alac.
        p = file.at(stsd.payload, 8);
        if (!p || bigEndian32(p + 4) != 1)
            return false;
        Box entry;
        if (!readBox(stsd.payload + 8, stsd.end, entry))
            return false;
        p = file.at(entry.payload, 28);
        if (!p)
            return false;
        const int soundVersion = (p[8] << 8) | p[9];
        const int channelCount = (p[16] << 8) | p[17];
        if (soundVersion != 0 || channelCount <= 0)
            return false;
        const Box children{0, entry.payload + 28, entry.end};
        AVCodecID codecId = AV_CODEC_ID_NONE;
        std::vector<uint8_t> extradata;
        int rate = static_cast<int>(std::min<int64_t>(timescale, INT32_MAX));
        if (entry.type == fourcc("mp4a")) {
            Box esds;
            if (!findBox(children, fourcc("esds"), esds) || !audioSpecificConfig(esds, extradata))
                return false;
            codecId = AV_CODEC_ID_AAC;
            // The rate of the AAC core, as the config states it (the sample
            // entry's field cannot hold rates above 65,535 Hz); a stream with
            // spectral band replication decodes to twice that, which the first
            // decoded packet shows.
            rate = configuredRate(extradata);
            if (rate <= 0)
                return false;
        } else if (entry.type == fourcc("alac")) {
            Box alac;
            if (!findBox(children, fourcc("alac"), alac))
                return false;
            // The decoder takes the whole atom, header included.
            const int64_t start = alac.payload - 8;
            p = file.at(start, alac.end - start);
            if (!p || alac.end - start < 36 || alac.end - start > 1024)
                return false;
            extradata.assign(p, p + (alac.end - start));
            codecId = AV_CODEC_ID_ALAC;
        } else {
            return false;
        }

        // The tables stay in the file: each is checked here and read when a
        // packet is asked for.
        SampleTable table;
        table.timescale = static_cast<int>(std::min<int64_t>(timescale, INT32_MAX));
        table.rate = rate;
        table.firstTime = -edit.mediaTime;
        if (!tableEntries(stts, 8, 1 << 24, table.durations, table.durationCount) ||
            !tableEntries(stco, wideOffsets ? 8 : 4, 1 << 26, table.offsets, table.chunks) ||
            !tableEntries(stsc, 12, 1 << 24, table.chunkRuns, table.chunkRunCount) || !checkChunkRuns(table))
            return false;
        table.wideOffsets = wideOffsets;
        p = file.at(stsz.payload, 12);
        if (!p)
            return false;
        table.fixedSize = bigEndian32(p + 4);
        table.count = bigEndian32(p + 8);
        table.sizes = stsz.payload + 12;
        if (table.fixedSize == 0 && stsz.payload + 12 + 4 * table.count > stsz.end)
            return false;

        const AVRational mediaBase{1, table.timescale};
        const AVRational frameBase{1, rate};
        auto walk = std::make_unique<MP4Walk>(file, table);
        MP4Walk& walker = *walk;
        packets.walkWith(std::move(walk), path.string());
        WalkState state;
        Step step = walker.first(state);
        for (; step == Step::packet; step = walker.next(state))
            packets.add(state);
        if (step == Step::oversized)
            fail("implausible packet size");
        if (step == Step::broken)
            return false;
        // A cut file keeps only the packets whose bytes are all there.
        const bool complete = step != Step::cut;
        if (packets.empty() && table.count > 0 && complete)
            return false;

        parameters = avcodec_parameters_alloc();
        if (!parameters)
            throw std::bad_alloc();
        parameters->codec_type = AVMEDIA_TYPE_AUDIO;
        parameters->codec_id = codecId;
        parameters->sample_rate = rate;
        av_channel_layout_default(&parameters->ch_layout, channelCount);
        parameters->extradata = static_cast<uint8_t*>(av_mallocz(extradata.size() + AV_INPUT_BUFFER_PADDING_SIZE));
        if (!parameters->extradata)
            throw std::bad_alloc();
        std::memcpy(parameters->extradata, extradata.data(), extradata.size());
        parameters->extradata_size = static_cast<int>(extradata.size());

        sampleRate = rate;
        channels = channelCount;
        const int64_t end = packets.end();
        length = end;
        if (edit.present && edit.duration > 0)
            length = std::min(av_rescale(edit.duration, rate, edit.timescale), end);
        else if (!edit.present && mediaDuration > 0)
            length = std::min(av_rescale_q(mediaDuration, mediaBase, frameBase), end);
        length = std::max<int64_t>(length, 0);
        return true;
    }

    // The sampling frequency of an AudioSpecificConfig; 0 when unreadable.
    static int configuredRate(const std::vector<uint8_t>& config)
    {
        static const int rates[13] = {96000, 88200, 64000, 48000, 44100, 32000, 24000,
                                      22050, 16000, 12000, 11025, 8000,  7350};
        size_t bit = 0;
        auto bits = [&](int count) {
            uint32_t value = 0;
            for (int i = 0; i < count; ++i, ++bit) {
                if (bit / 8 >= config.size())
                    return uint32_t(0xFFFFFFFF);
                value = (value << 1) | ((config[bit / 8] >> (7 - bit % 8)) & 1);
            }
            return value;
        };
        uint32_t objectType = bits(5);
        if (objectType == 31)
            objectType = 32 + bits(6);
        const uint32_t index = bits(4);
        if (index == 15) {
            const uint32_t explicitRate = bits(24);
            return explicitRate == 0xFFFFFFFF ? 0 : static_cast<int>(explicitRate);
        }
        return index < 13 ? rates[index] : 0;
    }

    // Reads an MPEG-4 descriptor's tag and length at `at`.
    bool descriptor(int64_t& at, int64_t end, int& tag, int64_t& size)
    {
        const uint8_t* p = file.at(at, 1);
        if (!p || at >= end)
            return false;
        tag = p[0];
        ++at;
        size = 0;
        for (int i = 0; i < 4; ++i) {
            p = file.at(at, 1);
            if (!p)
                return false;
            ++at;
            size = (size << 7) | (p[0] & 0x7F);
            if (!(p[0] & 0x80))
                break;
        }
        return at + size <= end;
    }

    // The AAC AudioSpecificConfig in an esds box.
    bool audioSpecificConfig(const Box& esds, std::vector<uint8_t>& out)
    {
        int64_t at = esds.payload + 4;
        int tag = 0;
        int64_t size = 0;
        if (!descriptor(at, esds.end, tag, size) || tag != 0x03)
            return false;
        const uint8_t* p = file.at(at, 3);
        if (!p)
            return false;
        const int flags = p[2];
        at += 3;
        if (flags & 0x80)
            at += 2;
        if (flags & 0x40) {
            p = file.at(at, 1);
            if (!p)
                return false;
            at += 1 + p[0];
        }
        if (flags & 0x20)
            at += 2;
        if (!descriptor(at, esds.end, tag, size) || tag != 0x04 || size < 13)
            return false;
        p = file.at(at, 1);
        // MPEG-4 audio, or MPEG-2 AAC (Main, LC, SSR).
        if (!p || (p[0] != 0x40 && (p[0] < 0x66 || p[0] > 0x68)))
            return false;
        at += 13;
        if (!descriptor(at, esds.end, tag, size) || tag != 0x05 || size < 2 || size > 256)
            return false;
        p = file.at(at, size);
        if (!p)
            return false;
        out.assign(p, p + size);
        return true;
    }

    // Where a full box's table of `width`-byte entries starts and how many it
    // states, when they all lie inside the box.
    bool tableEntries(const Box& box, int width, int64_t most, int64_t& first, int64_t& count)
    {
        const uint8_t* p = file.at(box.payload, 8);
        if (!p)
            return false;
        count = bigEndian32(p + 4);
        first = box.payload + 8;
        return first + width * count <= box.end && count <= most;
    }

    // The chunk runs (stsc) start at the first chunk and ascend, all with the
    // one sample description.
    bool checkChunkRuns(const SampleTable& table)
    {
        uint32_t previous = 0;
        for (int64_t i = 0; i < table.chunkRunCount; ++i) {
            const uint8_t* p = file.at(table.chunkRuns + 12 * i, 12);
            const uint32_t firstChunk = p ? bigEndian32(p) : 0;
            if (!p || bigEndian32(p + 8) != 1 || (i == 0 ? firstChunk != 1 : firstChunk <= previous))
                return false;
            previous = firstChunk;
        }
        return table.chunkRunCount > 0;
    }

    MovieEdit readMovieEdit()
    {
        MovieEdit edit;
        const Box top{0, 0, file.size()};
        Box moov, mvhd;
        if (!findBox(top, fourcc("moov"), moov) || !findBox(moov, fourcc("mvhd"), mvhd))
            return edit;
        const uint8_t* p = file.at(mvhd.payload, 24);
        if (!p)
            return edit;
        edit.timescale = bigEndian32(p + (p[0] == 1 ? 20 : 12));
        Box trak, mdia;
        if (!findSoundTrack(moov, trak, mdia))
            return edit;
        Box edts, elst;
        if (!findBox(trak, fourcc("edts"), edts) || !findBox(edts, fourcc("elst"), elst)) {
            edit.simple = true;
            return edit;
        }
        p = file.at(elst.payload, 8);
        if (!p)
            return edit;
        const bool wide = p[0] == 1;
        const uint32_t count = bigEndian32(p + 4);
        if (count == 0) {
            edit.simple = true;
            return edit;
        }
        p = file.at(elst.payload + 8, wide ? 20 : 12);
        if (count != 1 || !p || edit.timescale <= 0)
            return edit;
        const int64_t duration = wide ? int64_t(bigEndian64(p)) : int64_t(bigEndian32(p));
        const int64_t mediaTime = wide ? int64_t(bigEndian64(p + 8)) : int64_t(int32_t(bigEndian32(p + 4)));
        const uint32_t rate = bigEndian32(p + (wide ? 16 : 8));
        if (mediaTime < 0 || rate != 0x00010000u || duration < 0)
            return edit;
        edit.simple = true;
        edit.present = true;
        edit.duration = duration;
        edit.mediaTime = mediaTime;
        return edit;
    }

    // `noSampleRate`: the demuxer was shown 1 Hz for a stated 0.
    void locatePCM(AVFormatContext* format, AVStream* stream, bool noSampleRate)
    {
        blocks = true;
        packetFrames = pcmPacketFrames;
        const int rate = stream->codecpar->sample_rate;
        sampleRate = noSampleRate ? 0 : rate;
        channels = stream->codecpar->ch_layout.nb_channels;
        blockAlign = stream->codecpar->block_align;
        const int bits = av_get_bits_per_sample(stream->codecpar->codec_id);
        if (channels <= 0 || rate <= 0 || bits <= 0)
            fail("bad PCM format");
        if (blockAlign <= 0)
            blockAlign = channels * bits / 8;
        packetBytes = packetFrames * blockAlign;
        // The first packet's position is where the samples begin; the length
        // is what the header claims, but never more than the file holds.
        AVPacket* first = av_packet_alloc();
        const int error = av_read_frame(format, first);
        const int64_t firstPosition = first->pos;
        av_packet_free(&first);
        if (error < 0 || firstPosition < 0) {
            length = 0;
            return;
        }
        dataOffset = firstPosition;
        const int64_t present = std::max<int64_t>(file.size() - dataOffset, 0) / blockAlign;
        length = present;
        if (stream->duration != AV_NOPTS_VALUE && stream->duration >= 0) {
            const int64_t claimed = av_rescale_q(stream->duration, stream->time_base, AVRational{1, rate});
            length = std::min(claimed, present);
        }
        if (length > 0)
            lastPacketBytes = static_cast<int32_t>((length - (packetCount() - 1) * packetFrames) * blockAlign);
    }

    // A WAV file of fixed-size blocks (ADPCM, GSM and the like): the blocks
    // of its data chunk, each a packet. How many frames a block holds is
    // counted by decoding, once the decoder is open (countBlockFrames).
    void locateBlocks(const RiffLayout& riff)
    {
        blocks = true;
        sampleRate = riff.noSampleRate ? 0 : parameters->sample_rate;
        channels = parameters->ch_layout.nb_channels;
        blockAlign = parameters->block_align;
        if (channels <= 0)
            fail("no channels");
        dataOffset = riff.dataOffset;
        packetBytes = blockAlign;
        blockDataBytes = riff.dataBytes;
    }

    // The frames of the data chunk of a block codec: every whole block holds
    // as many as the first one decodes to, a last partial block what it
    // decodes to (nothing when it does not decode).
    void countBlockFrames()
    {
        const int64_t dataBytes = std::exchange(blockDataBytes, -1);
        const int64_t whole = dataBytes / blockAlign;
        const int32_t rest = static_cast<int32_t>(dataBytes % blockAlign);
        packetFrames = whole > 0 ? framesOfPacket(dataOffset, blockAlign) : 0;
        if (whole > 0 && packetFrames <= 0)
            fail("the first block does not decode");
        const int32_t restFrames = rest > 0 ? framesOfPacket(dataOffset + whole * blockAlign, rest) : 0;
        if (packetFrames <= 0)
            packetFrames = std::max(restFrames, 1);
        length = whole * packetFrames + std::min(restFrames, packetFrames);
        lastPacketBytes = restFrames > 0 ? rest : blockAlign;
        resetDecoder();
    }

    // How many frames the decoder makes of the bytes at `offset` as one
    // packet; 0 when they do not decode.
    int32_t framesOfPacket(int64_t offset, int32_t size)
    {
        const uint8_t* bytes = file.at(offset, size);
        if (!bytes || av_new_packet(packet, size) < 0)
            return 0;
        std::memcpy(packet->data, bytes, static_cast<size_t>(size));
        int error = avcodec_send_packet(decoder, packet);
        av_packet_unref(packet);
        int32_t frames = 0;
        while (error >= 0) {
            error = avcodec_receive_frame(decoder, frame);
            if (error >= 0) {
                frames += frame->nb_samples;
                av_frame_unref(frame);
            }
        }
        return frames;
    }

    void indexMP4(AVStream* stream, const MovieEdit& edit)
    {
        const int rate = stream->codecpar->sample_rate;
        if (rate <= 0)
            fail("no sample rate");
        sampleRate = rate;
        channels = stream->codecpar->ch_layout.nb_channels;
        const AVRational frameBase{1, rate};
        const int count = avformat_index_get_entries_count(stream);
        auto stored = std::make_unique<StoredPackets>();
        stored->reserve(static_cast<size_t>(count));
        const int nominal = stream->codecpar->frame_size > 0 ? stream->codecpar->frame_size : 1024;
        int64_t previous = INT64_MIN;
        // A cut file keeps only the packets whose bytes are all there.
        for (int i = 0; i < count; ++i) {
            const AVIndexEntry* entry = avformat_index_get_entry(stream, i);
            const int64_t start = av_rescale_q(entry->timestamp, stream->time_base, frameBase);
            if (start <= previous)
                fail("packets out of order");
            if (entry->pos + entry->size > file.size())
                break;
            if (entry->size > maximumPacketBytes)
                fail("implausible packet size");
            const AVIndexEntry* next = i + 1 < count ? avformat_index_get_entry(stream, i + 1) : nullptr;
            const int64_t frames =
                next ? av_rescale_q(next->timestamp, stream->time_base, frameBase) - start : nominal;
            stored->add(entry->pos, entry->size, start, static_cast<int32_t>(std::clamp<int64_t>(frames, 1, 1 << 20)));
            previous = start;
        }
        StoredPackets& walker = *stored;
        packets.walkWith(std::move(stored), path.string());
        WalkState state;
        state.index = -1;
        while (walker.next(state) == Step::packet)
            packets.add(state);
        const int64_t end = packets.end();
        length = end;
        if (edit.simple && edit.present) {
            // An edit of duration 0 runs to the end of the media.
            if (edit.duration > 0)
                length = std::min(av_rescale(edit.duration, rate, edit.timescale), end);
        } else if (stream->duration != AV_NOPTS_VALUE && stream->duration > 0) {
            length = std::min(av_rescale_q(stream->duration, stream->time_base, frameBase), end);
        }
        length = std::max<int64_t>(length, 0);
    }

    // Where the stream starts: after an ID3v2 tag in front of it, if any.
    int64_t afterID3v2()
    {
        const uint8_t* p = file.at(0, 10);
        if (!p || std::memcmp(p, "ID3", 3) != 0)
            return 0;
        return 10 + ((p[6] & 0x7F) << 21 | (p[7] & 0x7F) << 14 | (p[8] & 0x7F) << 7 | (p[9] & 0x7F)) +
               ((p[5] & 0x10) ? 10 : 0);
    }

    // Whether an ADTS stream starts at `offset`: four frames back to back
    // with one sample rate and channel layout, or fewer that end exactly
    // where the file does. Any two bytes of noise look like a sync word once
    // in 16 KiB, and one accidental header is no stream.
    bool adtsStreamAt(int64_t offset)
    {
        constexpr int confirming = 4;
        const int64_t size = file.size();
        int firstRate = 0, firstChannels = 0;
        for (int n = 0; n < confirming; ++n) {
            if (n > 0 && offset == size)
                return true;
            const uint8_t* p = file.at(offset, 7);
            int frames = 0, rate = 0, channelCount = 0;
            const int frameSize = p ? adtsFrame(p, frames, rate, channelCount) : 0;
            if (frameSize == 0 || offset + frameSize > size)
                return false;
            if (n == 0) {
                firstRate = rate;
                firstChannels = channelCount;
            } else if (rate != firstRate || channelCount != firstChannels) {
                return false;
            }
            offset += frameSize;
        }
        return true;
    }

    // ADTS: every frame it holds, counted from the 7-byte headers.
    void scanADTS()
    {
        int64_t offset = afterID3v2();
        const int64_t size = file.size();
        // The stream's start, within 64 KiB; from there the walk goes frame
        // by frame, over damaged stretches too.
        WalkState state;
        int rate = 0;
        int channelCount = 0;
        for (const int64_t limit = offset + 64 * 1024; offset + 7 <= size && offset < limit; ++offset) {
            if (!adtsStreamAt(offset))
                continue;
            int frames = 0;
            state.offset = offset;
            state.size = adtsFrame(file.at(offset, 7), frames, rate, channelCount);
            state.frames = frames;
            break;
        }
        if (state.size == 0)
            fail("no ADTS frames");
        auto walk = std::make_unique<HeaderWalk>(file, size, rate, 7, adtsFacts);
        HeaderWalk& walker = *walk;
        packets.walkWith(std::move(walk), path.string());
        do
            packets.add(state);
        while (walker.next(state) == Step::packet);
        sampleRate = rate;
        channels = channelCount;
        length = packets.end();
    }

    // MP3: the frames between `begin` and `end` after the Info/Xing tag
    // frame, with the encoder delay and padding that a LAME tag states
    // trimmed as FFmpeg trims them.
    void scanMP3(int64_t begin, int64_t end)
    {
        const int64_t size = end;
        int64_t offset = begin;

        // Find the first frame: a header followed by another one.
        MP3Header first;
        for (const int64_t limit = offset + 64 * 1024; offset + 4 <= size && offset < limit; ++offset) {
            const uint8_t* p = file.at(offset, 4);
            if (!p)
                break;
            first = mp3Frame(p);
            if (first.size == 0)
                continue;
            const uint8_t* next = offset + first.size + 4 <= size ? file.at(offset + first.size, 4) : nullptr;
            if (next) {
                const MP3Header second = mp3Frame(next);
                if (second.size > 0 && second.sampleRate == first.sampleRate)
                    break;
            }
            if (!next && offset + first.size == size)
                break;
            first.size = 0;
        }
        if (first.size == 0)
            fail("no MP3 frames");

        int64_t statedFrames = -1;
        int64_t delay = 0;
        int64_t padding = 0;
        bool tagged = false;
        if (const uint8_t* p = file.at(offset, first.size)) {
            static const int sideInfo[2][2] = {{32, 17}, {17, 9}};
            const int at = 4 + sideInfo[first.lowSamplingFrequency][first.channels == 1];
            if (at + 8 <= first.size &&
                (std::memcmp(p + at, "Xing", 4) == 0 || std::memcmp(p + at, "Info", 4) == 0)) {
                const uint32_t flags = bigEndian32(p + at + 4);
                int cursor = at + 8;
                if ((flags & 1) && cursor + 4 <= first.size)
                    statedFrames = bigEndian32(p + cursor);
                cursor += (flags & 1) ? 4 : 0;
                cursor += (flags & 2) ? 4 : 0;
                cursor += (flags & 4) ? 100 : 0;
                cursor += (flags & 8) ? 4 : 0;
                if (cursor + 24 <= first.size &&
                    (std::memcmp(p + cursor, "LAME", 4) == 0 || std::memcmp(p + cursor, "Lavf", 4) == 0 ||
                     std::memcmp(p + cursor, "Lavc", 4) == 0)) {
                    const uint32_t both = (uint32_t(p[cursor + 21]) << 16) | (uint32_t(p[cursor + 22]) << 8) |
                                          p[cursor + 23];
                    delay = both >> 12;
                    padding = both & 0xFFF;
                    tagged = true;
                }
                offset += first.size;
            }
        }

        // The decoder's own delay, which the LAME tag's figures leave out.
        constexpr int64_t decoderDelay = 528 + 1;
        const int64_t skip = tagged ? delay + decoderDelay : 0;
        auto walk = std::make_unique<HeaderWalk>(file, size, first.sampleRate, 4, mp3Facts);
        HeaderWalk& walker = *walk;
        packets.walkWith(std::move(walk), path.string());
        // The walk starts from an empty packet just before the audio.
        WalkState state;
        state.index = -1;
        state.offset = offset;
        state.start = -skip;
        while (walker.next(state) == Step::packet)
            packets.add(state);
        if (packets.empty())
            fail("no MP3 frames");
        sampleRate = first.sampleRate;
        channels = first.channels;
        length = packets.end();
        if (tagged && statedFrames > 0)
            length = std::min(length, statedFrames * first.frames - delay - padding);
        length = std::max<int64_t>(length, 0);
    }

    void resetDecoder()
    {
        avcodec_free_context(&decoder);
        decoder = avcodec_alloc_context3(codec);
        if (!decoder)
            throw std::bad_alloc();
        if (parameters->codec_type == AVMEDIA_TYPE_AUDIO)
            avcodec_parameters_to_context(decoder, parameters);
        const int error = avcodec_open2(decoder, codec, nullptr);
        if (error < 0)
            fail("cannot open the decoder (" + errorText(error) + ")");
        nextPacket = 0;
    }

    // Compressed streams: the first packet tells the real output format (an
    // HE-AAC stream decodes to twice the rate and frames its header states).
    void settleFormat()
    {
        allocateSlots();
        if (blocks || packets.empty())
            return;
        const int32_t stated = packets.at(0).frames;
        decodePacket(0, true);
        if (decodedFrames > 0 && decodedRate > 0) {
            const int ratio = decodedFrames == 2 * stated && decodedRate == 2 * int(sampleRate) ? 2 : 1;
            if (ratio != 1) {
                packets.scale(ratio);
                length *= ratio;
            }
            sampleRate = decodedRate;
            if (decodedChannels > 0)
                channels = decodedChannels;
        }
        allocateSlots();
        resetDecoder();
    }

    void allocateSlots()
    {
        const int32_t most = blocks ? packetFrames : packets.mostFrames();
        for (auto& slot : slots) {
            slot.frames = -1;
            slot.samples.assign(static_cast<size_t>(std::max(channels, 0)),
                                std::vector<float>(static_cast<size_t>(most)));
        }
    }

    // Sends packet `index` to the decoder and puts its frames in the older
    // slot. A packet that does not decode fails the read unless its output is
    // only history for a later packet (`discardable`).
    void decodePacket(int64_t index, bool discardable)
    {
        const Packet p = packetAt(index);
        nextPacket = index + 1;
        ++decoded;
        const uint8_t* bytes = file.at(p.offset, p.size);
        if (!bytes)
            fail("the file ends inside its audio");
        int error = 0;
        int got = 0;
        // An empty packet would tell the decoder the stream has ended: its
        // frames are silence.
        if (p.size > 0) {
            error = av_new_packet(packet, p.size);
            if (error < 0)
                throw std::bad_alloc();
            std::memcpy(packet->data, bytes, static_cast<size_t>(p.size));
            packet->pts = index;
            error = avcodec_send_packet(decoder, packet);
            av_packet_unref(packet);
        }
        if (p.size > 0 && error >= 0) {
            error = avcodec_receive_frame(decoder, frame);
            got = error >= 0 ? frame->nb_samples : 0;
        }
        if (error < 0 && error != AVERROR(EAGAIN) && !discardable)
            fail("cannot decode the audio (" + errorText(error) + ")");

        Slot& slot = slots[1 - newest];
        newest = 1 - newest;
        slot.start = p.start;
        slot.frames = p.frames;
        const int32_t take = std::min<int32_t>(got, p.frames);
        const int frameChannels = got > 0 ? frame->ch_layout.nb_channels : 0;
        if (take > 0 && frameChannels == channels) {
            if (frame->format == AV_SAMPLE_FMT_FLTP) {
                for (int c = 0; c < channels; ++c)
                    std::memcpy(slot.samples[static_cast<size_t>(c)].data(), frame->extended_data[c],
                                sizeof(float) * static_cast<size_t>(take));
            } else {
                convert(slot, take);
            }
            // Integer samples are within full scale by construction; float
            // ones (float files, lossy decoders) may hold anything.
            const AVSampleFormat packed = av_get_packed_sample_fmt(static_cast<AVSampleFormat>(frame->format));
            if (packed == AV_SAMPLE_FMT_FLT || packed == AV_SAMPLE_FMT_DBL)
                for (auto& plane : slot.samples)
                    limitToFullScale(std::span(plane.data(), static_cast<size_t>(take)));
        }
        const int32_t filled = frameChannels == channels ? std::max(take, 0) : 0;
        if (filled < p.frames)
            for (auto& plane : slot.samples)
                std::fill(plane.begin() + filled, plane.begin() + p.frames, 0.0f);
        decodedFrames = got;
        decodedRate = got > 0 ? frame->sample_rate : 0;
        decodedChannels = frameChannels;
        if (got > 0)
            av_frame_unref(frame);
    }

    void convert(Slot& slot, int32_t frames)
    {
        if (!swr || swrFormat != frame->format) {
            swr_free(&swr);
            int error = swr_alloc_set_opts2(&swr, &frame->ch_layout, AV_SAMPLE_FMT_FLTP, frame->sample_rate,
                                            &frame->ch_layout, static_cast<AVSampleFormat>(frame->format),
                                            frame->sample_rate, 0, nullptr);
            if (error >= 0)
                error = swr_init(swr);
            if (error < 0)
                fail("cannot convert the samples (" + errorText(error) + ")");
            swrFormat = frame->format;
        }
        uint8_t* planes[AV_NUM_DATA_POINTERS] = {};
        std::vector<uint8_t*> many;
        uint8_t** out = planes;
        if (channels > AV_NUM_DATA_POINTERS) {
            many.resize(static_cast<size_t>(channels));
            out = many.data();
        }
        for (int c = 0; c < channels; ++c)
            out[c] = reinterpret_cast<uint8_t*>(slot.samples[static_cast<size_t>(c)].data());
        const int done = swr_convert(swr, out, frames, const_cast<const uint8_t**>(frame->extended_data), frames);
        if (done != frames)
            fail("cannot convert the samples");
    }

    int64_t nextStartAfter(int64_t frameIndex)
    {
        if (blocks)
            return length;
        const int64_t next = packets.countStartingBy(frameIndex);
        return next >= packets.size() ? length : std::min(length, packets.start(next));
    }

    const Slot* slotFor(int64_t frameIndex) const
    {
        if (slots[newest].covers(frameIndex))
            return &slots[newest];
        if (slots[1 - newest].covers(frameIndex))
            return &slots[1 - newest];
        return nullptr;
    }

    // Decodes so that a slot holds `frameIndex`, continuing the running
    // decode where that reaches it and starting afresh a few packets earlier
    // otherwise. Returns nullptr when no packet holds the frame (a gap).
    const Slot* decodeFor(int64_t frameIndex)
    {
        const int64_t target = packetFor(frameIndex);
        const int64_t first = std::max<int64_t>(0, target - preroll);
        if (nextPacket < 0 || target < nextPacket || first > nextPacket)
            resetDecoder(), nextPacket = first;
        while (nextPacket <= target)
            decodePacket(nextPacket, nextPacket < target);
        return slotFor(frameIndex);
    }

    int64_t read(PCMBuffer& buffer, int64_t frames)
    {
        if (buffer.channels() < channels)
            throw std::invalid_argument("the buffer has fewer channels than the file");
        const int64_t want = std::max<int64_t>(0, std::min({frames, buffer.capacity(), length - position}));
        int64_t done = 0;
        const int64_t from = position;
        while (done < want) {
            const Slot* slot = slotFor(position);
            if (!slot) {
                try {
                    slot = decodeFor(position);
                } catch (...) {
                    // A failed read reads nothing.
                    position = from;
                    buffer.setFrameLength(0);
                    throw;
                }
            }
            int64_t count = 0;
            if (slot) {
                const int64_t offset = position - slot->start;
                count = std::min(want - done, slot->frames - offset);
                for (int c = 0; c < channels; ++c)
                    std::memcpy(buffer.channel(c) + done, slot->samples[static_cast<size_t>(c)].data() + offset,
                                sizeof(float) * static_cast<size_t>(count));
            } else {
                // No packet covers this stretch: silence up to the next one.
                const int64_t until = nextStartAfter(position);
                count = std::max<int64_t>(1, std::min(want - done, until - position));
                for (int c = 0; c < channels; ++c)
                    std::fill_n(buffer.channel(c) + done, count, 0.0f);
            }
            done += count;
            position += count;
        }
        buffer.setFrameLength(done);
        return done;
    }
};

AudioFileReader::AudioFileReader(const std::filesystem::path& path) : impl_(std::make_unique<Impl>())
{
    impl_->open(path);
}

AudioFileReader::~AudioFileReader() = default;
AudioFileReader::AudioFileReader(AudioFileReader&&) noexcept = default;
AudioFileReader& AudioFileReader::operator=(AudioFileReader&&) noexcept = default;

double AudioFileReader::sampleRate() const noexcept { return impl_->sampleRate; }
int AudioFileReader::channels() const noexcept { return impl_->channels; }
int64_t AudioFileReader::length() const noexcept { return impl_->length; }
int64_t AudioFileReader::framePosition() const noexcept { return impl_->position; }

void AudioFileReader::setFramePosition(int64_t frame)
{
    impl_->position = std::clamp<int64_t>(frame, 0, impl_->length);
}

int64_t AudioFileReader::decodedPackets() const noexcept { return impl_->decoded; }

int64_t AudioFileReader::read(PCMBuffer& buffer, int64_t frames)
{
    return impl_->read(buffer, frames);
}

} // namespace tavrel
