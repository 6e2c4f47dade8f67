#include "Platform/AudioFileReader.h"
#include "Platform/Reader/MP4Boxes.h"

#include "Support/ByteArrays.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

using namespace tavrel;
using namespace tavrel::reader;
using namespace tavrel::fixtures;

namespace {

Bytes be(uint64_t value, int bytes) { return bigEndian(value, bytes); }

Bytes box(const char* type, const Bytes& body) { return cat({be(8 + body.size(), 4), text(type), body}); }
Bytes fullBox(const char* type, const Bytes& body) { return box(type, cat({be(0, 4), body})); }

// The parts of a small m4a: one AAC LC track at 44.1 kHz (the media's time
// scale), its sample table as given, its packets all in one stretch of the
// file right after the movie box.
struct M4a {
    std::vector<std::pair<uint32_t, uint32_t>> durations = {{3, 1024}};
    std::vector<std::array<uint32_t, 3>> chunkRuns = {{1, 3, 1}};
    std::vector<uint32_t> sizes = {100, 100, 100};
    uint32_t fixedSize = 0;
    // The packet count the size table states; the size list's length if 0.
    uint32_t statedCount = 0;
    // Where each chunk starts, in packets from the first.
    std::vector<int> chunkStarts = {0};
    bool wideOffsets = false;
    // Edits as (duration in milliseconds, media time).
    std::vector<std::pair<uint32_t, int32_t>> edits;
    bool hasFileType = true;
};

Bytes build(const M4a& m)
{
    const Bytes config = {0x12, 0x10};
    const Bytes esds =
        fullBox("esds", cat({Bytes{0x03, static_cast<uint8_t>(3 + 2 + 13 + 2 + 2)}, be(1, 2), be(0, 1),
                             Bytes{0x04, static_cast<uint8_t>(13 + 2 + 2)}, Bytes{0x40, 0x15}, be(0, 3), be(128'000, 4),
                             be(128'000, 4), Bytes{0x05, static_cast<uint8_t>(config.size())}, config}));
    const Bytes mp4a =
        box("mp4a", cat({be(0, 6), be(1, 2), be(0, 8), be(2, 2), be(16, 2), be(0, 4), be(44'100u << 16, 4), esds}));
    Bytes stts = be(m.durations.size(), 4);
    uint64_t mediaDuration = 0;
    for (const auto& [count, delta] : m.durations) {
        stts = cat({stts, be(count, 4), be(delta, 4)});
        mediaDuration += uint64_t(count) * delta;
    }
    Bytes stsc = be(m.chunkRuns.size(), 4);
    for (const auto& run : m.chunkRuns)
        stsc = cat({stsc, be(run[0], 4), be(run[1], 4), be(run[2], 4)});
    Bytes stsz = cat({be(m.fixedSize, 4), be(m.statedCount ? m.statedCount : m.sizes.size(), 4)});
    if (m.fixedSize == 0)
        for (uint32_t size : m.sizes)
            stsz = cat({stsz, be(size, 4)});

    // The movie box's size does not depend on the offsets' values: build it
    // once to learn where the packets start, then with the real offsets.
    auto movie = [&](uint64_t mediaStart) {
        std::vector<uint64_t> offsets;
        for (int first : m.chunkStarts) {
            uint64_t at = mediaStart;
            for (int k = 0; k < first; ++k)
                at += m.fixedSize ? m.fixedSize : m.sizes[static_cast<size_t>(k)];
            offsets.push_back(at);
        }
        Bytes stco = be(offsets.size(), 4);
        for (uint64_t offset : offsets)
            stco = cat({stco, be(offset, m.wideOffsets ? 8 : 4)});
        const Bytes stbl =
            box("stbl", cat({fullBox("stsd", cat({be(1, 4), mp4a})), fullBox("stts", stts), fullBox("stsc", stsc),
                             fullBox("stsz", stsz), fullBox(m.wideOffsets ? "co64" : "stco", stco)}));
        const Bytes mdia =
            box("mdia", cat({fullBox("mdhd", cat({be(0, 8), be(44'100, 4), be(mediaDuration, 4), be(0, 4)})),
                             fullBox("hdlr", cat({be(0, 4), text("soun"), be(0, 12), Bytes{0}})), box("minf", stbl)}));
        Bytes edts;
        if (!m.edits.empty()) {
            Bytes elst = be(m.edits.size(), 4);
            for (const auto& [duration, mediaTime] : m.edits)
                elst = cat({elst, be(duration, 4), be(uint32_t(mediaTime), 4), be(0x00010000, 4)});
            edts = box("edts", fullBox("elst", elst));
        }
        const Bytes mvhd = fullBox("mvhd", cat({be(0, 8), be(1'000, 4), be(0, 4), Bytes(80, 0)}));
        return box("moov", cat({mvhd, box("trak", cat({edts, mdia}))}));
    };
    const Bytes ftyp = m.hasFileType ? box("ftyp", cat({text("M4A "), be(0, 4), text("M4A isom")})) : Bytes{};
    const uint64_t mediaStart = ftyp.size() + movie(0).size() + 8;
    uint64_t mediaBytes = 0;
    for (size_t k = 0; k < m.sizes.size(); ++k)
        mediaBytes += m.fixedSize ? m.fixedSize : std::min<uint32_t>(m.sizes[k], 1'000);
    return cat({ftyp, movie(mediaStart), box("mdat", Bytes(mediaBytes, 0x21))});
}

} // namespace

TEST(MP4Boxes, ReadsABoxOnlyWithinItsLimit)
{
    struct {
        const char* name;
        Bytes bytes;
        int64_t limit;
        bool read;
        int64_t payload;
        int64_t end;
    } cases[] = {
        {"an ordinary box", cat({be(12, 4), text("free"), be(0, 4)}), 12, true, 8, 12},
        {"size 0 runs to the limit", cat({be(0, 4), text("mdat"), be(0, 8)}), 16, true, 8, 16},
        {"a 64-bit size", cat({be(1, 4), text("mdat"), be(20, 8), be(0, 4)}), 20, true, 16, 20},
        {"beyond its limit", cat({be(13, 4), text("free"), be(0, 4)}), 12, false, 0, 0},
        {"smaller than its header", cat({be(4, 4), text("free"), be(0, 4)}), 12, false, 0, 0},
        {"64-bit size smaller than its header", cat({be(1, 4), text("mdat"), be(12, 8)}), 16, false, 0, 0},
        {"a header cut short", cat({be(12, 4), text("fr")}), 12, false, 0, 0},
        {"a 64-bit size cut short", cat({be(1, 4), text("mdat"), be(0, 3)}), 16, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ByteSource file(c.bytes);
        Box found;
        ASSERT_EQ(readBox(file, 0, c.limit, found), c.read);
        if (c.read) {
            EXPECT_EQ(found.payload, c.payload);
            EXPECT_EQ(found.end, c.end);
        }
    }
}

TEST(MP4Boxes, ReadsTheSamplingFrequencyOfAnAudioSpecificConfig)
{
    struct {
        const char* name;
        std::vector<uint8_t> config;
        int rate;
    } cases[] = {
        {"AAC LC 44.1 kHz", {0x12, 0x10}, 44'100},
        {"AAC LC 48 kHz", {0x11, 0x90}, 48'000},
        {"HE-AAC 24 kHz core", {0x2B, 0x10}, 24'000},
        {"explicit 37,800 Hz", {0x17, 0x80, 0x49, 0xD4, 0x00}, 37'800},
        {"escaped object type, 88.2 kHz", {0xF8, 0x02, 0x00}, 88'200},
        {"reserved index 13", {0x16, 0x80}, 0},
        {"cut short", {0x12}, 0},
        {"explicit rate cut short", {0x17, 0x80, 0x49}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(configuredRate(c.config), c.rate);
    }
}

// The sample table is checked against itself and against the file: what an
// encoder writes (in any of the layouts the format allows) reads; a table
// that contradicts itself leaves the file to FFmpeg; a packet of
// implausible size is refused.
TEST(MP4Boxes, ReadsTheSoundTracksSampleTable)
{
    enum class Outcome { read, leftToFFmpeg, refused };
    auto with = [](auto change) {
        M4a m;
        change(m);
        return m;
    };
    struct {
        const char* name;
        M4a m4a;
        Outcome outcome;
        int64_t packets;
        int64_t length;
    } cases[] = {
        {"three packets in one chunk", M4a{}, Outcome::read, 3, 3 * 1024},
        {"a chunk for every packet", with([](M4a& m) {
             m.chunkRuns = {{1, 1, 1}}, m.chunkStarts = {0, 1, 2};
         }),
         Outcome::read, 3, 3 * 1024},
        {"chunk runs of two sizes", with([](M4a& m) {
             m.chunkRuns = {{1, 2, 1}, {2, 1, 1}}, m.chunkStarts = {0, 2};
         }),
         Outcome::read, 3, 3 * 1024},
        {"an empty chunk is passed over", with([](M4a& m) {
             m.chunkRuns = {{1, 0, 1}, {2, 3, 1}}, m.chunkStarts = {0, 0};
         }),
         Outcome::read, 3, 3 * 1024},
        {"one size for every packet", with([](M4a& m) { m.fixedSize = 100; }), Outcome::read, 3, 3 * 1024},
        {"64-bit chunk offsets", with([](M4a& m) { m.wideOffsets = true; }), Outcome::read, 3, 3 * 1024},
        {"durations in two runs", with([](M4a& m) {
             m.durations = {{1, 1024}, {2, 1024}};
         }),
         Outcome::read, 3, 3 * 1024},
        // The edit skips 1,024 frames of priming and states 40 ms.
        {"an edit after the priming", with([](M4a& m) {
             m.edits = {{40, 1024}};
         }),
         Outcome::read, 3, 1'764},
        {"an edit beyond the packets", with([](M4a& m) {
             m.edits = {{1'000, 1024}};
         }),
         Outcome::read, 3, 2 * 1024},
        {"a packet beyond the end of the file", with([](M4a& m) {
             m.sizes = {100, 100, 5'000};
         }),
         Outcome::read, 2, 2 * 1024},
        {"a size table longer than its box", with([](M4a& m) { m.statedCount = 50; }), Outcome::leftToFFmpeg, 0, 0},
        {"chunk runs that do not start at the first chunk", with([](M4a& m) {
             m.chunkRuns = {{2, 3, 1}};
         }),
         Outcome::leftToFFmpeg, 0, 0},
        {"chunk runs out of order", with([](M4a& m) {
             m.chunkRuns = {{1, 1, 1}, {1, 2, 1}};
         }),
         Outcome::leftToFFmpeg, 0, 0},
        {"a second sample description", with([](M4a& m) {
             m.chunkRuns = {{1, 3, 2}};
         }),
         Outcome::leftToFFmpeg, 0, 0},
        {"durations for fewer packets than there are", with([](M4a& m) {
             m.durations = {{2, 1024}};
         }),
         Outcome::leftToFFmpeg, 0, 0},
        {"two edits", with([](M4a& m) {
             m.edits = {{20, 1024}, {20, 2048}};
         }),
         Outcome::leftToFFmpeg, 0, 0},
        {"no file type", with([](M4a& m) { m.hasFileType = false; }), Outcome::leftToFFmpeg, 0, 0},
        {"a packet of 5 MiB", with([](M4a& m) {
             m.sizes = {100, 5u << 20, 100};
         }),
         Outcome::refused, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ByteSource file(build(c.m4a));
        PacketIndex packets;
        if (c.outcome == Outcome::refused) {
            EXPECT_THROW(readMP4(file, packets, "test"), AudioReaderError);
            continue;
        }
        const std::optional<MP4Track> track = readMP4(file, packets, "test");
        ASSERT_EQ(track.has_value(), c.outcome == Outcome::read);
        EXPECT_EQ(packets.size(), c.packets);
        if (!track)
            continue;
        EXPECT_EQ(track->codec, MP4Track::Codec::aac);
        EXPECT_EQ(track->sampleRate, 44'100);
        EXPECT_EQ(track->channels, 2);
        EXPECT_EQ(track->extradata, (std::vector<uint8_t>{0x12, 0x10}));
        EXPECT_EQ(track->length, c.length);
        // Every packet lies where the table puts it, one after the other.
        for (int64_t k = 1; k < packets.size(); ++k)
            EXPECT_EQ(packets.at(k).offset, packets.at(k - 1).offset + packets.at(k - 1).size);
    }
}
