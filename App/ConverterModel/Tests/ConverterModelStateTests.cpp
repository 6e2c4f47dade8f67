#include "ModelTestSupport.h"

#include "AppLanguageSettings.h"
#include "ConverterErrors.h"
#include "L.h"
#include "SharedAudioInbox.h"
#include "SizeEstimate.h"

#include "Support/LibraryFixtures.h"
#include "TavrelCore/Cancellation.h"
#include "TavrelCore/FileError.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace modeltest;
using tavrel::ConversionError;
using tavrel::FileError;

TEST(ConverterModelCreation, OpensTheLibraryRemovesLeftoverImportsAndLoadsTheHistory)
{
    ModelHarness harness;
    const fs::path root = harness.libraryRoot();
    fs::create_directories(root / "Imports" / "OLD");
    tavrel::fixtures::writeText(root / "Imports" / "OLD" / "take.wav", "left over");
    const fs::path kept =
        tavrel::fixtures::makeExport(root / "Exports", "A", "take(1).mp3", tavrel::fixtures::fakeFingerprint('a'));

    auto model = harness.makeModel();

    EXPECT_TRUE(model->hasLibrary());
    EXPECT_FALSE(model->errorMessage().has_value());
    EXPECT_TRUE(fs::is_directory(root / "Exports"));
    EXPECT_TRUE(fs::is_empty(root / "Imports"));
    EXPECT_TRUE(fs::exists(root / "CACHEDIR.TAG"));
    ASSERT_EQ(model->history().size(), 1u);
    EXPECT_EQ(model->history()[0].url, kept);
    EXPECT_EQ(model->screen(), ConverterScreen::home);
    EXPECT_EQ(model->quality(), tavrel::ConversionQuality::standard);
    EXPECT_EQ(model->playbackRate(), 1.0f);
}

// The history is listed off the main thread once the model exists; the
// files handed over and the inbox's look wait for it and keep the start-up's
// order: the files first (the first imports, the model refuses the others
// while it runs), then the inbox, which waits for a later look while a file
// imports. The backup tag comes before the removal of leftover imports: when
// it fails the leftovers stay, the storage error shows and the history waits
// for the next refresh; a failed listing shows the same error. Either way the
// waiting files still import, and their import clears the error as any
// import does.
TEST(ConverterModelCreation, HistoryArrivesAfterCreationAndTheStartWaitsForIt)
{
    enum class Start { works, backupFails, listingFails };
    const struct {
        const char* name;
        std::vector<const char*> files;
        bool inboxEntry;
        Start start;
        const char* imported;
        bool entryWaits;
    } cases[] = {
        {"nothing handed over", {}, false, Start::works, "", false},
        {"the inbox alone", {}, true, Start::works, "shared.wav", false},
        {"a file before the inbox", {"one.wav"}, true, Start::works, "one.wav", true},
        {"two files: the second is refused", {"one.wav", "two.wav"}, false, Start::works, "one.wav", false},
        {"the backup tag fails", {"one.wav"}, false, Start::backupFails, "one.wav", false},
        {"the backup tag fails, nothing waits", {}, false, Start::backupFails, "", false},
        {"the listing fails", {"one.wav"}, false, Start::listingFails, "one.wav", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ModelHarness harness;
        harness.historyGate = std::make_shared<HistoryGate>();
        harness.backupExclusionWorks = c.start != Start::backupFails;
        const fs::path kept = tavrel::fixtures::makeExport(harness.libraryRoot() / "Exports", "A", "take(1).mp3",
                                                           tavrel::fixtures::fakeFingerprint('a'));
        const fs::path leftover = harness.libraryRoot() / "Imports" / "OLD" / "take.wav";
        fs::create_directories(leftover.parent_path());
        tavrel::fixtures::writeText(leftover, "left over");
        if (c.inboxEntry)
            SharedAudioInbox::enqueue(writeRecording(harness.sources() / "shared.wav", 0.5), harness.inboxRoot());

        auto model = harness.makeModel();
        std::vector<std::optional<QString>> errors;
        QObject::connect(model.get(), &ConverterModel::errorMessageChanged, model.get(),
                         [&] { errors.push_back(model->errorMessage()); });
        QSignalSpy loaded(model.get(), &ConverterModel::historyLoadedChanged);
        auto* rows = model->property("history").value<HistoryModel*>();
        ASSERT_NE(rows, nullptr);
        QSignalSpy inserted(rows, &QAbstractItemModel::rowsInserted);
        QSignalSpy reset(rows, &QAbstractItemModel::modelReset);
        EXPECT_TRUE(model->hasLibrary());
        EXPECT_FALSE(model->isHistoryLoaded());
        EXPECT_TRUE(model->history().empty());
        std::vector<fs::path> files;
        for (const char* name : c.files)
            files.push_back(writeRecording(harness.sources() / name, 0.5));
        model->importOpenedFiles(files);
        model->importSharedRecordingIfAvailable();
        EXPECT_FALSE(model->isImporting()) << "nothing starts before the history is known";

        if (c.start == Start::listingFails)
            harness.historyGate->openFailing();
        else
            harness.historyGate->open();
        ASSERT_TRUE(waitUntil([&] { return model->isHistoryLoaded(); }));
        EXPECT_EQ(loaded.count(), 1);
        if (c.start == Start::works) {
            ASSERT_EQ(model->history().size(), 1u);
            EXPECT_EQ(model->history()[0].url, kept);
            // The listing arrives as one insertion into the views' rows.
            EXPECT_EQ(inserted.count(), 1);
            EXPECT_EQ(reset.count(), 0);
            EXPECT_EQ(rows->count(), 1);
            EXPECT_TRUE(errors.empty());
        } else {
            EXPECT_TRUE(model->history().empty()) << "left for the next refresh";
            ASSERT_FALSE(errors.empty());
            EXPECT_EQ(errors.front(), L::text("error.storage"));
        }
        ASSERT_TRUE(waitUntil([&] { return !model->isBusy(); }));
        settle();
        EXPECT_EQ(fs::exists(leftover), c.start == Start::backupFails) << "a failed tag skips the removal";
        EXPECT_EQ(model->input() ? model->input()->filename().string() : "", c.imported);
        EXPECT_EQ(SharedAudioInbox::pending(harness.inboxRoot()).size(), c.entryWaits ? 1u : 0u);
        if (c.start != Start::works)
            EXPECT_EQ(model->errorMessage(), *c.imported ? std::nullopt : std::optional(L::text("error.storage")));
    }
}

// A refresh made while the start-up's listing is still under way is newer:
// the start-up's late answer is dropped.
TEST(ConverterModelCreation, AnOlderStartUpListingIsDroppedOnceANewerRefreshRan)
{
    ModelHarness harness;
    harness.historyGate = std::make_shared<HistoryGate>();
    const fs::path exports = harness.libraryRoot() / "Exports";
    const fs::path first =
        tavrel::fixtures::makeExport(exports, "A", "take(1).mp3", tavrel::fixtures::fakeFingerprint('a'));
    auto model = harness.makeModel();
    ASSERT_TRUE(waitUntil([&] { return harness.historyGate->isHeld(); }));

    model->refreshHistory();
    ASSERT_EQ(model->history().size(), 1u);
    EXPECT_TRUE(model->isHistoryLoaded());
    tavrel::fixtures::makeExport(exports, "B", "other(1).mp3", tavrel::fixtures::fakeFingerprint('b'));
    harness.historyGate->open();
    settle();
    ASSERT_EQ(model->history().size(), 1u) << "the listing that saw both exports came too late";
    EXPECT_EQ(model->history()[0].url, first);
}

TEST(ConverterModelCreation, DefaultRootIsTavrelInApplicationSupport)
{
    ModelHarness harness;
    auto model = harness.makeModel(std::nullopt);
    EXPECT_TRUE(model->hasLibrary());
    EXPECT_TRUE(fs::is_directory(harness.folder.path() / "Support" / "Tavrel" / "Imports"));
}

TEST(ConverterModelCreation, StorageFailureLeavesNoLibraryAndRefusesImports)
{
    struct Case {
        const char* name;
        bool supportWorks;
        bool rootUnderAFile;
    } cases[] = {
        {"no application-support folder", false, false},
        {"library folders cannot be made", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ModelHarness harness;
        harness.applicationSupportWorks = c.supportWorks;
        const fs::path blocker = harness.folder.path() / "plain-file";
        tavrel::fixtures::writeText(blocker, "not a folder");
        auto model = harness.makeModel(c.rootUnderAFile ? blocker / "Library" : harness.libraryRoot());

        EXPECT_FALSE(model->hasLibrary());
        EXPECT_EQ(model->errorMessage(), L::text("error.storage"));
        EXPECT_TRUE(model->history().empty());

        const fs::path source = writeRecording(harness.sources() / "take.wav", 0.5);
        int callbacks = 0;
        model->importFile(
            source, [&] { ++callbacks; }, [&] { ++callbacks; });
        EXPECT_FALSE(model->isImporting());
        settle();
        EXPECT_EQ(callbacks, 0);
        EXPECT_FALSE(model->input().has_value());
        EXPECT_THROW(model->clearLocalAudio(), FileError);
    }
}

TEST(ConverterModelErrors, MapsEachFailureToItsKey)
{
    struct Case {
        const char* name;
        std::exception_ptr error;
        const char* key;
    } cases[] = {
        {"unsupportedFile", std::make_exception_ptr(ConversionError(ConversionError::unsupportedFile)), "error.format"},
        {"emptyAudio", std::make_exception_ptr(ConversionError(ConversionError::emptyAudio)), "error.empty"},
        {"tooLarge", std::make_exception_ptr(ConversionError(ConversionError::tooLarge)), "error.size"},
        {"tooLong", std::make_exception_ptr(ConversionError(ConversionError::tooLong)), "error.duration"},
        {"unsupportedChannels", std::make_exception_ptr(ConversionError(ConversionError::unsupportedChannels)),
         "error.channels"},
        {"unreadableAudio", std::make_exception_ptr(ConversionError(ConversionError::unreadableAudio)), "error.read"},
        {"encoderFailed", std::make_exception_ptr(ConversionError(ConversionError::encoderFailed)), "error.encode"},
        {"outputExists", std::make_exception_ptr(ConversionError(ConversionError::outputExists)), "error.exists"},
        {"file error", std::make_exception_ptr(FileError(FileError::fileWriteNoPermission)), "error.general"},
        {"cancellation", std::make_exception_ptr(tavrel::CancellationError()), "error.general"},
        {"anything else", std::make_exception_ptr(std::runtime_error("raw text")), "error.general"},
        {"a thrown integer", std::make_exception_ptr(7), "error.general"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(converterErrorKey(c.error), c.key);
        EXPECT_EQ(ConverterModel::message(c.error), L::text(c.key));
    }
}

// A shown message keeps its key, so it is looked up again, and notified, when
// the language changes; a text a view wrote stays as it was written.
class ConverterModelMessages : public testing::Test {
protected:
    void SetUp() override
    {
        L::setTableFolder(QStringLiteral(":/model-test-i18n"));
        AppLanguageSettings::resetShared();
        choose(AppLanguage::english);
    }
    void TearDown() override
    {
        L::setTableFolder(QStringLiteral(":/i18n"));
        AppLanguageSettings::resetShared();
    }
    static void choose(AppLanguage language) { AppLanguageSettings::shared().setSelection(language); }
};

TEST_F(ConverterModelMessages, FollowTheLanguageWhileShown)
{
    ModelHarness harness;
    harness.gate = std::make_shared<ConversionGate>();
    harness.applicationSupportWorks = false;
    auto withoutLibrary = harness.makeModel();
    ASSERT_EQ(withoutLibrary->errorMessage(), QStringLiteral("Storage is not available."));

    harness.applicationSupportWorks = true;
    auto model = harness.makeModel();
    ASSERT_TRUE(harness.importAndWait(*model, writeRecording(harness.sources() / "take.wav", 0.5)));
    ASSERT_TRUE(harness.startConversion(*model));
    model->cancel();
    ASSERT_TRUE(waitUntil([&] { return !model->isConverting(); }));
    ASSERT_EQ(model->notice(), QStringLiteral("Conversion cancelled."));

    QSignalSpy errors(withoutLibrary.get(), &ConverterModel::errorMessageChanged);
    QSignalSpy notices(model.get(), &ConverterModel::noticeChanged);
    choose(AppLanguage::german);
    EXPECT_EQ(errors.count(), 1);
    EXPECT_EQ(withoutLibrary->errorMessage(), QStringLiteral("Der Speicher ist nicht verfügbar."));
    EXPECT_EQ(notices.count(), 1);
    EXPECT_EQ(model->notice(), QStringLiteral("Umwandlung abgebrochen."));

    withoutLibrary->setErrorMessage(QStringLiteral("as a view wrote it"));
    errors.clear();
    choose(AppLanguage::english);
    EXPECT_EQ(errors.count(), 0);
    EXPECT_EQ(withoutLibrary->errorMessage(), QStringLiteral("as a view wrote it"));
    EXPECT_EQ(model->notice(), QStringLiteral("Conversion cancelled."));
}

TEST(ConverterModelFormatters, TimeIsMinutesAndSeconds)
{
    struct Case {
        double seconds;
        const char* text;
    } cases[] = {
        {-1, "0:00"},    {std::nan(""), "0:00"}, {std::numeric_limits<double>::infinity(), "0:00"},
        {0, "0:00"},     {59.9, "0:59"},         {60, "1:00"},
        {3725, "62:05"}, {14'400, "240:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(ConverterModel::time(c.seconds), c.text);
    }
}

TEST(ConverterModelEstimate, FollowsTheBitRateFormula)
{
    struct Case {
        double seconds;
        int kbps;
        int64_t bytes;
    } cases[] = {
        {0, 128, 4'096},   {60, 128, 964'096}, {0.5, 96, 10'096}, {14'400, 320, 576'004'096},
        {60, 96, 724'096}, {0.001, 96, 4'108},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.seconds << " s at " << c.kbps);
        EXPECT_EQ(estimatedMP3Bytes(c.seconds, c.kbps), c.bytes);
    }
}

TEST(ConverterModelEstimate, ComparesWithTheImportedFile)
{
    ModelHarness harness;
    auto model = harness.makeModel();
    EXPECT_EQ(model->estimatedBytes(), 4'096);
    EXPECT_FALSE(model->estimateIsLarger());

    // 2 s of 16 kHz mono float: 128,000 bytes of samples, so the MP3 is
    // smaller at 96 kbit/s (28,096) and at 320 kbit/s (84,096) too.
    ASSERT_TRUE(harness.importAndWait(*model, writeRecording(harness.sources() / "take.wav", 2)));
    QSignalSpy estimate(model.get(), &ConverterModel::estimateChanged);
    model->setQuality(tavrel::ConversionQuality::maximum);
    EXPECT_EQ(estimate.count(), 1);
    EXPECT_EQ(model->estimatedBytes(), static_cast<int64_t>(std::ceil(model->info()->duration * 320 * 125)) + 4'096);
    EXPECT_FALSE(model->estimateIsLarger());
}

TEST(ConverterModelEstimate, IsLargerOnlyWhenTheMP3WouldOutgrowTheSource)
{
    ModelHarness harness;
    auto model = harness.makeModel();
    // 2 s of 8 kHz mono float: 64,000 bytes of samples (256 kbit/s), so only
    // 320 kbit/s makes the MP3 the larger file (84,096 bytes).
    ASSERT_TRUE(harness.importAndWait(*model, writeRecording(harness.sources() / "low.wav", 2, {}, 8'000)));
    const struct {
        tavrel::ConversionQuality quality;
        bool larger;
    } cases[] = {
        {tavrel::ConversionQuality::compact, false},
        {tavrel::ConversionQuality::standard, false},
        {tavrel::ConversionQuality::high, false},
        {tavrel::ConversionQuality::maximum, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(tavrel::rawValue(c.quality));
        model->setQuality(c.quality);
        EXPECT_EQ(model->estimateIsLarger(), c.larger)
            << model->estimatedBytes() << " estimated for " << model->info()->bytes << " bytes";
    }
}

TEST(ConverterModelPages, MoveHomeAndBackToConfigure)
{
    ModelHarness harness;
    auto model = harness.makeModel();

    model->editConversion();
    EXPECT_EQ(model->screen(), ConverterScreen::home) << "no import to configure";

    ASSERT_TRUE(harness.importAndWait(*model, writeRecording(harness.sources() / "take.wav", 1)));
    model->setNoiseReduction(true);
    model->goHome();
    EXPECT_EQ(model->screen(), ConverterScreen::home);
    EXPECT_TRUE(model->input().has_value()) << "the import stays";
    model->editConversion();
    EXPECT_EQ(model->screen(), ConverterScreen::configure);
    EXPECT_TRUE(model->noiseReduction()) << "the options stay";
}

} // namespace
