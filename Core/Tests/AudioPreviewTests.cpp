/*
 * Exercises the preview operations on files the fixtures write: waveform bars, duration, and short
 * clips from writeClip. Each test writes its input into a TemporaryFolder and calls AudioPreview.
 * Bars are checked against heights worked out from the samples written. Clips are decoded with
 * FFmpeg and compared sample for sample with the source. Error tests check both the typed
 * exception and that no output file is left behind, and one test ties writeClip to a
 * ClickRepairPlan from ClickRepair::analyze so a clip holds the repaired samples.
 */
#include "TavrelCore/AudioPreview.h"

#include "Platform/AudioFileReader.h"
#include "Platform/AudioFileWriter.h"
#include "TavrelCore/AudioConversion.h"
#include "TavrelCore/ClickRepair.h"
#include "TavrelCore/FileError.h"
#include "TavrelCore/FileLibrary.h"

#include "Support/AACFixtures.h"
#include "Support/WavFixtures.h"

#include "Support/CaseName.h"
#include "Support/CutOffFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace tavrel;
using namespace tavrel::fixtures;
namespace fs = std::filesystem;

namespace {

// 44.1 kHz 32-bit float layouts; float samples let the expected bar heights be worked out from the
// exact values written.
constexpr WavSpec monoFloat{44'100, 1, WavSampleFormat::float32, false};
constexpr WavSpec stereoFloat{44'100, 2, WavSampleFormat::float32, false};

// Stretches of constant level, one after the other (mono).
std::vector<float> levels(std::initializer_list<std::pair<int64_t, float>> stretches)
{
    // Each pair appends `frames` copies of `value`, so {{512, 0.8f}, {512, 0.4f}} gives 1,024
    // samples, the first half at 0.8.
    std::vector<float> samples;
    for (const auto& [frames, value] : stretches)
        samples.insert(samples.end(), static_cast<size_t>(frames), value);
    return samples;
}

// Expected height of a bar whose level is `ratio` of the loudest bar's: the ratio raised to 0.65,
// times 0.9, so the loudest bar is 0.9 and half its level gives about 0.5736.
double shaped(double ratio) { return std::pow(ratio, 0.65) * 0.9; }

TEST(Waveform, ShapesBarsAgainstTheLoudest)
{
    TemporaryFolder folder;
    // One waveform request: the samples written, the bar count asked for and the heights expected
    // back, in order.
    struct Case {
        const char* name;
        WavSpec params;
        std::vector<float> samples;
        int count;
        std::vector<double> bars;
    };
    // In the first case 0.8 is the loudest level and gives 0.9; 0.4 and the magnitude of -0.2 give
    // ratios 0.5 and 0.25, and 0.004 gives 0.005, whose shaped height is under 0.03, so that bar
    // sits on the 0.03 floor. The stereo case shows levels are root mean squares over both
    // channels: bar 0 reads all eight samples, six of them 0.5, mean square 0.1875; bar 1 reads
    // the last four, two of them 0.5, mean square 0.125.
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
        // Each case rewrites input.wav before reading it.
        const fs::path path = folder / "input.wav";
        writeWav(path, c.params, c.samples);
        // Bar i starts at frame i * frames / count, rounded down, and reads up to 512 frames from
        // there. With 3 frames and 4 bars the starts are 0, 0, 1 and 2, so the first two bars read
        // all three frames (one of them 0.5, mean square 1/3) and the last reads only the 0.5.
        // With 100 frames and 4 bars the starts are 0, 25, 50 and 75.
        const auto bars = AudioPreview::waveform(path, c.count);
        // A count of 0 or 257, or a file with no frames, gives no bars rather than an error; the
        // size check catches any bar produced there.
        ASSERT_EQ(bars.size(), c.bars.size());
        for (size_t i = 0; i < bars.size(); ++i)
            EXPECT_NEAR(bars[i], c.bars[i], 1e-12) << "bar " << i;
    }
    // Pins the shaping curve to plain numbers, so a change to its exponent or scale fails here
    // even if the expected heights above change with it.
    EXPECT_NEAR(shaped(0.5), 0.5736, 1e-4);
    EXPECT_NEAR(shaped(0.25), 0.3655, 1e-4);
    // A ratio of 0.00534 still shapes to no more than the floor, so the 0.005 ratio of the first
    // case lands on 0.03.
    EXPECT_LT(shaped(0.00534), 0.03 + 1e-4);
}

TEST(Waveform, GivesEveryBarOfALongCount)
{
    TemporaryFolder folder;
    writeWav(folder / "tone.wav", stereoFloat, sine(44'100, 2, 44'100, 440));
    // One second of a stereo 440 Hz tone is 44,100 frames, far more than 256 bars need; 256 is
    // accepted where 257 gives nothing.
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
    // A missing input is a FileError, not an empty result.
    EXPECT_THROW(AudioPreview::waveform(folder / "missing.wav", 56), FileError);

    writeWav(folder / "tone.wav", monoFloat, sine(44'100, 1, 10'000, 440));
    std::stop_source source;
    // 10,000 frames is a short file, yet a token stopped before the call still ends waveform with
    // CancellationError.
    source.request_stop();
    EXPECT_THROW(AudioPreview::waveform(folder / "tone.wav", 56, source.get_token()), CancellationError);
}

TEST(Duration, IsFramesOverRate)
{
    TemporaryFolder folder;
    // 441,000 silent 16-bit frames at 44,100 Hz are exactly 10.0 seconds, so the comparison is
    // exact rather than near.
    writeWav(folder / "ten.wav", WavSpec{44'100, 1, WavSampleFormat::pcm16, false}, std::vector<float>(441'000));
    EXPECT_EQ(AudioPreview::duration(folder / "ten.wav"), 10.0);
    EXPECT_THROW(AudioPreview::duration(folder / "missing.wav"), FileError);
}

// --- writeClip -------------------------------------------------------------------

constexpr int clipRate = 8'000;
// 8 kHz stereo float keeps a 60-second source small while the frame arithmetic stays whole: one
// second is 8,000 frames.
constexpr WavSpec clipSpec{clipRate, 2, WavSampleFormat::float32, false};

// A stereo float WAV of `seconds` whose every sample is distinct, so a clip
// read back shows exactly which frames it holds.
std::vector<float> rampSamples(int64_t frames)
{
    // Two floats per frame, left then right.
    std::vector<float> samples(static_cast<size_t>(frames * 2));
    for (int64_t i = 0; i < frames; ++i) {
        // The left channel rises to 9,999/20,000 and repeats every 10,000 frames, the right falls
        // and repeats every 7,000, so a frame's pair only repeats every 70,000 frames and a clip
        // shifted by fewer frames than that compares unequal.
        samples[static_cast<size_t>(2 * i)] = static_cast<float>(i % 10'000) / 20'000.0f;
        samples[static_cast<size_t>(2 * i + 1)] = -static_cast<float>(i % 7'000) / 20'000.0f;
    }
    return samples;
}

std::string contentOf(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    // Reads the whole file as bytes, to show a file was left as it was.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

ClickRepairPlan planFor(const fs::path& input, bool complete)
{
    // A plan for `input` at the clip rate and two channels with one edit, a single 0.0 sample at
    // frame 100 on channel 0; `complete` sets whether the plan counts as complete, which writeClip
    // checks along with the fingerprint.
    return ClickRepairPlan{FileLibrary::fingerprint(input), clipRate, 2, {{100, 0, {0.0f}}}, complete};
}

TEST(WriteClip, HoldsExactlyTheFramesAskedFor)
{
    TemporaryFolder folder;
    const auto input = folder / "sixty.wav";
    // 60 s at 8 kHz is 480,000 frames.
    const auto source = rampSamples(60 * clipRate);
    writeWav(input, clipSpec, source);
    // firstFrame and frames are the source frames the clip must hold. Start and length both round
    // down to whole frames: 1.00001 s is 8,000.08 frames and gives 8,000, and 0.00099 s is 7.92
    // frames and gives 7. A clip from 58 s asking for 12 s holds only the 16,000 frames left, and
    // the last case starts at frame 479,999 and holds that one frame. 30 s is the longest length
    // accepted and -0.0 counts as a start of 0.
    struct {
        const char* name;
        const char* output;
        double seconds;
        double start;
        int64_t firstFrame;
        int64_t frames;
    } cases[] = {
        {"12 s from 3 s", "a.caf", 12, 3, 3 * clipRate, 12 * clipRate},
        {"the longest clip", "b.caf", 30, 0, 0, 30 * clipRate},
        {"as WAV", "c.wav", 1.5, 10.25, 82'000, 12'000},
        {"fractions of a frame", "d.caf", 0.00099, 1.00001, 8'000, 7},
        {"from -0", "e.caf", 0.5, -0.0, 0, 4'000},
        {"ends with the source", "f.caf", 12, 58, 58 * clipRate, 2 * clipRate},
        {"the last frame", "g.caf", 1, 60.0 - 1.0 / clipRate, 60 * clipRate - 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto output = folder / c.output;
        // A null plan writes the samples as read; the .caf and .wav outputs must both decode to
        // the same source frames.
        AudioPreview::writeClip(input, output, c.seconds, c.start, nullptr);
        const DecodedAudio clip = decodeWithFFmpeg(output);
        EXPECT_EQ(clip.sampleRate, clipRate);
        EXPECT_EQ(clip.channels, 2);
        ASSERT_EQ(clip.frames(), c.frames);
        // The expected samples are the source's interleaved floats from firstFrame on, two per
        // frame.
        const std::vector<float> expected(source.begin() + c.firstFrame * 2,
                                          source.begin() + (c.firstFrame + c.frames) * 2);
        EXPECT_TRUE(clip.interleaved == expected);
        // The clip is readable and writable by its owner only, with no group or other permission
        // bits.
        EXPECT_EQ((fs::status(output).permissions() & fs::perms::all), fs::perms::owner_read | fs::perms::owner_write);
    }
}

TEST(WriteClip, RefusesBadRequestsBeforeWritingAnything)
{
    TemporaryFolder folder;
    const auto input = folder / "sixty.wav";
    writeWav(input, clipSpec, rampSamples(60 * clipRate));
    // Same file and fingerprint, but not complete.
    const ClickRepairPlan incomplete = planFor(input, false);
    ClickRepairPlan otherFile = planFor(input, true);
    // A complete plan whose fingerprint, 64 copies of 'a', is not the input's.
    otherFile.fingerprint = std::string(64, 'a');
    const double nan = std::nan("");
    // HUGE_VAL is positive infinity for double.
    const double inf = HUGE_VAL;
    // Every request below must give ConversionError::unreadableAudio and no file: lengths above 30
    // s, at or below 0 or not finite; starts below 0, at or past the 60 s end, or not finite; and
    // plans that are incomplete or made for another file.
    struct {
        const char* name;
        double seconds;
        double start;
        const ClickRepairPlan* plan;
    } cases[] = {
        {"30.001 s", 30.001, 0, nullptr},        {"0 s", 0, 0, nullptr},
        {"negative length", -1, 0, nullptr},     {"length not a number", nan, 0, nullptr},
        {"infinite length", inf, 0, nullptr},    {"start -1", 1, -1, nullptr},
        {"start at the end", 1, 60, nullptr},    {"start beyond the end", 1, 61, nullptr},
        {"start not a number", 1, nan, nullptr}, {"start infinite", 1, inf, nullptr},
        {"incomplete plan", 1, 0, &incomplete},  {"plan of another file", 1, 0, &otherFile},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto output = folder / "clip.caf";
        try {
            AudioPreview::writeClip(input, output, c.seconds, c.start, c.plan);
            // Reached only if writeClip returned, which counts as a failure.
            FAIL() << "no error";
        } catch (const ConversionError& error) {
            EXPECT_EQ(error, ConversionError::unreadableAudio);
        }
        // Each refusal comes before the output file is created.
        EXPECT_FALSE(fs::exists(output));
    }
}

TEST(WriteClip, NeverReplacesOrLeavesAFile)
{
    TemporaryFolder folder;
    const auto input = folder / "sixty.wav";
    writeWav(input, clipSpec, rampSamples(60 * clipRate));

    const auto existing = folder / "existing.caf";
    // A file already at the output path: writeClip must fail with fileWriteFileExists and leave
    // its bytes as they were.
    std::ofstream(existing) << "an earlier clip";
    try {
        AudioPreview::writeClip(input, existing, 1, 0, nullptr);
        FAIL() << "no error";
    } catch (const FileError& error) {
        EXPECT_EQ(error.code(), FileError::fileWriteFileExists);
    }
    EXPECT_EQ(contentOf(existing), "an earlier clip");

    // An .mp3 output name is an AudioWriterError and leaves no file.
    EXPECT_THROW(AudioPreview::writeClip(input, folder / "clip.mp3", 1, 0, nullptr), AudioWriterError);
    EXPECT_FALSE(fs::exists(folder / "clip.mp3"));

    std::stop_source stopped;
    stopped.request_stop();
    // A token already stopped, passed after the plan, ends the call with CancellationError and no
    // clip.
    EXPECT_THROW(AudioPreview::writeClip(input, folder / "clip.caf", 1, 0, nullptr, stopped.get_token()),
                 CancellationError);
    EXPECT_FALSE(fs::exists(folder / "clip.caf"));

    // A missing input is a FileError and leaves no clip either.
    EXPECT_THROW(AudioPreview::writeClip(folder / "missing.wav", folder / "clip.caf", 1, 0, nullptr), FileError);
    EXPECT_FALSE(fs::exists(folder / "clip.caf"));
}

// The clip holds the interpolated samples at the click's frames, on the
// click's channel only, exactly as the conversion repairs them.
TEST(WriteClip, HoldsRepairedSamplesOnTheClicksChannelOnly)
{
    TemporaryFolder folder;
    const auto input = folder / "take.wav";
    // 4 s is 32,000 frames.
    auto source = rampSamples(4 * clipRate);
    // One-sample click on the right channel at frame 12,000 (1.5 s), and one
    // that straddles the clip's 8,192-frame read blocks.
    source[2 * 12'000 + 1] += 0.6f;
    // The two adjacent left-channel bumps at 12,191 and 12,192 form one two-sample click starting
    // at 12,191; the clip below starts at frame 4,000 (0.5 s), so 12,191 is its frame 8,191, the
    // last of its first 8,192-frame block, and 12,192 the first of the next.
    source[2 * (4'000 + 8'191)] += 0.5f;
    source[2 * (4'000 + 8'192)] += 0.5f;
    writeWav(input, clipSpec, source);
    // The plan comes from analyzing the whole file, so its edits carry file frame numbers, not
    // clip frame numbers.
    const ClickRepairPlan plan = ClickRepair::analyze(input, nullptr);
    ASSERT_TRUE(plan.isComplete);
    ASSERT_EQ(plan.count(), 2);
    EXPECT_EQ(plan.edits[0].frame, 12'000);
    EXPECT_EQ(plan.edits[0].channel, 1);
    EXPECT_EQ(plan.edits[1].frame, 12'191);
    EXPECT_EQ(plan.edits[1].channel, 0);

    const auto output = folder / "repaired.caf";
    // 2 s from 0.5 s covers source frames 4,000 to 19,999, 16,000 frames.
    AudioPreview::writeClip(input, output, 2, 0.5, &plan);
    const DecodedAudio clip = decodeWithFFmpeg(output);
    ASSERT_EQ(clip.frames(), 2 * clipRate);
    std::vector<float> expected(source.begin() + 2 * 4'000, source.begin() + 2 * 20'000);
    // Each edit's k-th sample goes to clip frame edit.frame - 4,000 + k on the edit's channel, at
    // interleaved index frame * 2 + channel.
    for (const auto& edit : plan.edits)
        for (size_t k = 0; k < edit.samples.size(); ++k)
            expected[static_cast<size_t>((edit.frame - 4'000 + static_cast<int64_t>(k)) * 2 + edit.channel)] =
                edit.samples[k];
    EXPECT_TRUE(clip.interleaved == expected);
    // Clip frame 8,000 is source frame 12,000: the right sample there was repaired and the left
    // one kept as it was.
    EXPECT_NE(clip.interleaved[2 * 8'000 + 1], source[2 * 12'000 + 1]);
    EXPECT_EQ(clip.interleaved[2 * 8'000], source[2 * 12'000]);

    // Without the plan the clicks stay.
    AudioPreview::writeClip(input, folder / "unchanged.caf", 2, 0.5, nullptr);
    EXPECT_TRUE(decodeWithFFmpeg(folder / "unchanged.caf").interleaved ==
                std::vector<float>(source.begin() + 2 * 4'000, source.begin() + 2 * 20'000));
}

// A clip from the middle of a compressed file holds exactly the samples a
// full decode has there.
TEST(WriteClip, CutsCompressedFilesAtTheExactFrame)
{
    TemporaryFolder folder;
    // 3 s of stereo noise at 0.3.
    const auto samples = noise(2, 3 * 44'100, 0.3f);
    for (auto container : {EncodedContainer::m4a, EncodedContainer::adts}) {
        SCOPED_TRACE(container == EncodedContainer::m4a ? "m4a" : "adts");
        const auto input = folder / (container == EncodedContainer::adts ? "take.aac" : "take.m4a");
        writeEncoded(input, {44'100, 2, 128'000, container, false}, samples);
        // The reference is FFmpeg's decode of the encoded file, not the noise written, since
        // encoding changes the samples.
        const DecodedAudio source = decodeWithFFmpeg(input);
        const auto output = folder / "clip.caf";
        AudioPreview::writeClip(input, output, 0.5, 1.2345, nullptr);
        const DecodedAudio clip = decodeWithFFmpeg(output);
        // 1.2345 s is 54,441.45 frames at 44.1 kHz, so the clip starts at frame 54,441 and holds
        // 0.5 s, 22,050 frames.
        const int64_t first = static_cast<int64_t>(1.2345 * 44'100);
        ASSERT_EQ(clip.frames(), 22'050);
        EXPECT_TRUE(clip.interleaved == std::vector<float>(source.interleaved.begin() + first * 2,
                                                           source.interleaved.begin() + (first + 22'050) * 2));
        // Removed so the next container's clip does not meet the file-exists error.
        fs::remove(output);
    }
}

// A cut-off m4a or ADTS file gives a typed error or fewer frames, never a
// crash or a hang, in every preview operation.
TEST(AudioPreview, HandlesCutOffFiles)
{
    TemporaryFolder folder;
    // 88,200 frames per cut-off file; each case states whether its file can be read at all.
    for (const auto& c : writeCutOffFiles(folder.path(), 88'200)) {
        SCOPED_TRACE(c.name);
        const auto& path = c.path;
        const auto clip = folder / "clip.caf";
        if (!c.readable) {
            // An unreadable cut file fails both waveform and writeClip with AudioReaderError, and
            // writeClip leaves nothing.
            EXPECT_THROW(AudioPreview::waveform(path, 56), AudioReaderError);
            EXPECT_THROW(AudioPreview::writeClip(path, clip, 2, 0, nullptr), AudioReaderError);
            EXPECT_FALSE(fs::exists(clip));
            continue;
        }
        // A readable cut file reports a duration between 0.5 s and 1.9 s and still gives all 56
        // bars.
        const double seconds = AudioPreview::duration(path);
        EXPECT_GT(seconds, 0.5);
        EXPECT_LT(seconds, 1.9);
        EXPECT_EQ(AudioPreview::waveform(path, 56).size(), 56u);
        AudioPreview::writeClip(path, clip, 2, 0, nullptr);
        // A 2 s clip from 0 holds exactly as many frames as AudioFileReader reports for the file,
        // so the clip ends where the readable audio ends.
        EXPECT_EQ(decodeWithFFmpeg(clip).frames(), AudioFileReader(path).length());
        fs::remove(clip);
    }
}

// One instance per value in hostileSamples, named by CaseName.
class PreviewHostileSample : public ::testing::TestWithParam<HostileSample> { };

// A float file holding a value no audio should gives finite bars and a clip
// of finite samples within full scale, wherever the value sits.
TEST_P(PreviewHostileSample, GivesFiniteBarsAndClips)
{
    TemporaryFolder folder;
    const WavSpec wav{8'000, 2, WavSampleFormat::float32, false};
    for (auto where : {SamplePosition::first, SamplePosition::middle, SamplePosition::last}) {
        SCOPED_TRACE(int(where));
        // The hostile value goes in the first, middle or last sample of 3 s of 8 kHz stereo float.
        const auto input = writeHostileWav(folder / "in.wav", wav, 3 * 8'000, GetParam().value, where);
        const auto bars = AudioPreview::waveform(input, 56);
        ASSERT_EQ(bars.size(), 56u);
        for (double bar : bars) {
            EXPECT_GE(bar, 0.03);
            EXPECT_LE(bar, 0.9);
        }
        const auto clip = folder / "clip.caf";
        AudioPreview::writeClip(input, clip, 3, 0, nullptr);
        const DecodedAudio decoded = decodeWithFFmpeg(clip);
        EXPECT_EQ(decoded.frames(), 3 * 8'000);
        // Every decoded clip sample must be finite and within -1 to 1, whatever the hostile value
        // was.
        EXPECT_TRUE(std::all_of(decoded.interleaved.begin(), decoded.interleaved.end(),
                                [](float v) { return std::isfinite(v) && std::fabs(v) <= 1.0f; }));
        fs::remove(clip);
    }
}

INSTANTIATE_TEST_SUITE_P(Values, PreviewHostileSample, ::testing::ValuesIn(hostileSamples), CaseName());

} // namespace
