#include "TavrelCore/AudioConversion.h"
#include "TavrelCore/ClickRepair.h"
#include "TavrelCore/ConversionControl.h"
#include "TavrelCore/FileLibrary.h"

#include "Support/CaseName.h"
#include "Support/ConversionRuns.h"
#include "Support/Mp3Probe.h"
#include "Support/Polling.h"
#include "Support/WavFixtures.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <csignal>
#include <fstream>
#include <iterator>
#include <thread>

#include <sys/resource.h>

using namespace tavrel;
using namespace tavrel::fixtures;
namespace fs = std::filesystem;
using Schedule = AudioConversion::StageSchedule;

// --- Output format -----------------------------------------------------------

struct RateCase {
    const char* name;
    int sourceRate;
    int channels;
    ConversionQuality quality;
    bool noiseReduction;
    int expectedRate;
};

class ConversionOutput : public ::testing::TestWithParam<RateCase> { };

// Every produced file is a CBR MP3 at a rate MPEG-1 carries, opening with the
// tag frame, without ID3, and as long as the input.
TEST_P(ConversionOutput, IsConstantBitrateMp3AtTheOutputRate)
{
    const RateCase& c = GetParam();
    if (c.noiseReduction && !noiseReducerAvailable())
        GTEST_SKIP() << "no noise reducer in this build";
    TemporaryFolder folder;
    const double seconds = 0.3;
    const fs::path input = writeTone(folder / "in.wav", c.sourceRate, c.channels, seconds);
    const fs::path output = exportPath(folder);
    const AudioInfo info = AudioConversion::inspect(input);

    ConversionRun options;
    options.quality = c.quality;
    options.noiseReduction = c.noiseReduction;
    const ConversionResult result = run(input, output, options);

    EXPECT_EQ(result.url, output);
    EXPECT_EQ(result.duration, info.duration);
    EXPECT_EQ(result.bytes, int64_t(fs::file_size(output)));
    EXPECT_EQ(listFiles(output.parent_path()), std::vector<fs::path>{output.filename()});

    const Mp3Facts facts = probeMp3(output);
    EXPECT_FALSE(facts.startsWithId3v2);
    EXPECT_FALSE(facts.endsWithId3v1);
    EXPECT_TRUE(facts.firstFrameIsInfoTag);
    EXPECT_TRUE(facts.framesCoverFile) << "the tag frame must replace the first frame exactly";
    EXPECT_TRUE(facts.constantBitrate);
    EXPECT_EQ(facts.firstFrame.bitrate, rawValue(c.quality));
    EXPECT_EQ(facts.firstFrame.sampleRate, c.expectedRate);
    EXPECT_EQ(facts.firstFrame.channelMode, c.channels == 1 ? 3 : 1) << "mono or joint stereo";
    EXPECT_EQ(facts.decodedSampleRate, c.expectedRate);
    EXPECT_EQ(facts.decodedChannels, c.channels);
    const double expectedFrames = std::round(info.duration * c.expectedRate);
    EXPECT_NEAR(double(facts.decodedFrames), expectedFrames,
                double(facts.firstFrame.samplesPerFrame + facts.encoderDelay));
}

INSTANTIATE_TEST_SUITE_P(
    Rates, ConversionOutput,
    ::testing::Values(RateCase{"Stereo44100Stays", 44'100, 2, ConversionQuality::standard, false, 44'100},
                      RateCase{"Mono32000Stays", 32'000, 1, ConversionQuality::compact, false, 32'000},
                      RateCase{"Stereo48000Stays", 48'000, 2, ConversionQuality::maximum, false, 48'000},
                      RateCase{"From22050To32000", 22'050, 2, ConversionQuality::high, false, 32'000},
                      RateCase{"From16000To32000", 16'000, 1, ConversionQuality::standard, false, 32'000},
                      RateCase{"From11025To32000", 11'025, 1, ConversionQuality::compact, false, 32'000},
                      RateCase{"From8000To32000", 8'000, 1, ConversionQuality::maximum, false, 32'000},
                      RateCase{"From88200To44100", 88'200, 2, ConversionQuality::standard, false, 44'100},
                      RateCase{"From176400To44100", 176'400, 1, ConversionQuality::high, false, 44'100},
                      RateCase{"From96000To48000", 96'000, 2, ConversionQuality::standard, false, 48'000},
                      RateCase{"From64000To48000", 64'000, 1, ConversionQuality::compact, false, 48'000},
                      RateCase{"NoiseReductionFrom44100To48000", 44'100, 2, ConversionQuality::standard, true, 48'000},
                      RateCase{"NoiseReductionFrom16000To48000", 16'000, 1, ConversionQuality::compact, true, 48'000}),
    CaseName());

// --- Refusals before anything is written ---------------------------------------

TEST(AudioConversion, RefusesAnExistingOutputAndChangesNothing)
{
    TemporaryFolder folder;
    const fs::path input = writeTone(folder / "in.wav", 44'100, 2, 0.1);
    const fs::path output = exportPath(folder);
    fs::create_directories(output.parent_path());
    std::ofstream(output) << "an earlier export";

    EXPECT_EQ(failureOf([&] { run(input, output); }), "ConversionError::outputExists");
    EXPECT_EQ(listFiles(output.parent_path()), std::vector<fs::path>{output.filename()});
    std::ifstream in(output);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "an earlier export");
}

TEST(AudioConversion, RefusesARepairPlanThatDoesNotBelongToTheInput)
{
    TemporaryFolder folder;
    const fs::path input = writeTone(folder / "in.wav", 44'100, 1, 0.1);
    ClickRepairPlan incomplete{FileLibrary::fingerprint(input), 44'100, 1, {{100, 0, {0.0f}}}, false};
    ClickRepairPlan otherFile{std::string(64, 'a'), 44'100, 1, {{100, 0, {0.0f}}}, true};
    for (const ClickRepairPlan* plan : {&incomplete, &otherFile}) {
        SCOPED_TRACE(plan->isComplete ? "other file" : "incomplete");
        ConversionRun options;
        options.plan = plan;
        EXPECT_EQ(failureOf([&] { run(input, exportPath(folder), options); }), "ConversionError::unreadableAudio");
        EXPECT_FALSE(fs::exists(folder / "Exports"));
    }
}

// --- Click repair -------------------------------------------------------------

// The plan replaces samples at the source's own frame positions, also where an
// edit straddles two input blocks: the result equals converting a file that
// already holds the repaired samples.
TEST(AudioConversion, AppliesTheRepairPlanAtSourcePositions)
{
    TemporaryFolder folder;
    const int rate = 44'100;
    const int64_t frames = 40'000;
    auto samples = sine(rate, 2, frames, 500.0, 0.3f);
    const std::vector<ClickRepairPlan::Edit> edits = {
        {0, 0, {0.9f}}, {16'382, 1, {-0.8f, 0.7f, -0.6f, 0.5f}}, {32'767, 0, {0.9f, 0.9f}}, {frames - 1, 1, {0.9f}}};
    const fs::path original = folder / "original.wav";
    writeWav(original, {rate, 2, WavSampleFormat::float32, false}, samples);
    for (const auto& edit : edits)
        for (size_t k = 0; k < edit.samples.size(); ++k)
            samples[size_t((edit.frame + int64_t(k)) * 2 + edit.channel)] = edit.samples[k];
    const fs::path repaired = folder / "repaired.wav";
    writeWav(repaired, {rate, 2, WavSampleFormat::float32, false}, samples);

    const ClickRepairPlan plan{FileLibrary::fingerprint(original), double(rate), 2, edits, true};
    ConversionRun withPlan;
    withPlan.plan = &plan;
    const fs::path fromPlan = exportPath(folder, "plan.mp3");
    const fs::path fromFile = exportPath(folder, "file.mp3");
    run(original, fromPlan, withPlan);
    run(repaired, fromFile);
    EXPECT_EQ(bytesOf(fromPlan), bytesOf(fromFile));
}

// --- Progress -----------------------------------------------------------------

TEST(AudioConversion, ReportsGrowingProgressAndOneOnlyOnceTheFileIsInPlace)
{
    TemporaryFolder folder;
    const fs::path input = writeTone(folder / "in.wav", 44'100, 2, 2.0);
    const fs::path output = exportPath(folder);

    struct Report {
        double value;
        bool outputExists;
        std::vector<fs::path> files;
        unsigned partialMode = 0;
    };
    std::vector<Report> reports;
    ConversionRun options;
    options.progress = [&](double value) {
        Report report{value, fs::exists(output), listFiles(output.parent_path())};
        for (const auto& name : report.files)
            if (isPartialName(name))
                report.partialMode = unsigned(fs::status(output.parent_path() / name).permissions()) & 0777;
        reports.push_back(std::move(report));
    };
    run(input, output, options);

    ASSERT_GE(reports.size(), 3u);
    for (size_t i = 0; i + 1 < reports.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_GE(reports[i].value, 0.0);
        EXPECT_LE(reports[i].value, 0.98);
        if (i > 0) {
            EXPECT_GE(reports[i].value - reports[i - 1].value, 0.01);
        }
        EXPECT_FALSE(reports[i].outputExists);
        // While it grows, the MP3 is one partial file, readable by its owner only.
        ASSERT_EQ(reports[i].files.size(), 1u);
        EXPECT_TRUE(isPartialName(reports[i].files[0])) << reports[i].files[0];
        EXPECT_EQ(reports[i].partialMode, 0600u);
    }
    EXPECT_EQ(reports.back().value, 1.0);
    EXPECT_TRUE(reports.back().outputExists);
    EXPECT_EQ(reports.back().files, std::vector<fs::path>{output.filename()});
}

// Progress follows the frames really converted, also when resampling makes
// hundreds of output frames of each input frame and the whole input is read
// long before the MP3 is written. Run in sequence, every block is in the
// partial file when its progress is reported, and the file grows at the
// constant bit rate.
TEST(AudioConversion, ProgressTracksTheAudioWrittenAtAnyResamplingRatio)
{
    TemporaryFolder folder;
    for (int rate : {8, 100, 22'050}) {
        SCOPED_TRACE(std::to_string(rate) + " Hz");
        const fs::path input = folder / (std::to_string(rate) + ".wav");
        writeWav(input, {rate, 1, WavSampleFormat::pcm16, false}, noise(1, 3 * rate, 0.3f));
        const fs::path output = exportPath(folder, std::to_string(rate) + ".mp3");
        std::vector<std::pair<double, uintmax_t>> reports;
        ConversionRun options;
        options.schedule = Schedule::sequential;
        options.progress = [&](double value) {
            uintmax_t written = 0;
            for (const auto& name : listFiles(output.parent_path()))
                if (isPartialName(name))
                    written = fs::file_size(output.parent_path() / name);
            reports.emplace_back(value, written);
        };
        run(input, output, options);
        const double total = double(fs::file_size(output));
        ASSERT_GE(reports.size(), 10u);
        for (size_t i = 0; i + 1 < reports.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(reports[i].first, double(reports[i].second) / total, 0.06);
        }
    }
}

// --- Pause and cancellation ---------------------------------------------------

// A pause before the first block or in the middle holds the conversion at
// its next block: no progress follows and no MP3 appears until resume().
TEST(AudioConversion, PauseHoldsTheConversionUntilResume)
{
    TemporaryFolder folder;
    const fs::path input = writeTone(folder / "in.wav", 44'100, 1, 2.0);
    for (double pauseAt : {0.0, 0.3}) {
        SCOPED_TRACE(pauseAt == 0 ? "paused before the start" : "paused on the way");
        const fs::path output = exportPath(folder, std::to_string(pauseAt) + ".mp3");
        ConversionRun options;
        options.control = std::make_shared<ConversionControl>();
        std::atomic<int> reports = 0;
        std::atomic<int> reportsAtPause = 0;
        std::atomic<double> last = 0;
        options.progress = [&](double value) {
            ++reports;
            last = value;
            if (pauseAt > 0 && value >= pauseAt && reportsAtPause == 0) {
                reportsAtPause = reports.load();
                options.control->pause();
            }
        };
        if (pauseAt == 0)
            options.control->pause();

        std::thread conversion([&] { run(input, output, options); });
        const bool held = eventually([&] { return options.control->waitingCount() == 1; });
        EXPECT_TRUE(held);
        EXPECT_EQ(reports.load(), reportsAtPause.load());
        EXPECT_FALSE(fs::exists(output));
        options.control->resume();
        conversion.join();
        EXPECT_TRUE(fs::exists(output));
        EXPECT_GT(reports.load(), reportsAtPause.load());
        EXPECT_EQ(last.load(), 1.0);
    }
}

// A cancel ends a paused conversion without resume(): nothing was converted
// after the pause began, and the export folder it made stays, empty.
TEST(AudioConversion, CancelWhilePausedEndsWithoutResumeAndLeavesTheEmptyFolder)
{
    TemporaryFolder folder;
    const fs::path input = writeTone(folder / "in.wav", 44'100, 2, 0.5);
    const fs::path output = exportPath(folder);
    std::stop_source stop;
    ConversionRun options;
    options.control = std::make_shared<ConversionControl>();
    options.token = stop.get_token();
    std::atomic<int> reports = 0;
    options.progress = [&](double) { ++reports; };
    options.control->pause();

    std::string failure;
    std::atomic<bool> ended = false;
    std::thread conversion([&] {
        failure = failureOf([&] { run(input, output, options); });
        ended = true;
    });
    EXPECT_TRUE(eventually([&] { return options.control->waitingCount() == 1; }));
    const std::vector<fs::path> held = listFiles(output.parent_path());
    EXPECT_EQ(held.size(), 1u);
    for (const fs::path& name : held) {
        EXPECT_TRUE(isPartialName(name)) << name;
        EXPECT_EQ(fs::file_size(output.parent_path() / name), 0u);
    }
    stop.request_stop();
    const bool endedWithoutResume = eventually([&] { return ended.load(); });
    // Lets a conversion that ignored the cancel finish, so that the test ends.
    options.control->resume();
    conversion.join();

    EXPECT_TRUE(endedWithoutResume);
    EXPECT_EQ(failure, "CancellationError");
    EXPECT_EQ(reports.load(), 0);
    EXPECT_TRUE(fs::is_directory(output.parent_path()));
    EXPECT_TRUE(listFiles(output.parent_path()).empty());
}

// A cancel while the conversion runs ends it before its next block: no
// progress follows, the error is the cancellation, and the partial file is
// gone, with or without a pause switch, with the stages in turn or beside
// each other. At 8 Hz the input is all read in the first block and the rest
// is the resampler's output alone. The output's folder stays, empty.
TEST(AudioConversion, CancelWhileRunningStopsBeforeTheNextBlock)
{
    TemporaryFolder folder;
    int n = 0;
    for (int rate : {8, 44'100})
        for (bool withControl : {false, true}) {
            SCOPED_TRACE(std::to_string(rate) + " Hz, " +
                         (withControl ? "with a pause switch, overlapped" : "without a pause switch, in turn"));
            const fs::path input = writeTone(folder / "in.wav", rate, 2, 2.0);
            const fs::path output = exportPath(folder, std::to_string(++n) + ".mp3");
            std::stop_source stop;
            ConversionRun options;
            options.token = stop.get_token();
            options.schedule = withControl ? Schedule::overlapped : Schedule::sequential;
            if (withControl)
                options.control = std::make_shared<ConversionControl>();
            int afterCancel = 0;
            options.progress = [&](double value) {
                if (stop.stop_requested())
                    ++afterCancel;
                else if (value >= 0.2)
                    stop.request_stop();
            };
            EXPECT_EQ(failureOf([&] { run(input, output, options); }), "CancellationError");
            EXPECT_TRUE(stop.stop_requested());
            EXPECT_EQ(afterCancel, 0);
            EXPECT_TRUE(fs::is_directory(output.parent_path()));
            EXPECT_TRUE(listFiles(output.parent_path()).empty());
        }
}

TEST(AudioConversion, CancelBeforeStartWritesNothing)
{
    TemporaryFolder folder;
    const fs::path input = writeTone(folder / "in.wav", 44'100, 2, 0.1);
    std::stop_source stop;
    stop.request_stop();
    ConversionRun options;
    options.token = stop.get_token();
    EXPECT_EQ(failureOf([&] { run(input, exportPath(folder), options); }), "CancellationError");
    EXPECT_FALSE(fs::exists(folder / "Exports"));
}

// --- Overlapped stages --------------------------------------------------------

struct ScheduleCase {
    const char* name;
    int sourceRate;
    int channels;
    bool noiseReduction;
    bool voiceEnhancement;
};

class ConversionSchedule : public ::testing::TestWithParam<ScheduleCase> { };

// Running the processors and the encoder beside the reading changes nothing
// in the file.
TEST_P(ConversionSchedule, OverlappedStagesWriteTheSameBytesAsSequential)
{
    const ScheduleCase& c = GetParam();
    if (c.noiseReduction && !noiseReducerAvailable())
        GTEST_SKIP() << "no noise reducer in this build";
    TemporaryFolder folder;
    const fs::path input = writeTone(folder / "in.wav", c.sourceRate, c.channels, 1.5);
    ConversionRun options;
    options.noiseReduction = c.noiseReduction;
    options.voiceEnhancement = c.voiceEnhancement;
    options.schedule = Schedule::sequential;
    run(input, exportPath(folder, "sequential.mp3"), options);
    options.schedule = Schedule::overlapped;
    run(input, exportPath(folder, "overlapped.mp3"), options);
    const auto sequential = bytesOf(exportPath(folder, "sequential.mp3"));
    EXPECT_GT(sequential.size(), 1'000u);
    EXPECT_EQ(bytesOf(exportPath(folder, "overlapped.mp3")), sequential);
}

INSTANTIATE_TEST_SUITE_P(Effects, ConversionSchedule,
                         ::testing::Values(ScheduleCase{"PlainStereo", 44'100, 2, false, false},
                                           ScheduleCase{"ResampledMonoWithVoiceEnhancement", 22'050, 1, false, true},
                                           ScheduleCase{"NoiseReductionAndVoiceEnhancement", 44'100, 2, true, true}),
                         CaseName());

// A file write that fails half-way (here: the process's file-size limit, as
// a full disk would) ends the conversion with the file system's error from
// whichever thread wrote, and takes the partial file away; the export's
// folder stays, empty.
TEST(AudioConversion, FailedWriteRemovesThePartialFileAndKeepsTheFolder)
{
    TemporaryFolder folder;
    const fs::path input = writeTone(folder / "in.wav", 48'000, 2, 3.0);
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    for (Schedule schedule : {Schedule::sequential, Schedule::overlapped}) {
        SCOPED_TRACE(schedule == Schedule::sequential ? "sequential" : "overlapped");
        const fs::path output = exportPath(folder, schedule == Schedule::sequential ? "a.mp3" : "b.mp3");
        ConversionRun options;
        options.quality = ConversionQuality::maximum;
        options.schedule = schedule;
        rlimit small = saved;
        small.rlim_cur = 40'000;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        const std::string failure = failureOf([&] { run(input, output, options); });
        setrlimit(RLIMIT_FSIZE, &saved);
        EXPECT_EQ(failure.rfind("FileError::", 0), 0u) << failure;
        EXPECT_TRUE(fs::is_directory(output.parent_path()));
        EXPECT_TRUE(listFiles(output.parent_path()).empty());
    }
    std::signal(SIGXFSZ, previous);
}

// The MP3 is read back before it is moved into place: a file that does not
// read as audio (here the partial file's name is taken over by an empty file
// while the conversion writes on) is never delivered.
TEST(AudioConversion, DeliversOnlyAnMP3ThatReadsBack)
{
    TemporaryFolder folder;
    const fs::path input = writeTone(folder / "in.wav", 44'100, 2, 1.0);
    const fs::path output = exportPath(folder);
    ConversionRun options;
    bool replaced = false;
    options.progress = [&](double) {
        for (const auto& name : listFiles(output.parent_path()))
            if (!replaced && isPartialName(name)) {
                replaced = true;
                const fs::path partial = output.parent_path() / name;
                fs::rename(partial, folder / "written.mp3");
                std::ofstream{partial};
            }
    };
    const std::string failure = failureOf([&] { run(input, output, options); });
    EXPECT_TRUE(failure == "AudioReaderError" || failure == "ConversionError::encoderFailed") << failure;
    EXPECT_FALSE(fs::exists(output));
    EXPECT_TRUE(listFiles(output.parent_path()).empty());
    // What the conversion wrote was a whole MP3 all along.
    EXPECT_GT(probeMp3(folder / "written.mp3").decodedFrames, 40'000);
}
