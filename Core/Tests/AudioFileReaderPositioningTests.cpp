#include "Platform/AudioFileReader.h"

#include "Support/AACFixtures.h"
#include "Support/CaseName.h"
#include "Support/ReadBack.h"
#include "Support/WavFixtures.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>

// Positioning: a read after a jump gives exactly the samples a sequential
// read gives there, in every container and sample-table layout.

using namespace tavrel;
using namespace tavrel::fixtures;

namespace {

constexpr int rate = 44'100;

// Reads up to `frames` at `position` and checks them against `sequential`
// (a sequential read of the whole file), bit for bit.
void expectSameAt(AudioFileReader& reader, const std::vector<float>& sequential, int64_t position, int64_t frames)
{
    SCOPED_TRACE(testing::Message() << "position " << position);
    const int channels = reader.channels();
    const int64_t length = static_cast<int64_t>(sequential.size()) / channels;
    reader.setFramePosition(position);
    ASSERT_EQ(reader.framePosition(), position);
    PCMBuffer buffer(channels, frames);
    const int64_t n = reader.read(buffer);
    ASSERT_EQ(n, std::min(frames, length - position));
    EXPECT_EQ(reader.framePosition(), position + n);
    for (int64_t i = 0; i < n; ++i)
        for (int ch = 0; ch < channels; ++ch)
            ASSERT_EQ(buffer.channel(ch)[i], sequential[static_cast<size_t>((position + i) * channels + ch)])
                << "frame " << position + i << " channel " << ch;
}

// Frames around the packets where the reader's index keeps its places to
// walk on from (every 512th or 1,024th packet) and a few anywhere.
std::vector<int64_t> jumpTargets(int64_t length)
{
    std::vector<int64_t> positions = {0,     1,     1'023,      1'024,      1'025,       1'151,          1'152,
                                      4'095, 4'096, length / 2, length - 1, length - 17, length - 1'024, 0};
    for (const int64_t packet : {511, 512, 513, 1'023, 1'024, 1'025})
        for (const int64_t frames : {1'024, 1'152})
            for (const int64_t near : {packet * frames - 1'024, packet * frames, packet * frames + 1})
                if (near >= 0 && near < length)
                    positions.push_back(near);
    std::mt19937 random(11);
    for (int i = 0; i < 40; ++i)
        positions.push_back(static_cast<int64_t>(random() % static_cast<uint64_t>(length)));
    return positions;
}

struct SeekCase {
    const char* name;
    EncodedContainer container; // ignored for WAV
    bool wav;
    int seconds = 3;
    // The stream twice with zeros between: the reader walks over the damage
    // as its scan at open did.
    bool spliced = false;
};

class Positioning : public testing::TestWithParam<SeekCase> {
protected:
    void SetUp() override
    {
        const SeekCase& c = GetParam();
        if (!c.wav && (c.container == EncodedContainer::mp3 || c.container == EncodedContainer::wavMp3) &&
            !canWriteMP3())
            GTEST_SKIP() << "no MP3 encoder in libavcodec";
        // Tones and a little noise, different on each channel.
        auto samples = sine(rate, 2, c.seconds * rate, 330.0, 0.4f, 220.0);
        const auto hiss = noise(2, c.seconds * rate, 0.05f, 5);
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] += hiss[i];
        path = folder / "take";
        if (c.wav)
            writeWav(path, WavSpec{rate, 2, WavSampleFormat::pcm24}, samples);
        else
            writeEncoded(path, EncodedSpec{rate, 2, 96'000, c.container}, samples);
        if (c.spliced) {
            std::string bytes;
            {
                std::ifstream in(path, std::ios::binary);
                bytes.assign(std::istreambuf_iterator<char>(in), {});
            }
            std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes << std::string(3'000, '\0') << bytes;
        }
        AudioFileReader reader(path);
        sequential = readAll(reader, 4'096);
        sequentialCost = reader.decodedPackets();
        length = reader.length();
        ASSERT_EQ(static_cast<int64_t>(sequential.size()), 2 * length);
    }

    void expectSameAt(AudioFileReader& reader, int64_t position, int64_t frames)
    {
        ::expectSameAt(reader, sequential, position, frames);
    }

    TemporaryFolder folder;
    std::filesystem::path path;
    std::vector<float> sequential;
    int64_t sequentialCost = 0;
    int64_t length = 0;
};

TEST_P(Positioning, GivesTheSamplesASequentialReadGives)
{
    AudioFileReader reader(path);
    for (int64_t position : jumpTargets(length))
        expectSameAt(reader, position, 700);

    reader.setFramePosition(length + 5);
    EXPECT_EQ(reader.framePosition(), length);
    PCMBuffer buffer(2, 10);
    EXPECT_EQ(reader.read(buffer), 0);
    reader.setFramePosition(-3);
    EXPECT_EQ(reader.framePosition(), 0);
}

// The click analysis reads overlapping blocks: 16 frames before each block
// and 20 after. Moving back over the overlap decodes nothing again.
TEST_P(Positioning, SmallMovesBackDecodeNothingAgain)
{
    AudioFileReader reader(path);
    const int64_t before = reader.decodedPackets();
    for (int64_t start = 0; start < length; start += 8'192) {
        const int64_t from = std::max<int64_t>(start - 16, 0);
        expectSameAt(reader, from, 8'228);
    }
    EXPECT_EQ(reader.decodedPackets() - before, sequentialCost - before);
}

INSTANTIATE_TEST_SUITE_P(Formats, Positioning,
                         testing::Values(SeekCase{"wav", EncodedContainer::m4a, true},
                                         SeekCase{"alac", EncodedContainer::m4aLossless, false},
                                         SeekCase{"mov", EncodedContainer::mov, false},
                                         SeekCase{"m4a", EncodedContainer::m4a, false},
                                         SeekCase{"adts", EncodedContainer::adts, false},
                                         SeekCase{"mp3", EncodedContainer::mp3, false},
                                         // Past the index's first places to walk on from.
                                         SeekCase{"m4aLong", EncodedContainer::m4a, false, 30},
                                         SeekCase{"adtsLong", EncodedContainer::adts, false, 30},
                                         SeekCase{"mp3Long", EncodedContainer::mp3, false, 30},
                                         SeekCase{"adtsSpliced", EncodedContainer::adts, false, 3, true},
                                         SeekCase{"mp3Spliced", EncodedContainer::mp3, false, 3, true},
                                         SeekCase{"imaAdpcmWav", EncodedContainer::wavImaAdpcm, false},
                                         SeekCase{"msAdpcmWav", EncodedContainer::wavMsAdpcm, false},
                                         SeekCase{"aLawWav", EncodedContainer::wavALaw, false},
                                         SeekCase{"muLawWav", EncodedContainer::wavMuLaw, false},
                                         SeekCase{"mp3Wav", EncodedContainer::wavMp3, false}),
                         CaseName());

// The same AAC packets under other sample-table layouts read as the file
// FFmpeg's muxer wrote, sequentially and after jumps.
struct LayoutCase {
    const char* name;
    M4aLayout layout;
};

class M4aTableLayout : public testing::TestWithParam<LayoutCase> {
protected:
    // 30 s: more packets than one remembered stretch of the index, and
    // tables larger than the windows it reads them through.
    static void SetUpTestSuite()
    {
        folder = new TemporaryFolder;
        original = new std::filesystem::path(*folder / "original.m4a");
        writeEncoded(*original, EncodedSpec{rate, 2, 96'000, EncodedContainer::m4a},
                     sine(rate, 2, 30 * rate, 330.0, 0.4f, 220.0));
        AudioFileReader reader(*original);
        length = reader.length();
        sequential = new std::vector<float>(readAll(reader, 4'096));
    }

    static void TearDownTestSuite()
    {
        delete sequential;
        delete original;
        delete folder;
    }

    static inline TemporaryFolder* folder = nullptr;
    static inline std::filesystem::path* original = nullptr;
    static inline std::vector<float>* sequential = nullptr;
    static inline int64_t length = 0;
};

TEST_P(M4aTableLayout, ReadsAsTheOriginal)
{
    const auto path = *folder / (std::string(GetParam().name) + ".m4a");
    rewriteM4a(*original, path, GetParam().layout);
    AudioFileReader reader(path);
    ASSERT_EQ(reader.length(), length);
    const auto read = readAll(reader, 4'096);
    ASSERT_EQ(read.size(), sequential->size());
    for (size_t i = 0; i < read.size(); ++i)
        ASSERT_EQ(read[i], (*sequential)[i]) << "sample " << i;
    for (int64_t position : jumpTargets(length))
        expectSameAt(reader, *sequential, position, 700);
}

// Packets whose starts are not evenly spaced are found by walking the table,
// not by a division.
TEST_F(M4aTableLayout, UnevenStartsPositionExactly)
{
    const auto path = *folder / "uneven.m4a";
    rewriteM4a(*original, path, M4aLayout{{4, 9}, 0, false, false, 97});
    AudioFileReader reader(path);
    const auto read = readAll(reader, 4'096);
    ASSERT_EQ(static_cast<int64_t>(read.size()), reader.length() * 2);
    for (int64_t position : jumpTargets(reader.length()))
        expectSameAt(reader, read, position, 700);
}

INSTANTIATE_TEST_SUITE_P(Layouts, M4aTableLayout,
                         testing::Values(
                             // A chunk offset for every packet: the offsets outgrow their window.
                             LayoutCase{"chunkPerPacket", M4aLayout{{1}, 0, false, false}},
                             // A chunk run for every chunk, chunks apart: the runs outgrow theirs.
                             LayoutCase{"mixedChunksApart", M4aLayout{{1, 7, 3, 20}, 13, false, false}},
                             LayoutCase{"oneSizeForAll", M4aLayout{{5}, 0, true, false}},
                             LayoutCase{"wideOffsets", M4aLayout{{3, 1}, 5, false, true}}),
                         CaseName());

} // namespace
