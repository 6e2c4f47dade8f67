#include "ModelTestSupport.h"

#include "ConversionBackgroundSession.h"
#include "L.h"

#include "Support/CaseName.h"
#include "Support/LibraryFixtures.h"
#include "Support/Mp3Probe.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using namespace modeltest;

std::string fileName(const fs::path& path) { return path.filename().string(); }

struct EndToEndCase {
    const char* name;
    bool m4a;
    bool noiseReduction;
    bool voiceEnhancement;
    tavrel::ConversionQuality quality;
    const char* expectedName;
};

class ConverterModelEndToEnd : public testing::TestWithParam<EndToEndCase> { };

TEST_P(ConverterModelEndToEnd, ConvertsTheImportAndShowsTheResult)
{
    const auto& c = GetParam();
    ModelHarness harness;
    auto model = harness.makeModel();
    const fs::path source = c.m4a ? writeM4A(harness.sources() / "take.m4a", 1.5)
                                  : writeRecording(harness.sources() / "take.wav", 1.5, {}, 44'100, 2);
    ASSERT_TRUE(harness.importAndWait(*model, source));
    model->setNoiseReduction(c.noiseReduction);
    model->setVoiceEnhancement(c.voiceEnhancement);
    model->setQuality(c.quality);
    const auto importedBars = model->waveform();

    std::vector<double> shownProgress;
    QObject::connect(model.get(), &ConverterModel::progressChanged,
                     [&] { shownProgress.push_back(model->progress()); });
    std::vector<ConverterScreen> pages;
    QObject::connect(model.get(), &ConverterModel::screenChanged, [&] { pages.push_back(model->screen()); });
    model->convert();
    EXPECT_TRUE(model->isBusy());
    ASSERT_TRUE(waitUntil([&] { return !model->isBusy(); }));
    EXPECT_EQ(pages, (std::vector{ConverterScreen::converting, ConverterScreen::result}));

    EXPECT_FALSE(model->errorMessage().has_value()) << model->errorMessage()->toStdString();
    ASSERT_EQ(model->screen(), ConverterScreen::result);
    const CompletedAudio& result = *model->result();
    EXPECT_EQ(QString::fromStdString(fileName(result.url)), QString(c.expectedName)
                                                                .replace("DENOISE", L::text("filename.denoise"))
                                                                .replace("VOICE", L::text("filename.voice")));
    EXPECT_EQ(result.fingerprint, *model->fingerprint());
    EXPECT_EQ(result.sourceBytes, model->info()->bytes);
    EXPECT_EQ(result.bitrate, tavrel::rawValue(c.quality));
    EXPECT_EQ(result.bytes, static_cast<int64_t>(fs::file_size(result.url)));
    EXPECT_NEAR(result.duration, 1.5, 0.05);
    EXPECT_EQ(result.waveform.size(), 56u);
    if (!c.noiseReduction && !c.voiceEnhancement) {
        EXPECT_EQ(result.waveform, importedBars) << "no effect: the imported bars are kept";
    }
    const auto probe = tavrel::fixtures::probeMp3(result.url);
    EXPECT_TRUE(probe.constantBitrate);
    EXPECT_EQ(probe.firstFrame.bitrate, tavrel::rawValue(c.quality));

    ASSERT_EQ(model->history().size(), 1u);
    EXPECT_EQ(model->history()[0].url, result.url);
    EXPECT_EQ(tavrel::fixtures::readText(result.url.parent_path() / "fingerprint.txt"), result.fingerprint);

    ASSERT_FALSE(shownProgress.empty());
    EXPECT_TRUE(std::is_sorted(shownProgress.begin(), shownProgress.end())) << "the shown progress never goes down";
    EXPECT_EQ(model->progress(), 1.0);

    EXPECT_TRUE(harness.tasks->held().empty()) << "background time is given back";
    EXPECT_FALSE(model->backgroundSession().control());
}

INSTANTIATE_TEST_SUITE_P(Inputs, ConverterModelEndToEnd,
                         testing::Values(EndToEndCase{"WavWithoutEffects", false, false, false,
                                                      tavrel::ConversionQuality::standard, "take(1).mp3"},
                                         EndToEndCase{"M4AWithBothSpeechEffects", true, true, true,
                                                      tavrel::ConversionQuality::compact, "take(1)-DENOISE-VOICE.mp3"}),
                         CaseName());

TEST(ConverterModelConversion, NumbersSuccessiveExportsOfOneSource)
{
    ModelHarness harness;
    auto model = harness.makeModel();
    ASSERT_TRUE(harness.importAndWait(*model, writeRecording(harness.sources() / "memo.wav", 0.5)));
    harness.convertAndWait(*model);
    model->editConversion();
    harness.convertAndWait(*model);
    ASSERT_EQ(model->screen(), ConverterScreen::result);
    EXPECT_EQ(fileName(model->result()->url), "memo(2).mp3");
    EXPECT_EQ(model->history().size(), 2u);
}

// The export's name is reserved off the main thread, and the model is busy
// meanwhile; a reservation that fails changes nothing but the error: the
// page stays, playback goes on, a notice stays, no conversion is shown as
// running and no background time is asked for.
TEST(ConverterModelConversion, FailedReservationChangesNothingElse)
{
    for (bool afterACancel : {false, true}) {
        SCOPED_TRACE(afterACancel ? "a notice shown" : "a fresh import");
        ModelHarness harness;
        harness.gate = std::make_shared<ConversionGate>();
        auto model = harness.makeModel();
        const fs::path source = writeRecording(harness.sources() / "take.wav", 0.5);
        ASSERT_TRUE(harness.importAndWait(*model, source));
        if (afterACancel) {
            ASSERT_TRUE(harness.startConversion(*model));
            model->cancel();
            ASSERT_TRUE(waitUntil([&] { return !model->isBusy(); }));
            ASSERT_EQ(model->notice(), L::text("conversion.cancelled"));
        }
        tavrel::fixtures::writeText(harness.libraryRoot() / "Exports" / ".export-sequences.json", "[not an object");
        model->play(source, PlaybackMode::wholeFile);
        settle();
        ASSERT_TRUE(model->isPlaying());
        const std::optional<QString> notice = model->notice();
        const std::size_t tasksBefore = harness.tasks->began.size();
        QSignalSpy converting(model.get(), &ConverterModel::isConvertingChanged);
        QSignalSpy pages(model.get(), &ConverterModel::screenChanged);

        model->convert();
        EXPECT_TRUE(model->isBusy()) << "busy while the name is reserved";
        model->goHome();
        model->importFile(source);
        model->convert();
        EXPECT_EQ(model->screen(), ConverterScreen::configure);
        EXPECT_FALSE(model->isImporting());
        ASSERT_TRUE(waitUntil([&] { return !model->isBusy(); }));
        settle();
        EXPECT_EQ(model->errorMessage(), L::text("error.general"));
        EXPECT_EQ(model->screen(), ConverterScreen::configure);
        EXPECT_EQ(pages.count(), 0);
        EXPECT_EQ(converting.count(), 0) << "never shown as converting";
        EXPECT_TRUE(model->isPlaying()) << "playback goes on";
        EXPECT_EQ(model->notice(), notice);
        EXPECT_EQ(harness.tasks->began.size(), tasksBefore) << "no background task for a conversion that never started";
        EXPECT_TRUE(model->history().empty());
        EXPECT_EQ(std::distance(fs::directory_iterator(harness.libraryRoot() / "Exports"), fs::directory_iterator()), 1)
            << "the numbering file alone";
    }
}

// A file opened with the app while a conversion runs is dropped: the
// conversion's own outcome shows, the result page or the failure's error.
TEST(ConverterModelConversion, AFileOpenedDuringAConversionLeavesItsOutcomeShown)
{
    for (bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "the conversion fails" : "the conversion succeeds");
        ModelHarness harness;
        harness.gate = std::make_shared<ConversionGate>();
        auto model = harness.makeModel();
        ASSERT_TRUE(harness.importAndWait(*model, writeRecording(harness.sources() / "take.wav", 0.5)));
        const fs::path imported = *model->input();
        ASSERT_TRUE(harness.startConversion(*model));
        model->importOpenedFiles({writeRecording(harness.sources() / "opened.wav", 0.5)});
        if (fails)
            harness.gate->failWith(engineFailures().front().error);
        harness.gate->open();
        ASSERT_TRUE(waitUntil([&] { return !model->isBusy(); }));
        settle();
        EXPECT_FALSE(model->isBusy());
        EXPECT_EQ(model->input(), imported);
        EXPECT_EQ(model->screen(), fails ? ConverterScreen::configure : ConverterScreen::result);
        EXPECT_EQ(model->errorMessage(), fails ? std::optional(L::text(engineFailures().front().key)) : std::nullopt);
    }
}

TEST(ConverterModelConversion, EngineFailureReturnsToConfigureWithItsMessage)
{
    ModelHarness harness;
    auto model = harness.makeModel();
    ASSERT_TRUE(harness.importAndWait(*model, writeRecording(harness.sources() / "take.wav", 0.5)));
    // The imported copy disappears behind the model's back.
    fs::remove(*model->input());

    harness.convertAndWait(*model);
    EXPECT_EQ(model->screen(), ConverterScreen::configure);
    ASSERT_TRUE(model->errorMessage().has_value());
    EXPECT_NE(*model->errorMessage(), L::text("conversion.cancelled"));
    EXPECT_FALSE(model->notice().has_value());
    EXPECT_TRUE(model->history().empty());
    EXPECT_FALSE(model->result().has_value());
    EXPECT_TRUE(harness.tasks->held().empty());
}

TEST(ConverterModelConversion, EngineFailuresShowTheirOwnText)
{
    ModelHarness harness;
    harness.gate = std::make_shared<ConversionGate>();
    auto model = harness.makeModel();
    ASSERT_TRUE(harness.importAndWait(*model, writeRecording(harness.sources() / "take.wav", 0.5)));
    for (const auto& c : engineFailures()) {
        SCOPED_TRACE(c.name);
        harness.gate->failWith(c.error);
        harness.gate->open();
        harness.convertAndWait(*model);
        EXPECT_EQ(model->screen(), ConverterScreen::configure);
        EXPECT_EQ(model->errorMessage(), L::text(c.key));
        EXPECT_FALSE(model->notice().has_value());
        EXPECT_TRUE(model->history().empty());
    }
}

// A conversion that the gate holds at its start, so each test decides when
// it runs and where it waits.
class ConverterModelRunningConversion : public testing::Test {
protected:
    void SetUp() override
    {
        harness.gate = std::make_shared<ConversionGate>();
        model = harness.makeModel();
        ASSERT_TRUE(harness.importAndWait(*model, writeRecording(harness.sources() / "long.wav", 4, {}, 44'100, 2)));
        model->setNoiseReduction(true);
    }

    // Starts the conversion and lets background time run out before the
    // engine starts, so it waits at its pause switch.
    void convertAndExpire()
    {
        ASSERT_TRUE(harness.startConversion(*model));
        ASSERT_EQ(harness.tasks->held().size(), 1u);
        harness.tasks->expire();
        ASSERT_TRUE(waitUntil([&] { return model->notice().has_value(); }));
        ASSERT_TRUE(harness.gate->waitUntilHeld());
        harness.gate->open();
    }

    // Releases the pause through `release` and waits for the end.
    void releaseAndWait(const std::function<void()>& release)
    {
        harness.gate->noteRelease();
        release();
        ASSERT_TRUE(waitUntil([&] { return !model->isConverting(); }));
        EXPECT_TRUE(harness.gate->passedSwitchAfterRelease()) << "the conversion waited at its pause switch";
    }

    ModelHarness harness;
    std::unique_ptr<ConverterModel> model;
};

TEST_F(ConverterModelRunningConversion, PausesWhenBackgroundTimeRunsOutAndResumesOnActivation)
{
    convertAndExpire();
    EXPECT_EQ(model->notice(), L::text("background.paused"));
    EXPECT_TRUE(harness.tasks->held().empty()) << "background time is given back";
    QCoreApplication::processEvents();
    EXPECT_EQ(model->progress(), 0) << "a paused conversion does not advance";
    EXPECT_TRUE(model->isConverting());

    releaseAndWait([&] {
        model->resumeBackgroundWork();
        EXPECT_FALSE(model->notice().has_value());
        EXPECT_EQ(harness.tasks->held().size(), 1u) << "a new ordinary task is held";
    });
    EXPECT_EQ(model->screen(), ConverterScreen::result);
    EXPECT_TRUE(harness.tasks->held().empty());
}

// The desktop's wake from sleep stands in for the activation that follows it
// elsewhere.
TEST_F(ConverterModelRunningConversion, WakeFromSleepResumesAPausedConversion)
{
    convertAndExpire();
    releaseAndWait([&] {
        harness.tasks->wake();
        EXPECT_FALSE(model->notice().has_value());
        EXPECT_EQ(harness.tasks->held().size(), 1u) << "a new ordinary task is held";
    });
    EXPECT_EQ(model->screen(), ConverterScreen::result);
}

TEST_F(ConverterModelRunningConversion, CancelDuringAPauseReturnsToConfigureWithTheNotice)
{
    convertAndExpire();
    model->cancel();
    ASSERT_TRUE(waitUntil([&] { return !model->isConverting(); }));
    settle();
    EXPECT_EQ(model->screen(), ConverterScreen::configure);
    EXPECT_EQ(model->notice(), L::text("conversion.cancelled"));
    EXPECT_FALSE(model->errorMessage().has_value());
    EXPECT_TRUE(model->history().empty());
    EXPECT_FALSE(model->result().has_value());
    // The export's folder may stay, but without an MP3.
    for (const auto& entry : fs::recursive_directory_iterator(harness.libraryRoot() / "Exports"))
        EXPECT_NE(entry.path().extension(), ".mp3") << entry.path();

    const double before = model->progress();
    settle();
    EXPECT_EQ(model->progress(), before) << "reports after the end are dropped";
}

TEST_F(ConverterModelRunningConversion, ContinuedProcessingTakesOverAndShowsThousandths)
{
    ASSERT_TRUE(harness.startConversion(*model));
    ASSERT_EQ(harness.scheduler->registered.size(), 1u);
    const QString identifier = harness.scheduler->registered[0];
    EXPECT_TRUE(identifier.startsWith("org.example.tavrel.conversion."));
    auto task = std::make_shared<FakeContinuedProcessingTask>(identifier);
    ASSERT_TRUE(harness.scheduler->launch(task));
    ASSERT_TRUE(waitUntil([&] { return model->backgroundSession().continued() != nullptr; }));
    EXPECT_TRUE(harness.tasks->held().empty()) << "the continued task replaces the ordinary one";
    EXPECT_EQ(task->totalUnits, 1000);

    harness.gate->open();
    ASSERT_TRUE(waitUntil([&] { return !model->isConverting(); }));
    EXPECT_EQ(model->screen(), ConverterScreen::result);
    EXPECT_EQ(task->completedUnits, 1000);
    EXPECT_EQ(task->completions, std::vector<bool>{true});
    EXPECT_EQ(harness.scheduler->cancelled, std::vector<QString>{identifier});
}

TEST_F(ConverterModelRunningConversion, ExpiredContinuedTaskPausesUntilActivation)
{
    ASSERT_TRUE(harness.startConversion(*model));
    auto task = std::make_shared<FakeContinuedProcessingTask>(harness.scheduler->registered.at(0));
    ASSERT_TRUE(harness.scheduler->launch(task));
    ASSERT_TRUE(waitUntil([&] { return model->backgroundSession().continued() != nullptr; }));

    // While the continued task is held, activation asks for nothing more.
    model->resumeBackgroundWork();
    EXPECT_TRUE(harness.tasks->held().empty());

    task->expire();
    ASSERT_TRUE(waitUntil([&] { return model->notice().has_value(); }));
    EXPECT_EQ(model->notice(), L::text("background.paused"));
    EXPECT_EQ(task->completions, std::vector<bool>{false});
    EXPECT_FALSE(model->backgroundSession().continued());
    ASSERT_TRUE(harness.gate->waitUntilHeld());
    harness.gate->open();

    releaseAndWait([&] {
        model->resumeBackgroundWork();
        EXPECT_FALSE(model->notice().has_value());
        EXPECT_EQ(harness.tasks->held().size(), 1u) << "an ordinary task again; no second request";
        EXPECT_EQ(harness.scheduler->submitted.size(), 1u);
    });
    EXPECT_EQ(model->screen(), ConverterScreen::result);
}

TEST_F(ConverterModelRunningConversion, DeletingTheLastResultKeepsTheConvertingPage)
{
    harness.gate->open();
    harness.convertAndWait(*model);
    ASSERT_EQ(model->screen(), ConverterScreen::result);
    const tavrel::StoredMP3 shown = model->history().at(0);
    model->editConversion();
    convertAndExpire();

    model->deleteExport(shown);
    EXPECT_FALSE(model->result().has_value());
    EXPECT_TRUE(model->history().empty());
    EXPECT_EQ(model->screen(), ConverterScreen::converting);

    releaseAndWait([&] { model->resumeBackgroundWork(); });
    EXPECT_EQ(model->screen(), ConverterScreen::result);
}

// When the fingerprint cannot be stored beside the finished MP3, the export is
// taken back whole: the history would otherwise hold a file it cannot number.
TEST_F(ConverterModelRunningConversion, FailedRecordDeletesTheExport)
{
    convertAndExpire();
    // A folder in the way of fingerprint.txt makes its atomic write fail.
    const fs::path folder = harness.gate->output().parent_path();
    ASSERT_EQ(folder.parent_path(), harness.libraryRoot() / "Exports");
    fs::create_directories(folder / "fingerprint.txt" / "in-the-way");

    releaseAndWait([&] { model->resumeBackgroundWork(); });
    settle();
    EXPECT_EQ(model->screen(), ConverterScreen::configure);
    EXPECT_TRUE(model->errorMessage().has_value());
    EXPECT_FALSE(model->result().has_value());
    EXPECT_TRUE(model->history().empty());
    EXPECT_FALSE(fs::exists(folder)) << "the export's folder is removed with its MP3";
}

TEST(ConverterModelConversion, CancelWithoutAConversionChangesNothing)
{
    ModelHarness harness;
    auto model = harness.makeModel();
    QSignalSpy notice(model.get(), &ConverterModel::noticeChanged);
    QSignalSpy screen(model.get(), &ConverterModel::screenChanged);
    model->cancel();
    model->resumeBackgroundWork();
    settle();
    EXPECT_EQ(notice.count(), 0);
    EXPECT_EQ(screen.count(), 0);
    EXPECT_TRUE(harness.tasks->began.empty());
}

} // namespace
