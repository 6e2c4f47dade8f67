#include "ModelTestSupport.h"

#include "ConversionBackgroundSession.h"
#include "ConversionController.h"
#include "L.h"
#include "LibraryController.h"

#include "Support/LibraryFixtures.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

using namespace modeltest;

// The controller with an engine of the test's own, which writes a small file
// where the MP3 would go, reporting what the test asks for, or throws. The
// exports come from a library controller, as the model's do.
class ConversionControllerTest : public testing::Test {
protected:
    ConversionControllerTest()
        : conversion(tasks, scheduler, QStringLiteral("org.example.tavrel"),
                     [this](const ConversionJob& job, std::shared_ptr<tavrel::ConversionControl>,
                            const std::function<void(double)>& progress, tavrel::CancellationToken) {
                         for (double report : reports)
                             progress(report);
                         lateReport = progress;
                         if (failure)
                             std::rethrow_exception(failure);
                         fs::create_directories(job.output.parent_path());
                         tavrel::fixtures::writeText(job.output, "not really an MP3");
                         written = job.output;
                         engineFinished = true;
                         while (holdEngineEnd)
                             std::this_thread::sleep_for(std::chrono::milliseconds(1));
                         return tavrel::ConversionResult{job.output, 1.5, 17};
                     })
    {
        scheduler.available = false;
        library.open(folder / "Library", [this] { return folder.path(); });
        EXPECT_TRUE(waitUntil([&] { return library.isHistoryLoaded(); }));
    }

    ConversionJob prepare()
    {
        const fs::path input = writeRecording(folder / "take.wav", 0.5);
        return conversion.prepare({input, tavrel::fixtures::fakeFingerprint('a'), {0.5, 1, 16'000, 32'044}, {}, {}});
    }

    // Runs a conversion to its end; the names of the outcome signals it gave.
    // `whileRunning` runs on this thread once the conversion has started.
    std::vector<std::string> run(const std::function<void()>& whileRunning = {})
    {
        std::vector<std::string> outcomes;
        QObject listening;
        QObject::connect(&conversion, &ConversionController::succeeded, &listening,
                         [&] { outcomes.push_back("succeeded"); });
        QObject::connect(&conversion, &ConversionController::cancelled, &listening,
                         [&] { outcomes.push_back("cancelled"); });
        QObject::connect(&conversion, &ConversionController::failed, &listening,
                         [&](const UserMessage& message) { outcomes.push_back(message.key().toStdString()); });
        bool started = false;
        QObject::connect(&conversion, &ConversionController::started, &listening, [&] { started = true; });
        conversion.start(prepare(), library.conversionExports());
        // The export's name is reserved off this thread first.
        EXPECT_TRUE(conversion.isReservingExport());
        EXPECT_FALSE(conversion.isConverting());
        EXPECT_TRUE(waitUntil([&] { return started; }));
        if (whileRunning)
            whileRunning();
        EXPECT_TRUE(waitUntil([&] { return !conversion.isConverting(); }));
        settle();
        return outcomes;
    }

    tavrel::fixtures::TemporaryFolder folder;
    LibraryController library{nullptr};
    FakeBackgroundTasks tasks;
    FakeContinuedProcessingScheduler scheduler;
    std::vector<double> reports;
    std::exception_ptr failure;
    std::function<void(double)> lateReport;
    // Set on the engine's task once it has written its file; while
    // `holdEngineEnd` is set the engine does not return.
    fs::path written;
    std::atomic<bool> engineFinished = false;
    std::atomic<bool> holdEngineEnd = false;
    ConversionController conversion;
};

TEST_F(ConversionControllerTest, EffectWordsFollowTheOptionsInOneOrder)
{
    const QString denoise = L::text("filename.denoise"), voice = L::text("filename.voice"),
                  repair = L::text("filename.repair");
    const struct {
        bool noiseReduction, voiceEnhancement, plan;
        std::vector<QString> words;
    } cases[] = {
        {false, false, false, {}},
        {true, false, false, {denoise}},
        {false, true, true, {voice, repair}},
        {true, true, true, {denoise, voice, repair}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.noiseReduction << c.voiceEnhancement << c.plan);
        ConversionJob job;
        job.noiseReduction = c.noiseReduction;
        job.voiceEnhancement = c.voiceEnhancement;
        if (c.plan)
            job.plan = tavrel::ClickRepairPlan{};
        std::vector<QString> words;
        for (const auto& word : ConversionController::effectWords(job))
            words.push_back(QString::fromStdString(word));
        EXPECT_EQ(words, c.words);
    }
}

TEST_F(ConversionControllerTest, ProgressNeverGoesDownAndLateReportsAreDropped)
{
    reports = {0.3, 0.2, std::nan(""), 0.5, 0.4};
    std::vector<double> shown;
    QObject::connect(&conversion, &ConversionController::progressChanged,
                     [&] { shown.push_back(conversion.progress()); });
    EXPECT_EQ(run(), std::vector<std::string>{"succeeded"});
    EXPECT_EQ(shown, (std::vector<double>{0.3, 0.5}));

    lateReport(0.9);
    settle();
    EXPECT_EQ(conversion.progress(), 0.5);
    EXPECT_TRUE(tasks.held().empty());
}

TEST_F(ConversionControllerTest, EachFailureEndsTheRunWithItsOwnText)
{
    std::vector<EngineFailure> cases = engineFailures();
    cases.push_back({"cancelled", std::make_exception_ptr(tavrel::CancellationError()), "cancelled"});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        failure = c.error;
        EXPECT_EQ(run(), std::vector<std::string>{c.key});
        EXPECT_TRUE(tasks.held().empty()) << "background time is given back";
        EXPECT_FALSE(conversion.backgroundSession().control());
    }
}

// The export is recorded only after the engine has finished, and a cancel
// that comes between the two still wins: the export is taken back whole.
TEST_F(ConversionControllerTest, RecordsTheFinishedExportUnlessACancelCameFirst)
{
    EXPECT_EQ(run(), std::vector<std::string>{"succeeded"});
    EXPECT_EQ(tavrel::fixtures::readText(written.parent_path() / "fingerprint.txt"),
              tavrel::fixtures::fakeFingerprint('a'));

    holdEngineEnd = true;
    engineFinished = false;
    const auto outcomes = run([&] {
        ASSERT_TRUE(waitUntil([&] { return engineFinished.load(); }));
        conversion.cancel();
        holdEngineEnd = false;
    });
    EXPECT_EQ(outcomes, std::vector<std::string>{"cancelled"});
    EXPECT_FALSE(fs::exists(written.parent_path())) << "the finished export is taken back with its folder";
}

} // namespace
