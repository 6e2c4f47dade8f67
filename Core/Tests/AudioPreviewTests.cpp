#include "TavrelCore/AudioPreview.h"

#include "TavrelCore/AudioConversion.h"
#include "TavrelCore/ClickRepair.h"
#include "TavrelCore/FileLibrary.h"
#include "TavrelCore/Platform/AudioFileReader.h"
#include "TavrelCore/Platform/FileError.h"

#include "Support/AACFixtures.h"
#include "Support/WavFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

using namespace tavrel;
using namespace tavrel::fixtures;
namespace fs = std::filesystem;

namespace {

constexpr WavSpec monoFloat{44'100, 1, WavSampleFormat::float32, false};
constexpr WavSpec stereoFloat{44'100, 2, WavSampleFormat::float32, false};

// Stretches of constant level, one after the other (mono).
std::vector<float> levels(std::initializer_list<std::pair<int64_t, float>> stretches)
{
    std::vector<float> samples;
    for (const auto& [frames, value] : stretches)
        samples.insert(samples.end(), static_cast<size_t>(frames), value);
    return samples;
}

double shaped(double ratio) { return std::pow(ratio, 0.65) * 0.9; }

TEST(Waveform, ShapesBarsAgainstTheLoudest)
{
    TemporaryFolder folder;
    struct Case {
        const char* name;
        WavSpec spec;
        std::vector<float> samples;
        int count;
        std::vector<double> bars;
    };
    const Case cases[] = {
        {"half, quarter and below the floor",
         monoFloat,
         levels({{512, 0.8f}, {512, 0.4f}, {512, -0.2f}, {512, 0.004f}}),
         4,
         {0.9, shaped(0.5), shaped(0.25), 0.03}},
        // Each bar measures only the 512 frames at the start of its stretch.
        {"window at the start of each stretch",
         monoFloat,
         levels({{512, 0.8f}, {488, 0.1f}, {512, 0.4f}, {488, 0.9f}}),
         2,
         {0.9, shaped(0.5)}},
        {"both channels count",
         stereoFloat,
         {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.0f, 0.5f, 0.0f},
         2,
         {0.9, shaped(std::sqrt(0.125 / 0.1875))}},
        {"silence", monoFloat, levels({{3'000, 0.0f}}), 5, {0.03, 0.03, 0.03, 0.03, 0.03}},
        {"below the silence threshold", monoFloat, levels({{1'024, 0.000009f}}), 2, {0.03, 0.03}},
        // Shorter than 512 frames: every bar reads from its position to the end.
        {"shorter than one window",
         monoFloat,
         levels({{50, 0.0f}, {50, 0.5f}}),
         4,
         {shaped(std::sqrt(50.0 / 100)), shaped(std::sqrt(50.0 / 75)), 0.9, 0.9}},
        {"more bars than frames",
         monoFloat,
         levels({{2, 0.0f}, {1, 0.5f}}),
         4,
         {shaped(std::sqrt(1.0 / 3)), shaped(std::sqrt(1.0 / 3)), shaped(std::sqrt(0.5)), 0.9}},
        {"count 0", monoFloat, levels({{1'000, 0.5f}}), 0, {}},
        {"count 257", monoFloat, levels({{1'000, 0.5f}}), 257, {}},
        {"no frames", monoFloat, {}, 56, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path path = folder / "input.wav";
        writeWav(path, c.spec, c.samples);
        const auto bars = AudioPreview::waveform(path, c.count);
        ASSERT_EQ(bars.size(), c.bars.size());
        for (size_t i = 0; i < bars.size(); ++i)
            EXPECT_NEAR(bars[i], c.bars[i], 1e-12) << "bar " << i;
    }
    EXPECT_NEAR(shaped(0.5), 0.5736, 1e-4);
    EXPECT_NEAR(shaped(0.25), 0.3655, 1e-4);
    EXPECT_LT(shaped(0.00534), 0.03 + 1e-4);
}

TEST(Waveform, GivesEveryBarOfALongCount)
{
    TemporaryFolder folder;
    writeWav(folder / "tone.wav", stereoFloat, sine(44'100, 2, 44'100, 440));
    const auto bars = AudioPreview::waveform(folder / "tone.wav", 256);
    ASSERT_EQ(bars.size(), 256u);
    for (double bar : bars) {
        EXPECT_GE(bar, 0.03);
        EXPECT_LE(bar, 0.9);
    }
}

TEST(Waveform, ThrowsForMissingFilesAndCancellation)
{
    TemporaryFolder folder;
    EXPECT_THROW(AudioPreview::waveform(folder / "missing.wav", 56), FileError);

    writeWav(folder / "tone.wav", monoFloat, sine(44'100, 1, 10'000, 440));
    std::stop_source source;
    source.request_stop();
    EXPECT_THROW(AudioPreview::waveform(folder / "tone.wav", 56, source.get_token()), CancellationError);
}

TEST(Duration, IsFramesOverRate)
{
    TemporaryFolder folder;
    writeWav(folder / "ten.wav", WavSpec{44'100, 1, WavSampleFormat::pcm16, false}, std::vector<float>(441'000));
    EXPECT_EQ(AudioPreview::duration(folder / "ten.wav"), 10.0);
    EXPECT_THROW(AudioPreview::duration(folder / "missing.wav"), FileError);
}

} // namespace
