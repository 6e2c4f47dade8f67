/*
 * Tests AudioFileWriter by writing clips and reading them back, both through FFmpeg's decode and
 * through AudioFileReader. The checks cover CAF and WAV files that hold every float sample bit for
 * bit and are created with mode 0600. Files must be completed by close or the destructor and
 * removed by discard, never replace an existing file, and be refused for unsupported names and
 * parameters without leaving a file. They must also be deleted when a write fails past the
 * file-size limit.
 */
#include "Platform/AudioFileReader.h"
#include "Platform/AudioFileWriter.h"
#include "TavrelCore/FileError.h"

#include "Support/AACFixtures.h"
#include "Support/CaseName.h"
#include "Support/WavFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstring>
#include <fstream>
#include <limits>
#include <random>

#include <sys/resource.h>
#include <sys/stat.h>

using namespace tavrel;
using namespace tavrel::fixtures;

namespace {

// Samples a clip may hold: beyond full scale, tiny, signed zeros.
std::vector<std::vector<float>> awkwardSamples(int channels, int64_t frames)
{
    // Fixed seed 21 and a range of ±1.5, so about a third of the samples lie beyond full scale.
    // Channel 0's first three samples are then set to negative zero, the smallest denormal and
    // 1e30, which needs at least three frames.
    std::mt19937 random(21);
    std::uniform_real_distribution<float> wide(-1.5f, 1.5f);
    std::vector<std::vector<float>> out(static_cast<size_t>(channels), std::vector<float>(static_cast<size_t>(frames)));
    for (auto& channel : out)
        for (auto& v : channel)
            v = wide(random);
    out[0][0] = -0.0f;
    out[0][1] = std::numeric_limits<float>::denorm_min();
    out[0][2] = 1e30f;
    return out;
}

struct ClipCase {
    const char* name;
    const char* file;
    int sampleRate;
    int channels;
};

class ClipWriting : public testing::TestWithParam<ClipCase> { };

TEST_P(ClipWriting, ReadsBackExactlyTheFramesWritten)
{
    const ClipCase& c = GetParam();
    TemporaryFolder folder;
    const auto path = folder / c.file;
    const int64_t frames = 20'000;
    const auto samples = awkwardSamples(c.channels, frames);
    {
        AudioFileWriter writer(path, c.sampleRate, c.channels);
        // Blocks of uneven length, an empty one among them.
        int64_t at = 0;
        // The lengths add up to 21,385, more than the 20,000 frames; min cuts the last block to
        // 20,000 − 13,193 = 6,807, and the 0 writes nothing.
        for (int64_t length : {8'192, 0, 1, 5'000, 8'192}) {
            const int64_t n = std::min(length, frames - at);
            // Each buffer holds 8,192 frames; setFrameLength marks how many of them are written.
            PCMBuffer buffer(c.channels, 8'192);
            for (int ch = 0; ch < c.channels; ++ch)
                std::copy_n(samples[ch].begin() + at, n, buffer.channel(ch));
            buffer.setFrameLength(n);
            writer.write(buffer);
            at += n;
        }
        writer.close();
        EXPECT_EQ(writer.framesWritten(), frames);
    }
    struct stat status { };
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    // Only the permission bits are compared: owner read and write, nothing for group or others.
    EXPECT_EQ(status.st_mode & 0777, 0600u);

    // The file holds every sample bit for bit, as FFmpeg's own reading shows.
    const DecodedAudio written = decodeWithFFmpeg(path);
    ASSERT_EQ(written.frames(), frames);
    // memcmp compares bits, so negative zero, which == would take for zero, and the denormal must
    // survive exactly, and 1e30 must be stored unclamped.
    for (int ch = 0; ch < c.channels; ++ch)
        for (int64_t i = 0; i < frames; ++i)
            ASSERT_EQ(std::memcmp(&written.interleaved[size_t(i * c.channels + ch)], &samples[ch][i], 4), 0)
                << "channel " << ch << " frame " << i;

    // Our reader hands them out within full scale.
    AudioFileReader reader(path);
    EXPECT_EQ(reader.sampleRate(), c.sampleRate);
    ASSERT_EQ(reader.channels(), c.channels);
    ASSERT_EQ(reader.length(), frames);
    PCMBuffer back(c.channels, frames);
    ASSERT_EQ(reader.read(back), frames);
    for (int ch = 0; ch < c.channels; ++ch)
        for (int64_t i = 0; i < frames; ++i) {
            // The reader clamps to ±1, so 1e30 comes back as 1.0 while negative zero and the
            // denormal pass through unchanged.
            const float limited = std::clamp(samples[ch][i], -1.0f, 1.0f);
            ASSERT_EQ(std::memcmp(&back.channel(ch)[i], &limited, 4), 0) << "channel " << ch << " frame " << i;
        }
}

INSTANTIATE_TEST_SUITE_P(Containers, ClipWriting,
                         testing::Values(ClipCase{"cafStereo", "preview.caf", 44'100, 2},
                                         ClipCase{"cafMono", "preview.CAF", 22'050, 1},
                                         ClipCase{"wavStereo", "preview.wav", 48'000, 2},
                                         ClipCase{"wavMono", "clip.Wav", 8'000, 1}),
                         CaseName());

TEST(AudioFileWriter, TheDestructorCompletesTheFileAndDiscardRemovesIt)
{
    TemporaryFolder folder;
    PCMBuffer buffer(2, 1'000);
    buffer.setFrameLength(1'000);
    {
        AudioFileWriter writer(folder / "kept.caf", 44'100, 2);
        // No close: the destructor alone must finish the file so its length reads as 1,000.
        writer.write(buffer);
    }
    EXPECT_EQ(AudioFileReader(folder / "kept.caf").length(), 1'000);
    {
        AudioFileWriter writer(folder / "dropped.caf", 44'100, 2);
        writer.write(buffer);
        // After discard, the destructor must not recreate or complete the file.
        writer.discard();
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "dropped.caf"));
}

TEST(AudioFileWriter, NeverReplacesAnExistingFile)
{
    TemporaryFolder folder;
    const auto path = folder / "preview.caf";
    std::ofstream(path) << "keep me";
    try {
        AudioFileWriter writer(path, 44'100, 2);
        ADD_FAILURE() << "created";
    } catch (const FileError& error) {
        EXPECT_EQ(error.code(), FileError::fileWriteFileExists);
    }
    std::ifstream in(path);
    std::string content;
    std::getline(in, content);
    EXPECT_EQ(content, "keep me");
}

TEST(AudioFileWriter, RefusesWhatItCannotCreate)
{
    TemporaryFolder folder;
    // Bad extension, no extension, zero rate and zero channels each throw AudioWriterError and
    // leave nothing in the folder.
    EXPECT_THROW(AudioFileWriter(folder / "clip.mp3", 44'100, 2), AudioWriterError);
    EXPECT_THROW(AudioFileWriter(folder / "clip", 44'100, 2), AudioWriterError);
    EXPECT_THROW(AudioFileWriter(folder / "clip.caf", 0, 2), AudioWriterError);
    EXPECT_THROW(AudioFileWriter(folder / "clip.caf", 44'100, 0), AudioWriterError);
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
    try {
        // A missing parent folder is a FileError with fileNoSuchFile rather than an
        // AudioWriterError.
        AudioFileWriter writer(folder / "missing" / "clip.caf", 44'100, 2);
        ADD_FAILURE() << "created";
    } catch (const FileError& error) {
        EXPECT_EQ(error.code(), FileError::fileNoSuchFile);
    }
}

// A write that fails half way (here: the process may not write a file that
// large) removes the file and says why.
TEST(AudioFileWriter, AFailedWriteRemovesTheFile)
{
    TemporaryFolder folder;
    const auto path = folder / "big.wav";
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    // SIGXFSZ is ignored so that passing the limit makes the write fail with EFBIG instead of
    // ending the process. The 100,000-byte limit is below even one 48,000-frame stereo buffer of
    // 4-byte samples, which is 384,000 bytes.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 100'000;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    bool threw = false;
    try {
        AudioFileWriter writer(path, 48'000, 2);
        PCMBuffer buffer(2, 48'000);
        buffer.setFrameLength(48'000);
        for (int i = 0; i < 3; ++i)
            writer.write(buffer);
        writer.close();
    } catch (const FileError& error) {
        threw = true;
        EXPECT_EQ(error.errnoValue(), EFBIG);
    }
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previous);
    EXPECT_TRUE(threw);
    EXPECT_FALSE(std::filesystem::exists(path));
}

} // namespace
