#include "Platform/AudioFileReader.h"
#include "Platform/Reader/PacketIndex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

using namespace tavrel;
using namespace tavrel::reader;

namespace {

// Packets of the given frame counts, back to back in time and in the file
// (10 bytes each), found one step at a time like a walk over headers; the
// walk can be cut short to stand for a file that changed since it was opened.
class CountedWalk final : public PacketWalk {
public:
    CountedWalk(std::vector<int32_t> frames, int spacing) : frames_(std::move(frames)), spacing_(spacing) { }

    Step next(WalkState& state) override
    {
        ++steps;
        if (state.index + 1 >= static_cast<int64_t>(frames_.size()) || state.index + 1 >= endsAt)
            return Step::end;
        ++state.index;
        state.start += state.frames;
        state.offset += state.size;
        state.size = 10;
        state.frames = frames_[static_cast<size_t>(state.index)];
        return Step::packet;
    }

    int spacing() const override { return spacing_; }

    int64_t steps = 0;
    int64_t endsAt = INT64_MAX;

private:
    std::vector<int32_t> frames_;
    int spacing_;
};

// The index of those packets, and the walk behind it.
CountedWalk& indexOf(PacketIndex& index, const std::vector<int32_t>& frames, int spacing)
{
    auto walk = std::make_unique<CountedWalk>(frames, spacing);
    CountedWalk& walker = *walk;
    index.walkWith(std::move(walk), "test");
    WalkState state;
    state.index = -1;
    while (walker.next(state) == Step::packet)
        index.add(state);
    walker.steps = 0;
    return walker;
}

std::vector<int64_t> startsOf(const std::vector<int32_t>& frames)
{
    std::vector<int64_t> starts;
    int64_t at = 0;
    for (int32_t n : frames) {
        starts.push_back(at);
        at += n;
    }
    return starts;
}

} // namespace

// Whatever the spacing of the packets, every packet's place and the packet
// that holds any frame are found, in any order of asking.
TEST(PacketIndex, FindsEveryPacketAndThePacketOfEveryFrame)
{
    std::vector<int32_t> uneven;
    for (int k = 0; k < 50; ++k)
        uneven.push_back(k % 7 == 3 ? 2048 : 1024);
    struct {
        const char* name;
        std::vector<int32_t> frames;
        int spacing;
    } cases[] = {
        {"evenly spaced", std::vector<int32_t>(50, 1024), 8},
        {"unevenly spaced", uneven, 8},
        {"fewer packets than the spacing", {1152, 1152, 576}, 512},
    };
    std::mt19937 random(3);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PacketIndex index;
        indexOf(index, c.frames, c.spacing);
        const std::vector<int64_t> starts = startsOf(c.frames);
        ASSERT_EQ(index.size(), static_cast<int64_t>(c.frames.size()));
        EXPECT_EQ(index.end(), starts.back() + c.frames.back());
        for (int i = 0; i < 200; ++i) {
            const auto k = static_cast<int64_t>(random() % c.frames.size());
            const Packet packet = index.at(k);
            EXPECT_EQ(packet.start, starts[size_t(k)]) << k;
            EXPECT_EQ(packet.frames, c.frames[size_t(k)]) << k;
            EXPECT_EQ(packet.offset, 10 * k) << k;
            EXPECT_EQ(index.start(k), starts[size_t(k)]) << k;
            const int64_t frame = static_cast<int64_t>(random() % uint64_t(index.end()));
            const auto expected = std::upper_bound(starts.begin(), starts.end(), frame) - starts.begin();
            EXPECT_EQ(index.countStartingBy(frame), expected) << frame;
        }
        EXPECT_EQ(index.countStartingBy(-1), 0);
        EXPECT_EQ(index.countStartingBy(index.end() + 5), index.size());
    }
}

// No record per packet: a read in order costs one step of the walk per
// packet, and a jump costs at most the walk from the nearest remembered
// packet before it.
TEST(PacketIndex, WalksOneStepPerPacketInOrderAndLittleAfterAJump)
{
    PacketIndex index;
    std::vector<int32_t> frames;
    for (int k = 0; k < 100; ++k)
        frames.push_back(k % 5 == 0 ? 2048 : 1024);
    CountedWalk& walk = indexOf(index, frames, 16);
    for (int64_t k = 0; k < 100; ++k)
        index.at(k);
    EXPECT_LE(walk.steps, 100);
    for (int64_t k : {90, 5, 63, 64, 31}) {
        walk.steps = 0;
        index.at(k);
        EXPECT_LE(walk.steps, 16) << k;
    }
}

// A stream that decodes to twice the rate its headers state (HE-AAC).
TEST(PacketIndex, ScalesEveryPlaceByTheDecodedRate)
{
    PacketIndex index;
    indexOf(index, {1024, 1024, 2048, 1024}, 2);
    index.scale(2);
    EXPECT_EQ(index.at(3).start, 2 * 4096);
    EXPECT_EQ(index.at(2).frames, 4096);
    EXPECT_EQ(index.mostFrames(), 4096);
    EXPECT_EQ(index.countStartingBy(2 * 2048), 3);
}

TEST(PacketIndex, RefusesAFileThatChangedSinceItWasOpened)
{
    PacketIndex index;
    CountedWalk& walk = indexOf(index, std::vector<int32_t>(40, 1152), 8);
    walk.endsAt = 20;
    EXPECT_THROW(index.at(30), AudioReaderError);
}

// The list FFmpeg's demuxer gave: starts kept only once they stop being
// evenly spaced, a jump straight to any packet.
TEST(StoredPackets, GivesEveryPacketItWasGiven)
{
    struct {
        const char* name;
        std::vector<int64_t> starts;
    } cases[] = {
        {"evenly spaced", {-1024, 0, 1024, 2048, 3072}},
        {"spaced otherwise from the third", {0, 1024, 2048, 4096, 5120}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StoredPackets stored;
        for (size_t k = 0; k < c.starts.size(); ++k)
            stored.add(int64_t(100 * k), 50 + int32_t(k), c.starts[k], 1024);
        for (int64_t k : {4, 0, 2, 3, 1}) {
            WalkState state;
            ASSERT_TRUE(stored.jump(state, k));
            EXPECT_EQ(state.offset, 100 * k);
            EXPECT_EQ(state.size, 50 + k);
            EXPECT_EQ(state.start, c.starts[size_t(k)]);
            EXPECT_EQ(state.frames, k + 1 < 5 ? c.starts[size_t(k) + 1] - c.starts[size_t(k)] : 1024);
        }
        WalkState past;
        EXPECT_FALSE(stored.jump(past, 5));
        WalkState last;
        last.index = 4;
        EXPECT_EQ(stored.next(last), Step::end);
    }
}
