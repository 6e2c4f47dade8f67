#include "ModelTestSupport.h"

#include "ConversionBackgroundSession.h"
#include "ConversionController.h"
#include "L.h"

#include "Support/LibraryFixtures.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using namespace modeltest;

// The controller with an engine of the test's own, which writes a small file
// where the MP3 would go, reporting what the test asks for, or throws.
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
                         return tavrel::ConversionResult{job.output, 1.5, 17};
                     })
    {
        scheduler.available = false;
    }

    ConversionJob reserve()
    {
        const fs::path input = writeRecording(folder / "take.wav", 0.5);
        return conversion.reserve({input, tavrel::fixtures::fakeFingerprint('a'), {0.5, 1, 16'000, 32'044}, {}, {}},
                                  library);
    }

    // Runs a conversion to its end; the names of the outcome signals it gave.
    std::vector<std::string> run()
    {
        std::vector<std::string> outcomes;
        QObject listening;
        QObject::connect(&conversion, &ConversionController::succeeded, &listening,
                         [&] { outcomes.push_back("succeeded"); });
        QObject::connect(&conversion, &ConversionController::cancelled, &listening,
                         [&] { outcomes.push_back("cancelled"); });
        QObject::connect(&conversion, &ConversionController::failed, &listening,
                         [&](const UserMessage& message) { outcomes.push_back(message.key().toStdString()); });
        conversion.start(reserve(), library);
        EXPECT_TRUE(conversion.isConverting());
        EXPECT_TRUE(waitUntil([&] { return !conversion.isConverting(); }));
        settle();
        return outcomes;
    }

    tavrel::fixtures::TemporaryFolder folder;
    tavrel::FileLibrary library{folder / "Library"};
    FakeBackgroundTasks tasks;
    FakeContinuedProcessingScheduler scheduler;
    std::vector<double> reports;
    std::exception_ptr failure;
    std::function<void(double)> lateReport;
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

} // namespace
