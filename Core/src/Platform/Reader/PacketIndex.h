#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tavrel::reader {

// One compressed packet: its bytes in the file and its place on the timeline.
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
    // At the rate the stream states, before any scaling.
    int64_t start = 0;
    int32_t size = 0;
    int32_t frames = 0;

    // m4a: where the packet stands in the sample table. Its start and
    // duration in media time; its chunk (counted from 0), its place in the
    // chunk and the chunk's packet count; the sample-to-chunk entry of the
    // chunk, the time-to-sample entry of the packet and the packets of that
    // entry after this one.
    int64_t time = 0;
    uint32_t delta = 0;
    uint32_t chunk = 0;
    uint32_t inChunk = 0;
    uint32_t perChunk = 0;
    uint32_t chunkRun = 0;
    uint32_t durationRun = 0;
    uint32_t durationLeft = 0;
};

// How a walk's step ended.
enum class Step {
    // Moved to the next packet.
    packet,
    // No packet follows.
    end,
    // The next packet's bytes are not all in the file.
    cut,
    // The next packet is implausibly large.
    oversized,
    // The index cannot be read, or contradicts itself.
    broken,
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
    // `name` names the file in errors.
    void walkWith(std::unique_ptr<PacketWalk> walk, std::string name);

    bool empty() const { return count_ == 0; }
    int64_t size() const { return count_; }

    // Appends the packet at `state`, whose start is above the last one's.
    void add(const WalkState& state);

    // Where the last packet ends, before any scaling.
    int64_t end() const { return end_; }

    int64_t start(int64_t k);
    Packet at(int64_t k);
    int32_t mostFrames() const { return most_ * ratio_; }

    // The number of packets that start at or before `frame`.
    int64_t countStartingBy(int64_t frame);

    // Every start and length times `ratio` (a stream that decodes to a
    // multiple of the rate its header states).
    void scale(int ratio) { ratio_ *= ratio; }

private:
    const WalkState& seek(int64_t k);
    // Throws AudioReaderError when the walk no longer goes the way it went
    // when the file was opened.
    void step(WalkState& state);

    std::unique_ptr<PacketWalk> walk_;
    std::string name_;
    int spacing_ = 512;
    // The states of packets 0, spacing, 2 spacing...
    std::vector<WalkState> marks_;
    // The packet asked for last; none yet.
    WalkState cursor_{-1};
    int64_t count_ = 0;
    int64_t nextMark_ = 0;
    int64_t first_ = 0;
    int64_t step_ = 0;
    bool even_ = true;
    int64_t end_ = 0;
    int32_t most_ = 0;
    int ratio_ = 1;
};

// The packets FFmpeg's demuxer listed, kept in memory (12 bytes a packet):
// only files with an unusual edit list or sound description come this way.
class StoredPackets final : public PacketWalk {
public:
    // Appends a packet whose first frame is at `start` (above the last one's)
    // and that decodes to `frames` frames.
    void add(int64_t offset, int32_t size, int64_t start, int32_t frames);
    void reserve(size_t count);

    Step next(WalkState& state) override { return jump(state, state.index + 1) ? Step::packet : Step::end; }
    bool jump(WalkState& state, int64_t k) override;

private:
    int64_t start(int64_t k) const { return starts_.empty() ? first_ + k * step_ : starts_[static_cast<size_t>(k)]; }

    std::vector<int64_t> offsets_;
    std::vector<int32_t> sizes_;
    // Empty while the packets are evenly spaced.
    std::vector<int64_t> starts_;
    int64_t first_ = 0;
    int64_t step_ = 0;
    int32_t lastFrames_ = 0;
};

} // namespace tavrel::reader
