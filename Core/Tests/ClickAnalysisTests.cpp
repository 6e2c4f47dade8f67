/*
 * Tests ClickRepair::analyze on real files: the plan's fingerprint, rate, channels and edits, its
 * progress reports, and the typed errors it throws on cancellation and on unsupported, missing,
 * cut-off and unreadable input. One test makes the fingerprint's own file open fail with a
 * descriptor limit while the scan runs beside it. Compressed files are checked against a scan of
 * FFmpeg's decode. A last test checks that a plan given to AudioConversion::convert gives the same
 * MP3 bytes as converting a copy already repaired with ClickRepairPlan::apply.
 */
#include "TavrelCore/ClickRepair.h"

#include "Platform/AudioFileReader.h"
#include "TavrelCore/AudioConversion.h"
#include "TavrelCore/FileError.h"
#include "TavrelCore/FileLibrary.h"

#include "Support/AACFixtures.h"
#include "Support/ClickSignals.h"
#include "Support/WavFixtures.h"

#include "Support/CutOffFixtures.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

using namespace tavrel;
using namespace tavrel::fixtures::clicks;
using Edit = ClickRepairPlan::Edit;
namespace fs = std::filesystem;

// analyze on files: the plan it makes, its errors, and the repairs it plans
// as a conversion applies them.

namespace {

// 44.1 kHz stereo float.
const fixtures::WavSpec stereoFloat{44'100, 2, fixtures::WavSampleFormat::float32, false};

TEST(ClickAnalysis, MakesAPlanTiedToTheFile)
{
    fixtures::TemporaryFolder folder;
    Signal s = silence(2, 40'000);
    // A slow 0.2-amplitude sine on both channels, a background the plan must not take for clicks.
    for (size_t i = 0; i < s[0].size(); ++i)
        s[0][i] = s[1][i] = 0.2f * static_cast<float>(std::sin(static_cast<double>(i) * 0.01));
    const Signal clean = s;
    // A two-sample click on the right channel over frames 8,191 and 8,192, and a one-sample dip on
    // the left at 30,000.
    addClick(s, 1, 8'191, 2, 0.5f);
    addClick(s, 0, 30'000, 1, -0.6f);
    const auto path = folder / "take.wav";
    fixtures::writeWav(path, stereoFloat, interleave(s));

    std::vector<double> reports;
    const ClickRepairPlan plan = ClickRepair::analyze(path, [&](double value) { reports.push_back(value); });
    EXPECT_EQ(plan.fingerprint, FileLibrary::fingerprint(path));
    EXPECT_EQ(plan.sampleRate, 44'100);
    EXPECT_EQ(plan.channels, 2);
    EXPECT_TRUE(plan.isComplete);
    // The expected edits are the interpolations over the clean signal, in frame order.
    EXPECT_EQ(plan.edits, (std::vector<Edit>{interpolated(clean, 1, 8'191, 2), interpolated(clean, 0, 30'000, 1)}))
        << describe(plan.edits);
    ASSERT_FALSE(reports.empty());
    // The last progress report is exactly 1.0 once the scan covers the file.
    EXPECT_EQ(reports.back(), 1.0);
}

TEST(ClickAnalysis, ThrowsTypedErrors)
{
    fixtures::TemporaryFolder folder;
    const auto path = folder / "take.wav";
    fixtures::writeWav(path, stereoFloat, fixtures::sine(44'100, 2, 20'000, 440));
    std::stop_source stopped;
    stopped.request_stop();
    // Stopped before the call.
    EXPECT_THROW(ClickRepair::analyze(path, nullptr, stopped.get_token()), CancellationError);
    // Cancelled while the scan and the fingerprint run.
    std::stop_source midway;
    // The first progress report requests the stop, so the cancellation arrives while the scan and
    // fingerprint are running.
    EXPECT_THROW(ClickRepair::analyze(
                     path, [&](double) { midway.request_stop(); }, midway.get_token()),
                 CancellationError);

    std::ofstream(folder / "notes.txt") << "not audio";
    try {
        ClickRepair::analyze(folder / "notes.txt", nullptr);
        FAIL();
    } catch (const ConversionError& error) {
        // A text file is refused as unsupportedFile rather than as a read failure.
        EXPECT_EQ(error, ConversionError::unsupportedFile);
    }
    EXPECT_ANY_THROW(ClickRepair::analyze(folder / "missing.wav", nullptr));
}

// The fingerprint reads the file beside the scan: when it cannot, its error is
// the analysis's, and the scan stops without going through the file. Its own
// open is made to fail by a descriptor limit just above the reader's.
TEST(ClickAnalysis, AFingerprintThatCannotBeReadIsTheErrorAndStopsTheScan)
{
    fixtures::TemporaryFolder folder;
    const auto path = folder / "long.wav";
    // 600 s at 8 kHz mono is 4,800,000 frames, long enough that the scan is still going when the
    // fingerprint fails.
    fixtures::writeWav(path, {8'000, 1, fixtures::WavSampleFormat::pcm16, false},
                       fixtures::sine(8'000, 1, 8'000 * 600, 440));
    // Opening /dev/null returns the lowest free descriptor; closing it leaves that number free
    // again.
    const int lowestFree = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(lowestFree, 0);
    ::close(lowestFree);
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    rlimit tight = saved;
    // With the soft limit at lowestFree + 1 the only descriptor number still allowed is
    // lowestFree, so one open succeeds and the next fails with EMFILE.
    tight.rlim_cur = static_cast<rlim_t>(lowestFree + 1);

    double lastReport = 0;
    std::optional<FileError> failure;
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &tight), 0);
    // Nothing may leave this block before the limit is restored, so any other exception is
    // swallowed and shows up below as a missing failure.
    try {
        ClickRepair::analyze(path, [&](double value) { lastReport = value; });
    } catch (const FileError& error) {
        failure = error;
    } catch (...) {
    }
    ::setrlimit(RLIMIT_NOFILE, &saved);
    // The limit is back before any assertion can end the test.
    ASSERT_TRUE(failure.has_value()) << "the analysis ends with a file error";
    EXPECT_EQ(failure->errnoValue(), EMFILE);
    EXPECT_EQ(failure->path(), path);
    // A report below 1.0 shows the scan did not go through the file.
    EXPECT_LT(lastReport, 1.0) << "the scan stopped";
}

// The blocks the analysis reads from a compressed file, each starting 16
// frames back, give the same plan as one pass over the decoded samples.
TEST(ClickAnalysis, ReadsCompressedFilesExactly)
{
    using fixtures::EncodedContainer;
    fixtures::TemporaryFolder folder;
    // 50,000 frames of noise at 0.01 with a 0.9 spike every 2,377 frames from 1,000, on the left
    // channel for even frames and the right for odd ones.
    auto samples = fixtures::noise(2, 50'000, 0.01f);
    for (int64_t frame = 1'000; frame < 50'000; frame += 2'377)
        samples[static_cast<size_t>(frame * 2 + frame % 2)] += 0.9f;
    for (auto container : {EncodedContainer::m4a, EncodedContainer::adts}) {
        const auto path = folder / (container == EncodedContainer::adts ? "take.aac" : "take.m4a");
        fixtures::writeEncoded(path, {44'100, 2, 256'000, container, false}, samples);
        // The reference is FFmpeg's decode, laid out per channel for the in-memory scan.
        const fixtures::DecodedAudio decoded = fixtures::decodeWithFFmpeg(path);
        Signal s = silence(2, decoded.frames());
        for (int64_t i = 0; i < decoded.frames(); ++i)
            for (size_t c = 0; c < 2; ++c)
                s[c][static_cast<size_t>(i)] = decoded.interleaved[static_cast<size_t>(i * 2) + c];
        const auto expected = scan(s);
        const ClickRepairPlan plan = ClickRepair::analyze(path, nullptr);
        // The spikes must survive encoding well enough to be found, so the comparison is not
        // between two empty lists.
        EXPECT_FALSE(expected.edits.empty());
        EXPECT_EQ(plan.edits, expected.edits) << describe(plan.edits);
    }
}

// A cut-off m4a or ADTS file: a typed error, or a plan over the frames that
// are there; never a crash or a hang.
TEST(ClickAnalysis, HandlesCutOffFiles)
{
    fixtures::TemporaryFolder folder;
    // 60,000 frames per cut-off file.
    for (const auto& c : fixtures::writeCutOffFiles(folder.path(), 60'000)) {
        SCOPED_TRACE(c.name);
        const auto& path = c.path;
        if (c.readable) {
            const ClickRepairPlan plan = ClickRepair::analyze(path, nullptr);
            // A readable cut file gives a complete plan, fingerprinted like any other file.
            EXPECT_TRUE(plan.isComplete);
            EXPECT_EQ(plan.fingerprint, FileLibrary::fingerprint(path));
        } else {
            // An unreadable cut file is a ConversionError from analyze.
            EXPECT_THROW(ClickRepair::analyze(path, nullptr), ConversionError);
        }
    }
}

// The plan the analysis makes, given to the conversion, gives the same MP3 as
// converting a copy of the input that already holds the repairs.
TEST(ClickAnalysis, PlanInConversionEqualsARepairedCopy)
{
    fixtures::TemporaryFolder folder;
    // Different sines on the two channels, then three clicks of 1, 3 and 4 samples, the 3-sample
    // one over frames 8,190 to 8,192.
    Signal s = silence(2, 30'000);
    for (size_t i = 0; i < s[0].size(); ++i) {
        s[0][i] = 0.3f * static_cast<float>(std::sin(static_cast<double>(i) * 0.05));
        s[1][i] = 0.3f * static_cast<float>(std::cos(static_cast<double>(i) * 0.03));
    }
    addClick(s, 0, 5'000, 1, 0.7f);
    addClick(s, 1, 8'190, 3, -0.6f);
    addClick(s, 0, 20'000, 4, 0.5f);
    const auto original = folder / "original.wav";
    fixtures::writeWav(original, stereoFloat, interleave(s));
    const ClickRepairPlan plan = ClickRepair::analyze(original, nullptr);
    // One edit per click.
    ASSERT_EQ(plan.count(), 3) << describe(plan.edits);

    PCMBuffer whole(2, 30'000);
    for (int c = 0; c < 2; ++c)
        std::copy(s[static_cast<size_t>(c)].begin(), s[static_cast<size_t>(c)].end(), whole.channel(c));
    whole.setFrameLength(30'000);
    // Applying the plan to one buffer holding the whole signal, starting at file frame 0, gives
    // the repaired samples written to repaired.wav.
    plan.apply(whole, 0);
    for (int c = 0; c < 2; ++c)
        std::copy_n(whole.channel(c), 30'000, s[static_cast<size_t>(c)].begin());
    const auto repaired = folder / "repaired.wav";
    fixtures::writeWav(repaired, stereoFloat, interleave(s));

    auto convert = [&](const fs::path& input, const char* name, const ClickRepairPlan* with) {
        // Each conversion writes out.mp3 in its own subfolder, so the two outputs share a name.
        const auto output = folder / name / "out.mp3";
        AudioConversion::convert(input, output, {.clickRepair = with});
        std::ifstream in(output, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string fromPlan = convert(original, "plan", &plan);
    const std::string fromCopy = convert(repaired, "copy", nullptr);
    EXPECT_FALSE(fromPlan.empty());
    // The two MP3s match byte for byte.
    EXPECT_EQ(fromPlan, fromCopy);
}

} // namespace
