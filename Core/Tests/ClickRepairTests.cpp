/*
 * Tests the click detector and ClickRepairPlan. Detection runs on in-memory signals through the
 * scan helper; block overlap, the edit limit, progress and cancellation are checked in
 * ClickRepair::detail::scan. The scan running beside the fingerprint is checked in
 * scanBesideFingerprint, and the last tests check where apply writes in a buffer. Signals are
 * built per channel with silence, sine, ramp and addClick, and each expected edit is either
 * literal zeros on silence or an interpolation over the clean signal. The scan tests give
 * detail::scan a read callback that fills a PCMBuffer and returns the frames it wrote, so they can
 * cut a file short, count reads or stop partway.
 */
#include "TavrelCore/ClickRepair.h"

#include "Platform/AudioFileReader.h"
#include "TavrelCore/AudioConversion.h"
#include "TavrelCore/AudioFileErrors.h"
#include "TavrelCore/FileError.h"
#include "TavrelCore/FileLibrary.h"

#include "Support/AACFixtures.h"
#include "Support/ClickSignals.h"
#include "Support/WavFixtures.h"

#include "Support/CaseName.h"
#include "Support/CutOffFixtures.h"
#include "Support/Polling.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <fstream>
#include <future>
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

namespace {

// Quiet NaN for the cases that put a non-finite value in the history, at the jump or after it.
constexpr float nan = std::numeric_limits<float>::quiet_NaN();

// One detection case: a signal, one vector per channel, and the exact edits expected, in order.
struct DetectionCase {
    const char* name;
    Signal signal;
    std::vector<Edit> expected;
};

// Names the case in gtest output by its name instead of its bytes.
void PrintTo(const DetectionCase& c, std::ostream* out) { *out << c.name; }

std::vector<DetectionCase> detectionCases()
{
    std::vector<DetectionCase> cases;
    // Signals are copied into the case, so each block below can keep its own local signal.
    auto add = [&](const char* name, Signal signal, std::vector<Edit> expected) {
        cases.push_back({name, std::move(signal), std::move(expected)});
    };

    {
        Signal s = silence(1, 1'000);
        s[0][100] = 0.5f;
        // A single 0.5 sample on silence is replaced by 0.0, its interpolation between zero
        // neighbours.
        add("SpikeOnSilence", s, {{100, 0, {0.0f}}});
    }
    {
        Signal s = silence(1, 1'000);
        addClick(s, 0, 100, 2, 0.5f);
        add("TwoSampleSpike", s, {{100, 0, {0.0f, 0.0f}}});
    }
    {
        Signal s = silence(1, 1'000);
        addClick(s, 0, 100, 5, 0.5f);
        // Two to four samples count as a click; a run of five does not.
        add("FiveSampleSpikeIsNoClick", s, {});
    }
    {
        Signal s = silence(1, 1'000);
        for (size_t i = 100; i < 1'000; ++i)
            s[0][i] = 0.5f;
        // A jump that never comes back is not a click.
        add("StepThatStaysUp", s, {});
    }
    {
        Signal s = silence(1, 1'000);
        s[0][100] = 0.12f;
        s[0][300] = 0.13f;
        // A jump of 0.12 from silence is not enough; 0.13 is reported.
        add("JumpOfExactlyThresholdIsNoClick", s, {{300, 0, {0.0f}}});
    }
    {
        const Signal clean = sine(4'000, 440, 0.5f);
        Signal s = clean;
        addClick(s, 0, 1'000, 1, 0.6f);
        add("SpikeOnSine", s, {interpolated(clean, 0, 1'000, 1)});
    }
    for (int length : {2, 3, 4}) {
        const Signal clean = ramp(2'000, 0.001f);
        Signal s = clean;
        addClick(s, 0, 500, length, 0.5f);
        addClick(s, 0, 1'500, length, -0.4f);
        static const char* names[] = {"", "", "TwoSampleClicksBothWays", "ThreeSampleClicksBothWays",
                                      "FourSampleClicksBothWays"};
        // Clicks of 2, 3 and 4 samples, upward at 500 and downward at 1,500, on a shallow ramp,
        // each expected as the ramp's interpolation over the click.
        add(names[length], s, {interpolated(clean, 0, 500, length), interpolated(clean, 0, 1'500, length)});
    }
    {
        // The run of faulty samples may wander as long as each stands out.
        Signal s = silence(1, 1'000);
        s[0][200] = 0.4f;
        s[0][201] = 0.45f;
        s[0][202] = 0.42f;
        // The three samples differ from each other but each stands well above silence, so they
        // form one three-sample edit.
        add("UnevenThreeSampleClick", s, {{200, 0, {0.0f, 0.0f, 0.0f}}});
    }
    {
        Signal s = silence(2, 1'000);
        s[1][100] = 0.5f;
        add("RightChannelOnly", s, {{100, 1, {0.0f}}});
    }
    {
        Signal s = silence(1, 1'000);
        s[0][100] = 0.5f;
        s[0][110] = 0.5f;
        // Two spikes ten frames apart lie in each other's surrounding windows, so neither is
        // reported; twenty frames apart both are.
        add("SpikesTenFramesApartHideEachOther", s, {});
    }
    {
        Signal s = silence(1, 1'000);
        s[0][100] = 0.5f;
        s[0][120] = 0.5f;
        add("SpikesTwentyFramesApart", s, {{100, 0, {0.0f}}, {120, 0, {0.0f}}});
    }
    {
        Signal s = silence(2, 1'000);
        s[0][110] = 0.5f;
        s[1][100] = 0.5f;
        s[1][300] = 0.5f;
        s[0][300] = 0.5f;
        // Channels are examined separately: the left spike at 110 is not hidden by the right one
        // at 100. Edits come sorted by frame, then by channel.
        add("SpikesOnDifferentChannels", s, {{100, 1, {0.0f}}, {110, 0, {0.0f}}, {300, 0, {0.0f}}, {300, 1, {0.0f}}});
    }
    {
        // A two-sample click whose second sample would, on its own, pass as
        // a click with the first as its history: the hold-off keeps the
        // edits from overlapping.
        Signal s = silence(1, 1'000);
        s[0][100] = 0.5f;
        s[0][101] = 10.0f;
        // One two-sample edit at 100 covers both samples, and nothing is reported at 101.
        add("HoldOffAfterRepair", s, {{100, 0, {0.0f, 0.0f}}});
    }
    {
        Signal s = silence(1, 1'000);
        s[0][15] = 0.5f;
        s[0][980] = 0.5f;
        // Frame 15 comes before the first frame examined and 980 after the last: a spike needs 16
        // frames before it and 20 after it.
        add("SpikesInFirst16AndLast20Frames", s, {});
    }
    {
        Signal s = silence(1, 1'000);
        s[0][16] = 0.5f;
        s[0][979] = 0.5f;
        // 16 and 979 are the first and last frames examined in a 1,000-frame file, the last being
        // frames - 21.
        add("FirstAndLastFramesExamined", s, {{16, 0, {0.0f}}, {979, 0, {0.0f}}});
    }
    {
        Signal s = silence(1, 36);
        s[0][16] = 0.5f;
        // In 36 frames the last examinable frame would be 15, before the first at 16, so nothing
        // is examined; with 37 frames, frame 16 is both first and last.
        add("FileOf36Frames", s, {});
    }
    {
        Signal s = silence(1, 37);
        s[0][16] = 0.5f;
        add("FileOf37Frames", s, {{16, 0, {0.0f}}});
    }
    {
        // One of the 15 differences before the jump reaches a twelfth of it.
        Signal s = silence(1, 1'000);
        s[0][95] = 0.05f;
        s[0][100] = 12.0f * 0.05f;
        s[0][295] = 0.05f;
        s[0][300] = std::nextafter(12.0f * 0.05f, 1.0f);
        // At 100 the earlier difference of 0.05 is exactly a twelfth of the 0.6 jump and hides it;
        // at 300 the jump is one float step larger, so 0.05 falls under a twelfth and the spike is
        // reported.
        add("SlopeBeforeAtOneTwelfth", s, {{300, 0, {0.0f}}});
    }
    {
        // The slope windows: 16 samples before the jump, and the 17 samples
        // from the first good one after the click. A step just inside
        // either window hides the spike; just outside it does not.
        Signal s = silence(1, 1'000);
        s[0][284] = 0.1f;
        s[0][300] = 0.6f;
        s[0][483] = 0.1f;
        s[0][500] = 0.6f;
        s[0][717] = 0.1f;
        s[0][700] = 0.6f;
        s[0][918] = 0.1f;
        s[0][900] = 0.6f;
        // The 0.1 bump 16 frames before the 300 spike hides it, 17 frames before the 500 spike
        // does not; 17 frames after the 700 spike hides it, 18 frames after the 900 spike does
        // not.
        add("SlopeWindowBounds", s, {{500, 0, {0.0f}}, {900, 0, {0.0f}}});
    }
    {
        // The second faulty sample swings across the straight line.
        Signal s = silence(1, 1'000);
        s[0][300] = 0.5f;
        s[0][301] = -0.3f;
        s[0][302] = 0.4f;
        s[0][303] = 0.3f;
        // Samples of 0.5, -0.3, 0.4 and 0.3 swing across the line between the good neighbours, so
        // no edit.
        add("SwingAcrossTheLineIsNoClick", s, {});
    }
    // slope is the per-frame change, shift the change in level across the spike, and repaired says
    // whether the spike is still expected as an edit.
    struct LevelShift {
        const char* name;
        float slope;
        float shift;
        bool repaired;
    };
    // The level after a spike must lie within max(2 * slope * (1 + 1), 0.015)
    // of the level before it.
    for (const LevelShift& c : {LevelShift{"LevelShiftWithinFloorTolerance", 0.0f, 0.0145f, true},
                                LevelShift{"LevelShiftBeyondFloorTolerance", 0.0f, 0.0155f, false},
                                LevelShift{"LevelShiftWithinSlopeTolerance", 0.008f, 0.031f, true},
                                LevelShift{"LevelShiftBeyondSlopeTolerance", 0.008f, 0.033f, false}}) {
        Signal clean = silence(1, 200);
        for (int64_t i = 0; i < 200; ++i)
            clean[0][static_cast<size_t>(i)] =
                c.slope * static_cast<float>(i - 100) + (i > 100 ? c.shift - 2 * c.slope : 0.0f);
        Signal s = clean;
        addClick(s, 0, 100, 1, 0.5f);
        add(c.name, s, c.repaired ? std::vector<Edit>{interpolated(clean, 0, 100, 1)} : std::vector<Edit>{});
    }
    {
        Signal s = sine(4'000, 1'000, 0.5f);
        addClick(s, 0, 1'003, 1, 0.3f);
        // A 0.3 spike on a fast-moving 0.5 sine is not reported.
        add("SpikeOnBusySignal", s, {});
    }
    {
        // A steep onset of a loud tone: a jump in, but no return.
        Signal s = silence(1, 2'000);
        for (int64_t i = 500; i < 2'000; ++i)
            s[0][static_cast<size_t>(i)] =
                0.8f *
                static_cast<float>(std::cos(2 * std::numbers::pi * 3'000 * static_cast<double>(i - 500) / 44'100));
        // A 3 kHz tone at 0.8 starting at frame 500 jumps out of silence but never returns, so it
        // is no click.
        add("SteepGenuineTransient", s, {});
    }
    {
        Signal s = silence(1, 1'000);
        s[0][90] = nan;
        s[0][100] = 0.5f;
        // A NaN ten frames before the spike does not stop it being found.
        add("NaNInHistoryIgnored", s, {{100, 0, {0.0f}}});
    }
    {
        Signal s = silence(1, 1'000);
        s[0][100] = nan;
        s[0][300] = 0.5f;
        s[0][301] = nan;
        s[0][500] = 0.5f;
        s[0][510] = nan;
        // A lone NaN at 100 is not repaired, a NaN right after the 300 spike stops that spike
        // being reported, and a NaN ten frames after the 500 spike does not.
        add("NaNAtOrAfterTheJump", s, {{500, 0, {0.0f}}});
    }
    {
        Signal s = silence(1, 1'000);
        s[0][100] = std::numeric_limits<float>::infinity();
        s[0][300] = 0.5f;
        s[0][301] = -std::numeric_limits<float>::infinity();
        // Infinite samples, alone or just after a spike, give no edits.
        add("InfinitySamples", s, {});
    }
    return cases;
}

class ClickDetection : public testing::TestWithParam<DetectionCase> { };

TEST_P(ClickDetection, GivesExactEdits)
{
    const auto& c = GetParam();
    // The scan must end complete for every case, since none comes near the edit limit.
    const auto result = scan(c.signal);
    EXPECT_TRUE(result.isComplete);
    EXPECT_EQ(result.edits, c.expected) << "found " << describe(result.edits);
}

// CaseName names each instance after its case.
INSTANTIATE_TEST_SUITE_P(Signals, ClickDetection, testing::ValuesIn(detectionCases()), CaseName());

TEST(ClickScan, FindsClicksAcrossBlockBoundariesOnce)
{
    // Every click lies in or next to the overlap two neighbouring reads share.
    for (int64_t frame : {271, 272, 8'175, 8'176, 8'190, 8'191, 8'192, 8'211, 16'383, 16'384}) {
        SCOPED_TRACE(frame);
        Signal s = silence(2, 30'000);
        addClick(s, 1, frame, 2, 0.5f);
        const auto result = scan(s);
        // The click must appear exactly once, not again from the read that overlaps it; 8,176 is
        // 16 frames before the 8,192 boundary.
        EXPECT_EQ(result.edits, (std::vector<Edit>{{frame, 1, {0.0f, 0.0f}}})) << describe(result.edits);
    }
}

TEST(ClickScan, StopsAtTheEditLimit)
{
    struct {
        const char* name;
        int clicks;
        size_t edits;
        bool complete;
    } cases[] = {
        {"255 clicks", 255, 255, true},
        {"256 clicks, the last at the end", 256, 256, false},
        {"300 clicks", 300, 256, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clicks 40 frames apart from frame 100, with 100 silent frames after the last.
        Signal s = silence(1, 100 + 40 * c.clicks + 100);
        for (int i = 0; i < c.clicks; ++i)
            s[0][static_cast<size_t>(100 + 40 * i)] = 0.5f;
        std::vector<double> reports;
        const auto result = scan(s, &reports);
        // A plan holds at most 256 edits: 255 clicks are all kept and complete; the 256th fills
        // the limit and marks the plan incomplete even as the last click in the file; 300 clicks
        // keep the first 256.
        EXPECT_EQ(result.edits.size(), c.edits);
        EXPECT_EQ(result.isComplete, c.complete);
        ASSERT_FALSE(reports.empty());
        // The closing 1.0 report is given only for a complete scan.
        EXPECT_EQ(reports.back() == 1.0, c.complete);
        // The kept edits are the earliest: the last is at 100 + 40 * (edits - 1), frame 10,300 for
        // 256 edits.
        EXPECT_EQ(result.edits.back().frame, 100 + 40 * static_cast<int64_t>(c.edits - 1));
    }
}

TEST(ClickScan, ReportsGrowingProgressEndingAtOne)
{
    std::vector<double> reports;
    // 2,000,000 frames, many blocks.
    scan(silence(1, 2'000'000), &reports);
    ASSERT_GE(reports.size(), 2u);
    EXPECT_GT(reports.front(), 0.0);
    // The closing 1.0 may repeat the last block's report; before it every
    // report has grown by at least 0.01.
    for (size_t i = 1; i + 1 < reports.size(); ++i)
        EXPECT_GE(reports[i] - reports[i - 1], 0.01) << i;
    EXPECT_EQ(reports.back(), 1.0);
    EXPECT_LE(*std::max_element(reports.begin(), reports.end()), 1.0);

    reports.clear();
    const auto empty = scan(silence(1, 0), &reports);
    EXPECT_TRUE(empty.isComplete);
    // An empty signal is complete and reports 1.0 once.
    EXPECT_EQ(reports, std::vector<double>{1.0});
}

TEST(ClickScan, ThrowsWhenCancelled)
{
    std::stop_source source;
    const Signal s = silence(1, 100'000);
    int reads = 0;
    // The third read requests the stop and still delivers its block.
    auto read = [&](int64_t start, int64_t frames, PCMBuffer& buffer) {
        if (++reads == 3)
            source.request_stop();
        const int64_t n = std::min<int64_t>(frames, 100'000 - start);
        std::copy_n(s[0].begin() + start, n, buffer.channel(0));
        buffer.setFrameLength(n);
        return n;
    };
    EXPECT_THROW(ClickRepair::detail::scan(1, 100'000, read, nullptr, source.get_token()), CancellationError);
    // No fourth read: the stop is seen after the third block, before another is read.
    EXPECT_EQ(reads, 3);

    // Checked even when every block is done.
    std::stop_source stopped;
    stopped.request_stop();
    // An empty signal reads nothing, yet the stopped token still throws.
    EXPECT_THROW(scan(silence(1, 0), nullptr, stopped.get_token()), CancellationError);
}

TEST(ClickScan, EndsWhereTheReadableAudioEnds)
{
    // A cut-off file: the reader delivers nothing beyond frame 10,000 of a
    // stated 1,000,000. The scan covers what was there and does not spin.
    Signal s = silence(1, 10'000);
    s[0][5'000] = 0.5f;
    int reads = 0;
    auto read = [&](int64_t start, int64_t frames, PCMBuffer& buffer) {
        ++reads;
        // Reads at or past frame 10,000 return 0; the copy's start is clamped to stay inside the
        // 10,000-frame signal.
        const int64_t n = std::clamp<int64_t>(10'000 - start, 0, frames);
        std::copy_n(s[0].begin() + std::min<int64_t>(start, 10'000), n, buffer.channel(0));
        buffer.setFrameLength(n);
        return n;
    };
    // The stated length of 1,000,000 is far past the data; a read returning 0 ends the scan, which
    // still counts as complete.
    const auto result = ClickRepair::detail::scan(1, 1'000'000, read, nullptr, {});
    EXPECT_TRUE(result.isComplete);
    EXPECT_EQ(result.edits, (std::vector<Edit>{{5'000, 0, {0.0f}}}));
    EXPECT_LE(reads, 3);
}

// --- the scan beside the fingerprint ---------------------------------------

// How each side behaves. The failing fingerprint waits for the scan's first
// block, so it fails while the scan runs; the holding reader waits at the
// second block until the scan is told to stop, so a stop that never comes
// shows as a scan that read every block.
enum class Hash { works, failsMidScan, endsWhenStopped };
// How the scan's reader behaves at its second block.
enum class Read { works, holdsUntilStopped, failsAtSecondBlock };
// Which ending scanBesideFingerprint produced, told apart by the exception type.
enum class Outcome { plan, fingerprintError, scanError, cancelled };

struct BesideCase {
    const char* name;
    Hash hash;
    Read read;
    // Whether the first read also requests the caller's cancellation.
    bool cancelledAfterFirstBlock;
    Outcome outcome;
};

void PrintTo(const BesideCase& c, std::ostream* out) { *out << c.name; }

void PrintTo(Outcome outcome, std::ostream* out)
{
    // In the order of Outcome's enumerators, which index this array.
    static const char* const names[] = {"a plan", "the fingerprint's error", "the scan's error", "a cancellation"};
    *out << names[static_cast<int>(outcome)];
}

// Each case pairs a fingerprint and a reader behaviour with the ending expected; when both sides
// fail, the fingerprint's error is expected.
const BesideCase besideCases[] = {
    {"BothWork", Hash::works, Read::works, false, Outcome::plan},
    {"FingerprintFailsAndStopsTheScan", Hash::failsMidScan, Read::holdsUntilStopped, false, Outcome::fingerprintError},
    {"ScanFailsBesideAWorkingFingerprint", Hash::works, Read::failsAtSecondBlock, false, Outcome::scanError},
    {"ScanFailsAndStopsTheFingerprint", Hash::endsWhenStopped, Read::failsAtSecondBlock, false, Outcome::scanError},
    {"BothFailTheFingerprintFirst", Hash::failsMidScan, Read::failsAtSecondBlock, false, Outcome::fingerprintError},
    {"CancelledWhileBothRun", Hash::endsWhenStopped, Read::holdsUntilStopped, true, Outcome::cancelled},
};

class ScanBesideFingerprint : public testing::TestWithParam<BesideCase> { };

TEST_P(ScanBesideFingerprint, ReportsTheErrorThatCameFirstAndStopsTheOtherSide)
{
    const BesideCase& c = GetParam();
    constexpr int64_t blocks = 100;
    // 100 full blocks, so a scan that finishes makes exactly 100 reads.
    constexpr int64_t length = blocks * ClickRepair::blockFrames;
    const std::string hashed(64, 'a');
    // Used only as the failing FileError's path, which the catch below checks.
    const fs::path file = "take.wav";

    std::stop_source cancel;
    std::promise<void> firstBlockRead;
    // Shared so the fingerprint thread can wait for the scan's first read.
    std::shared_future<void> firstBlock = firstBlockRead.get_future().share();
    // The token scanBesideFingerprint hands the scan, kept so the holding reader can wait for its
    // stop.
    std::optional<CancellationToken> scanToken;
    std::atomic<int64_t> reads = 0;
    auto read = [&](int64_t start, int64_t frames, PCMBuffer& buffer) -> int64_t {
        const int64_t count = ++reads;
        if (count == 1) {
            firstBlockRead.set_value();
            if (c.cancelledAfterFirstBlock)
                cancel.request_stop();
        }
        if (count == 2 && c.read == Read::failsAtSecondBlock)
            throw AudioReaderError("the second block cannot be decoded");
        if (count == 2 && c.read == Read::holdsUntilStopped)
            fixtures::eventually([&] { return scanToken->stop_requested(); });
        const int64_t n = std::min(frames, length - start);
        // Mono silence: nothing for the scan to find.
        std::fill_n(buffer.channel(0), n, 0.0f);
        buffer.setFrameLength(n);
        return n;
    };
    std::atomic<bool> hashSawItsStop = false;
    auto fingerprint = [&](const CancellationToken& token) -> std::string {
        if (c.hash == Hash::failsMidScan) {
            firstBlock.wait();
            throw FileError(FileError::fileReadUnknown, EIO, file);
        }
        if (c.hash == Hash::endsWhenStopped) {
            // As the file's hash ends when it is stopped.
            hashSawItsStop = fixtures::eventually([&] { return token.stop_requested(); });
            // Ends with CancellationError once stopped, as the file's hash does.
            checkCancellation(token);
        }
        return hashed;
    };
    // scanBesideFingerprint calls this with the token it stops when the other side fails or the
    // caller cancels.
    auto scanFile = [&](const CancellationToken& token) {
        scanToken = token;
        return ClickRepair::detail::scan(1, length, read, nullptr, token);
    };

    std::optional<Outcome> outcome;
    ClickRepair::detail::FingerprintedScan done;
    try {
        done = ClickRepair::detail::scanBesideFingerprint(scanFile, fingerprint, cancel.get_token());
        outcome = Outcome::plan;
    } catch (const FileError& error) {
        EXPECT_EQ(error.path(), file);
        outcome = Outcome::fingerprintError;
    } catch (const AudioReaderError&) {
        outcome = Outcome::scanError;
    } catch (const CancellationError&) {
        outcome = Outcome::cancelled;
    } catch (...) {
    }
    // Any other exception leaves outcome empty and fails here.
    ASSERT_EQ(outcome, c.outcome);
    if (c.outcome == Outcome::plan) {
        EXPECT_EQ(done.fingerprint, hashed);
        EXPECT_TRUE(done.scan.isComplete);
        // A plan means every block was read.
        EXPECT_EQ(reads, blocks);
    } else {
        // Any other ending must have stopped the scan before its 100th read.
        EXPECT_LT(reads, blocks) << "the scan stopped before the end of the file";
    }
    if (c.hash == Hash::endsWhenStopped)
        EXPECT_TRUE(hashSawItsStop) << "the fingerprint was stopped";
}

INSTANTIATE_TEST_SUITE_P(Sides, ScanBesideFingerprint, testing::ValuesIn(besideCases), CaseName());

// --- apply ------------------------------------------------------------------

constexpr float untouched = -9.0f;

// Every sample starts at -9, a value no edit in these tests writes, so any write shows.
PCMBuffer filled(int channels, int64_t frames)
{
    PCMBuffer buffer(channels, frames);
    for (int c = 0; c < channels; ++c)
        std::fill_n(buffer.channel(c), frames, untouched);
    buffer.setFrameLength(frames);
    return buffer;
}

// A complete 44.1 kHz stereo plan holding only the given edits.
ClickRepairPlan planOf(std::vector<Edit> edits)
{
    ClickRepairPlan plan;
    plan.sampleRate = 44'100;
    plan.channels = 2;
    plan.edits = std::move(edits);
    plan.isComplete = true;
    return plan;
}

TEST(ClickRepairPlanApply, WritesOnlyWhatFallsInsideTheBuffer)
{
    struct Written {
        int channel;
        int64_t index;
        float value;
    };
    // start is the file frame of the buffer's first frame; written lists each sample apply must
    // change as channel, buffer index and value. An edit's k-th sample lands at index edit.frame +
    // k - start, and only where that is between 0 and frames - 1 on a channel the buffer has: 998
    // with three samples reaches index 0 with its 3, and 1,008 with four writes 1 and 2 at indices
    // 8 and 9.
    struct {
        const char* name;
        std::vector<Edit> edits;
        int channels;
        int64_t start;
        int64_t frames;
        std::vector<Written> written;
    } cases[] = {
        {"three frames before the buffer", {{998, 0, {1, 2, 3}}}, 1, 1'000, 10, {{0, 0, 3}}},
        {"four samples ending before the buffer", {{996, 0, {1, 2, 3, 4}}}, 1, 1'000, 10, {}},
        {"four samples reaching in", {{997, 0, {1, 2, 3, 4}}}, 1, 1'000, 10, {{0, 0, 4}}},
        {"running past the end", {{1'008, 0, {1, 2, 3, 4}}}, 1, 1'000, 10, {{0, 8, 1}, {0, 9, 2}}},
        {"starting at the end", {{1'010, 0, {1}}}, 1, 1'000, 10, {}},
        {"channel the buffer lacks", {{1'002, 1, {1}}, {1'004, 0, {2}}}, 1, 1'000, 10, {{0, 4, 2}}},
        {"negative channel", {{1'002, -1, {1}}}, 2, 1'000, 10, {}},
        {"both channels of one frame",
         {{1'001, 0, {1, 2}}, {1'001, 1, {3}}, {1'005, 1, {4, 5, 6}}},
         2,
         1'000,
         10,
         {{0, 1, 1}, {0, 2, 2}, {1, 1, 3}, {1, 5, 4}, {1, 6, 5}, {1, 7, 6}}},
        {"many edits, one buffer in the middle",
         {{10, 0, {1}}, {500, 0, {2}}, {1'000, 0, {3}}, {1'003, 0, {4}}, {5'000, 0, {5}}},
         1,
         1'000,
         4,
         {{0, 0, 3}, {0, 3, 4}}},
        {"buffer before the file's start", {{0, 0, {1, 2}}}, 1, -1, 4, {{0, 1, 1}, {0, 2, 2}}},
        {"empty buffer", {{1'000, 0, {1}}}, 1, 1'000, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ClickRepairPlan plan = planOf(c.edits);
        // Capacity at least 1, so the empty case still has a sample to show untouched.
        PCMBuffer buffer = filled(c.channels, std::max<int64_t>(c.frames, 1));
        // The frame length is set apart from the capacity; apply must stay within the frame
        // length.
        buffer.setFrameLength(c.frames);
        plan.apply(buffer, c.start);

        PCMBuffer expected = filled(c.channels, std::max<int64_t>(c.frames, 1));
        for (const auto& w : c.written)
            expected.channel(w.channel)[w.index] = w.value;
        for (int ch = 0; ch < c.channels; ++ch)
            for (int64_t i = 0; i < buffer.capacity(); ++i)
                EXPECT_EQ(buffer.channel(ch)[i], expected.channel(ch)[i]) << "channel " << ch << " frame " << i;
        // Applying leaves the plan as it was.
        EXPECT_EQ(plan, planOf(c.edits));
    }
}

TEST(ClickRepairPlanApply, GivesTheSameSamplesForAnyBlocking)
{
    std::vector<Edit> edits;
    // One edit every 37 frames from 20, on channel frame % 2, 1 + frame % 4 samples long, each
    // sample equal to its frame: frame 57 gives two samples of 57 on the right channel.
    for (int64_t frame = 20; frame < 4'000; frame += 37)
        edits.push_back({frame, static_cast<int>(frame % 2),
                         std::vector<float>(static_cast<size_t>(1 + frame % 4), static_cast<float>(frame))});
    const ClickRepairPlan plan = planOf(edits);

    PCMBuffer whole = filled(2, 4'000);
    // The reference: the whole signal in one buffer.
    plan.apply(whole, 0);

    // Blocks of odd sizes, applied last first.
    const int64_t sizes[] = {1, 2, 3, 5, 7, 11, 13, 17, 64, 333};
    std::vector<std::pair<int64_t, int64_t>> blocks;
    for (int64_t start = 0, i = 0; start < 4'000; ++i) {
        const int64_t size = std::min<int64_t>(sizes[i % std::size(sizes)], 4'000 - start);
        blocks.emplace_back(start, size);
        start += size;
    }
    // Last block first, so a result that depends on the order of calls fails.
    std::reverse(blocks.begin(), blocks.end());
    for (const auto& [start, size] : blocks) {
        PCMBuffer block = filled(2, size);
        // Each block gets fresh -9 samples and its own start frame, and must match the same frames
        // of the whole buffer, including edits cut by a block edge.
        plan.apply(block, start);
        for (int c = 0; c < 2; ++c)
            for (int64_t i = 0; i < size; ++i)
                ASSERT_EQ(block.channel(c)[i], whole.channel(c)[start + i]) << "frame " << start + i;
    }
}

TEST(ClickRepairPlan, PositionsAreSeconds)
{
    ClickRepairPlan plan = planOf({{0, 0, {0}}, {44'100, 1, {0}}, {66'150, 0, {0}}});
    EXPECT_EQ(plan.count(), 3);
    // Positions are edit frames over the 44,100 rate, whatever the channel: 66,150 gives 1.5.
    EXPECT_EQ(plan.positions(), (std::vector<double>{0.0, 1.0, 1.5}));
}

} // namespace
