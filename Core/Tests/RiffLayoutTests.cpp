#include "Platform/Reader/RiffLayout.h"

#include "Support/ByteArrays.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using namespace tavrel::reader;
using namespace tavrel::fixtures;

namespace {

Bytes le(uint32_t value) { return littleEndian(value); }

// A chunk that states `stated` bytes and holds `body`.
Bytes chunk(const char* id, uint32_t stated, const Bytes& body) { return cat({text(id), le(stated), body}); }
Bytes chunk(const char* id, const Bytes& body) { return chunk(id, uint32_t(body.size()), body); }

// 16-bit mono PCM at `rate` Hz.
Bytes format(uint32_t rate)
{
    return chunk("fmt ", cat({Bytes{1, 0, 1, 0}, le(rate), le(rate * 2), Bytes{2, 0, 16, 0}}));
}

Bytes riff(const Bytes& chunks) { return cat({text("RIFF"), le(uint32_t(4 + chunks.size())), text("WAVE"), chunks}); }

struct Expected {
    bool wave;
    int64_t dataOffset;
    int64_t dataBytes;
    bool noSampleRate;
    // (offset, value) of every patch, in the order the walk makes them.
    std::vector<std::pair<int64_t, uint32_t>> patches;
};

} // namespace

// What the demuxer is shown: a size that runs beyond the file (or beyond the
// list that holds it) runs to that end, and nothing else changes.
TEST(RiffLayout, BoundsEveryChunkByWhatHoldsIt)
{
    const Bytes samples(64, 0x10);
    const uint32_t huge = 1'800'000'000;
    // RIFF header 12, format chunk 24, data chunk 8 + 64: the LIST at 108.
    const Bytes hugeList =
        riff(cat({format(8'000), chunk("data", samples),
                  chunk("LIST", huge, cat({text("INFO"), chunk("INAM", huge - 12, text("take"))}))}));
    Bytes lyingRiff = riff(cat({format(8'000), chunk("data", samples)}));
    lyingRiff[4] = 0xFF;
    lyingRiff[7] = 0x7F;
    struct {
        const char* name;
        Bytes bytes;
        Expected expected;
    } cases[] = {
        {"an honest file", riff(cat({format(44'100), chunk("data", samples)})), {true, 44, 64, false, {}}},
        {"a LIST and its tag stating 1.8 GB", hugeList, {true, 44, 64, false, {{112, 16}, {124, 4}}}},
        {"a RIFF size beyond the file", lyingRiff, {true, 44, 64, false, {{4, 100}}}},
        {"data stated beyond the file",
         riff(cat({format(8'000), chunk("data", 1'000, samples)})),
         {true, 44, 64, false, {{40, 64}}}},
        // An unfinished stream: its data runs to the end, whatever follows.
        {"data of size 0",
         riff(cat({format(8'000), chunk("data", 0, samples), chunk("LIST", huge, {})})),
         {true, 44, 64 + 8, false, {}}},
        // An odd chunk is followed by a pad byte.
        {"an odd chunk before the data",
         riff(cat({format(8'000), chunk("junk", text("abc")), Bytes{0}, chunk("data", samples)})),
         {true, 56, 64, false, {}}},
        {"a sample rate of 0", riff(cat({format(0), chunk("data", samples)})), {true, 44, 64, true, {{24, 1}}}},
        {"not RIFF/WAVE", cat({text("RIFX"), le(4), text("WAVE")}), {false, -1, 0, false, {}}},
        {"no data chunk", riff(format(8'000)), {true, -1, 0, false, {}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ByteSource file(c.bytes);
        const RiffLayout layout = readRiffLayout(file);
        EXPECT_EQ(layout.wave, c.expected.wave);
        EXPECT_EQ(layout.dataOffset, c.expected.dataOffset);
        EXPECT_EQ(layout.dataBytes, c.expected.dataBytes);
        EXPECT_EQ(layout.noSampleRate, c.expected.noSampleRate);
        std::vector<std::pair<int64_t, uint32_t>> patches;
        for (const Patch& patch : layout.patches)
            patches.emplace_back(patch.offset, patch.value);
        EXPECT_EQ(patches, c.expected.patches);
    }
}
