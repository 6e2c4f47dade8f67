/*
 * Tests how ConverterModel imports audio, keeps its export history and clears local audio, using a
 * ModelHarness that supplies the library root, a sources folder and an inbox root. The
 * ConverterModelImport fixture builds one model per test, and importAndCount runs an import to its
 * end while counting success and failure callbacks. ConverterModelHistoryEntries adds one imported
 * recording converted twice, so each of its tests starts with two exports, talk(1).mp3 and
 * talk(2).mp3. Background work is waited out by polling isImporting, isAnalyzing or isBusy with
 * waitUntil before any state is checked.
 */
#include "ModelTestSupport.h"

#include "L.h"
#include "SharedAudioInbox.h"

#include "Support/LibraryFixtures.h"
#include "TavrelCore/FileError.h"

#include <gtest/gtest.h>

namespace {

using namespace modeltest;

// Lists every entry directly under the library's Imports folder. A size of 1 means exactly one
// import folder is left, which is how the tests detect leftovers.
// std::filesystem::directory_iterator throws if the folder cannot be opened.
std::vector<fs::path> importFolders(const ModelHarness& harness)
{
    std::vector<fs::path> folders;
    for (const auto& entry : fs::directory_iterator(harness.libraryRoot() / "Imports"))
        folders.push_back(entry.path());
    return folders;
}

class ConverterModelImport : public testing::Test {
protected:
    // The harness member is constructed before SetUp runs, so the model is built over the
    // harness's folders.
    void SetUp() override { model = harness.makeModel(); }

    // Imports and counts the callbacks.
    void importAndCount(const fs::path& source)
    {
        // The callbacks capture the fixture by reference and add to its counters. The counters are
        // never reset, so within one test they count every import made so far.
        model->importFile(
            source, [&] { ++successes; }, [&] { ++failures; });
        // Checking right after the call requires the import to have started asynchronously rather
        // than finished or been refused on the spot. An ASSERT in this void helper returns only
        // from the helper, so the calling test goes on.
        ASSERT_TRUE(model->isImporting());
        ASSERT_TRUE(waitUntil([&] { return !model->isImporting(); }));
    }

    ModelHarness harness;
    std::unique_ptr<ConverterModel> model;
    int successes = 0;
    int failures = 0;
};

TEST_F(ConverterModelImport, SecondImportReplacesTheFirstAndResetsTheRepairState)
{
    // The first import is made with default options, so that analysis, conversion and option
    // changes can be layered on before the second import.
    importAndCount(writeRecording(harness.sources() / "first.wav", 1, {0.5}));
    ASSERT_EQ(successes, 1);
    const fs::path first = *model->input();
    EXPECT_EQ(first.filename(), "first.wav");
    // Each import gets its own folder directly under Imports; the copied file sits one level below
    // it.
    EXPECT_EQ(first.parent_path().parent_path(), harness.libraryRoot() / "Imports");
    EXPECT_EQ(model->info()->channels, 1);
    EXPECT_EQ(model->fingerprint(), tavrel::FileLibrary::fingerprint(first));
    // The waveform has 56 bars, the same count the silent-file and opened-export tests expect.
    EXPECT_EQ(model->waveform().size(), 56u);
    EXPECT_EQ(model->screen(), ConverterScreen::configure);

    // This builds up repair, result and option state. The second import must then reset the first
    // three and keep the options.
    model->analyzeClicks();
    ASSERT_TRUE(waitUntil([&] { return !model->isAnalyzing(); }));
    ASSERT_TRUE(model->repairPlan().has_value());
    harness.convertAndWait(*model);
    ASSERT_EQ(model->screen(), ConverterScreen::result);
    model->setQuality(tavrel::ConversionQuality::high);
    model->setVoiceEnhancement(true);

    importAndCount(writeM4A(harness.sources() / "second.m4a", 1));
    EXPECT_EQ(successes, 2);
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(model->input()->filename(), "second.m4a");
    EXPECT_EQ(model->info()->channels, 2);
    // Replacing the import deletes the previous import's folder, not just the file, so exactly one
    // folder remains.
    EXPECT_FALSE(fs::exists(first.parent_path())) << "the previous import's folder is removed";
    EXPECT_EQ(importFolders(harness).size(), 1u);
    EXPECT_EQ(model->screen(), ConverterScreen::configure);
    EXPECT_FALSE(model->result().has_value());
    // The repair plan, preview flag and progress belong to the old input and are cleared with it.
    EXPECT_FALSE(model->repairPlan().has_value());
    EXPECT_FALSE(model->repairPreviewed());
    EXPECT_EQ(model->progress(), 0);
    EXPECT_EQ(model->quality(), tavrel::ConversionQuality::high) << "the options stay";
    EXPECT_TRUE(model->voiceEnhancement());
}

TEST_F(ConverterModelImport, BadInputShowsItsTextAndLeavesNothingBehind)
{
    // A successful import serves as the baseline that every failing case below must leave
    // untouched.
    importAndCount(writeRecording(harness.sources() / "good.wav", 0.5));
    const fs::path good = *model->input();
    const std::string fingerprint = *model->fingerprint();

    // A null key means the case only requires some error message, without comparing its text.
    struct Case {
        const char* name;
        std::function<fs::path()> make;
        const char* key;
    } cases[] = {
        {"an MP3",
         [&] {
             const fs::path p = harness.sources() / "song.mp3";
             tavrel::fixtures::writeText(p, "ID3 not wanted");
             return p;
         },
         "error.format"},
        {"a WAV that is no audio",
         [&] {
             const fs::path p = harness.sources() / "broken.wav";
             tavrel::fixtures::writeText(p, "RIFF but nothing else of it");
             return p;
         },
         nullptr},
        {"a missing file", [&] { return harness.sources() / "missing.m4a"; }, "error.general"},
    };
    // The cases share one model, so each failure is measured against the count before it rather
    // than an absolute number.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int failuresBefore = failures;
        importAndCount(c.make());
        EXPECT_EQ(failures, failuresBefore + 1);
        ASSERT_TRUE(model->errorMessage().has_value());
        if (c.key) {
            EXPECT_EQ(*model->errorMessage(), L::text(c.key));
        }
        EXPECT_EQ(model->input(), good) << "the previous import stays";
        EXPECT_EQ(model->fingerprint(), fingerprint);
        EXPECT_EQ(model->screen(), ConverterScreen::configure);
        // A failed import must not leave a half-made folder next to the good one.
        EXPECT_EQ(importFolders(harness), std::vector<fs::path>{good.parent_path()}) << "no import left behind";
    }
    EXPECT_EQ(successes, 1);
}

TEST_F(ConverterModelImport, SilentFileImportsWithFlatBars)
{
    // Bars are relative to the loudest one; silence is flat, not a failure.
    tavrel::fixtures::WavSpec params;
    // 22,050 zero samples give an all-silent signal. Every bar is expected at 0.03 rather than 0,
    // so silence still draws uniform bars.
    params.channels = 1;
    const fs::path source = harness.sources() / "quiet.wav";
    tavrel::fixtures::writeWav(source, params, std::vector<float>(22'050, 0.0f));
    importAndCount(source);
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(model->waveform(), std::vector<double>(56, 0.03));
}

class ConverterModelHistoryEntries : public ConverterModelImport {
protected:
    void SetUp() override
    {
        // The base SetUp must run first so the model exists before the recording is imported.
        ConverterModelImport::SetUp();
        ASSERT_TRUE(harness.importAndWait(*model, writeRecording(harness.sources() / "talk.wav", 0.5)));
        // Two conversions of the same input produce talk(1).mp3 and talk(2).mp3; the later one is
        // the result shown afterwards.
        harness.convertAndWait(*model);
        harness.convertAndWait(*model);
        ASSERT_EQ(model->history().size(), 2u);
    }

    // On a missing name this records a failure but returns an empty entry, so the calling test
    // keeps running with a value that will not match.
    tavrel::StoredMP3 entryNamed(const std::string& name) const
    {
        for (const auto& entry : model->history())
            if (entry.url.filename() == name)
                return entry;
        ADD_FAILURE() << "no export " << name;
        return {};
    }
};

TEST_F(ConverterModelHistoryEntries, OpeningShowsTheExportWithoutSourceFacts)
{
    // Leaving the result page first means the result checked below can only come from openResult.
    model->goHome();
    const auto entry = entryNamed("talk(1).mp3");
    const fs::path input = *model->input();
    model->openResult(entry);
    EXPECT_TRUE(model->isImporting());
    ASSERT_TRUE(waitUntil([&] { return !model->isImporting(); }));
    ASSERT_EQ(model->screen(), ConverterScreen::result);
    EXPECT_EQ(model->result()->url, entry.url);
    EXPECT_EQ(model->result()->fingerprint, entry.fingerprint);
    EXPECT_EQ(model->result()->bytes, entry.bytes);
    EXPECT_NEAR(model->result()->duration, 0.5, 0.05);
    // An export opened from history has no source size or bitrate, since those facts come from a
    // conversion rather than from the MP3.
    EXPECT_FALSE(model->result()->sourceBytes.has_value());
    EXPECT_FALSE(model->result()->bitrate.has_value());
    EXPECT_EQ(model->result()->waveform.size(), 56u);
    EXPECT_EQ(model->input(), input) << "the import is not touched";
    // Editing goes back to the configure screen, which works because the import is still loaded.
    model->editConversion();
    EXPECT_EQ(model->screen(), ConverterScreen::configure);
}

TEST_F(ConverterModelHistoryEntries, OpeningAVanishedExportFailsInPlace)
{
    model->goHome();
    const auto entry = entryNamed("talk(1).mp3");
    // The file is deleted after its history entry is taken, so openResult still gets an entry with
    // a valid-looking URL.
    fs::remove(entry.url);
    model->openResult(entry);
    ASSERT_TRUE(waitUntil([&] { return !model->isImporting(); }));
    EXPECT_TRUE(model->errorMessage().has_value());
    EXPECT_EQ(model->screen(), ConverterScreen::home);
}

TEST_F(ConverterModelHistoryEntries, RenameAcceptsOrRefusesTheName)
{
    // The shown result is talk(2).mp3, the last conversion; renames must keep it in this folder.
    const fs::path before = model->result()->url;
    struct Case {
        const char* name;
        bool accepted;
        const char* file;
    } cases[] = {
        {"", false, "talk(2).mp3"},
        {"a/b", false, "talk(2).mp3"},
        {"   ", false, "talk(2).mp3"},
        {"Interview", true, "Interview.mp3"},
    };
    // The cases run in order on the same result. The three refused names leave talk(2).mp3 in
    // place, and only the last one renames it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing the message before each case stops a stale error from an earlier case from
        // being counted.
        model->setErrorMessage(std::nullopt);
        model->renameResult(c.name);
        EXPECT_EQ(model->errorMessage().has_value(), !c.accepted);
        if (!c.accepted) {
            EXPECT_EQ(*model->errorMessage(), L::text("rename.error"));
        }
        EXPECT_EQ(model->result()->url.filename(), c.file);
        EXPECT_EQ(model->result()->url.parent_path(), before.parent_path());
    }
    EXPECT_TRUE(fs::exists(model->result()->url));
    // The history entry is updated to the new URL rather than keeping the old name.
    EXPECT_EQ(entryNamed("Interview.mp3").url, model->result()->url) << "the history follows";
}

TEST_F(ConverterModelHistoryEntries, DeletingTheShownExportReturnsHome)
{
    const auto shown = entryNamed("talk(2).mp3");
    const auto other = entryNamed("talk(1).mp3");
    ASSERT_EQ(model->result()->url, shown.url);

    model->play(other.url, PlaybackMode::wholeFile);
    // settle gives playback time to start before isPlaying is checked.
    settle();
    ASSERT_TRUE(model->isPlaying());
    // Deleting the export that is playing stops playback, and since it is not the shown result the
    // screen stays put.
    model->deleteExport(other);
    EXPECT_FALSE(model->playingURL().has_value()) << "the playing export stops first";
    EXPECT_EQ(model->screen(), ConverterScreen::result) << "another export: the page stays";
    EXPECT_EQ(model->history().size(), 1u);

    model->deleteExport(shown);
    EXPECT_FALSE(model->result().has_value());
    EXPECT_EQ(model->screen(), ConverterScreen::home);
    EXPECT_TRUE(model->history().empty());
    // Deleting an export removes its whole folder, not only the MP3.
    EXPECT_FALSE(fs::exists(shown.url.parent_path()));
}

// The views name exports by URL: a history that changes between the menu and
// the confirmation (a conversion finishing) still deletes the confirmed one.
TEST_F(ConverterModelHistoryEntries, ViewsOpenAndDeleteByURL)
{
    const auto confirmed = entryNamed("talk(1).mp3");
    // The URL is taken before a third conversion changes the history, to mimic a view that
    // confirmed a deletion earlier.
    const QUrl confirmedURL = QUrl::fromLocalFile(QString::fromStdString(confirmed.url.string()));
    harness.convertAndWait(*model);
    ASSERT_EQ(model->history().size(), 3u);

    // The QUrl overload finds the export by its path rather than by its position in the history.
    model->deleteExport(confirmedURL);
    EXPECT_FALSE(fs::exists(confirmed.url));
    EXPECT_EQ(model->history().size(), 2u);
    for (const auto& entry : model->history())
        EXPECT_NE(entry.url, confirmed.url);

    // Each URL must be refused by both deleteExport and openResult.
    struct Refused {
        const char* what;
        QUrl url;
    } refused[] = {
        {"already deleted", confirmedURL},
        {"not a local file", QUrl("https://example.com/talk(2).mp3")},
        {"outside the library", QUrl::fromLocalFile(QString::fromStdString((harness.sources() / "x.mp3").string()))},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        model->setErrorMessage(std::nullopt);
        model->deleteExport(c.url);
        EXPECT_EQ(model->errorMessage(), L::text("error.storage"));
        EXPECT_EQ(model->history().size(), 2u);
        model->setErrorMessage(std::nullopt);
        // A refused URL is rejected on the spot: no import starts, and an error is set at once.
        model->openResult(c.url);
        EXPECT_FALSE(model->isImporting());
        EXPECT_TRUE(model->errorMessage().has_value());
    }

    model->goHome();
    model->setErrorMessage(std::nullopt);
    const auto second = entryNamed("talk(2).mp3");
    // A local URL inside the library opens the export just like the entry-based overload does.
    model->openResult(QUrl::fromLocalFile(QString::fromStdString(second.url.string())));
    ASSERT_TRUE(waitUntil([&] { return !model->isImporting(); }));
    EXPECT_EQ(model->screen(), ConverterScreen::result);
    EXPECT_EQ(model->result()->url, second.url);
}

TEST_F(ConverterModelHistoryEntries, FailedDeletionChangesNothing)
{
    // Only the URL is set, pointing outside the library, which is enough for the deletion to be
    // refused.
    tavrel::StoredMP3 outside;
    outside.url = harness.sources() / "elsewhere.mp3";
    model->deleteExport(outside);
    EXPECT_EQ(model->errorMessage(), L::text("error.storage"));
    EXPECT_EQ(model->history().size(), 2u);
    EXPECT_EQ(model->screen(), ConverterScreen::result);
}

TEST_F(ConverterModelHistoryEntries, ClearingEmptiesLibraryAndInboxAndKeepsTheOptions)
{
    for (const char* name : {"a.wav", "b.wav"})
        SharedAudioInbox::enqueue(writeRecording(harness.sources() / name, 0.2), harness.inboxRoot());
    ASSERT_EQ(SharedAudioInbox::pending(harness.inboxRoot()).size(), 2u);
    model->setNoiseReduction(true);
    model->setQuality(tavrel::ConversionQuality::maximum);
    model->setUseClickRepair(true);
    // The two conversions in SetUp left progress at 1.0, which clearing must reset.
    ASSERT_EQ(model->progress(), 1.0);

    model->clearLocalAudio();
    EXPECT_TRUE(SharedAudioInbox::pending(harness.inboxRoot()).empty());
    EXPECT_TRUE(fs::is_empty(harness.libraryRoot() / "Imports"));
    // Emptying Exports also drops the (1), (2) numbering, so a later export starts fresh.
    EXPECT_TRUE(fs::is_empty(harness.libraryRoot() / "Exports")) << "the numbering goes too";
    EXPECT_EQ(model->screen(), ConverterScreen::home);
    EXPECT_FALSE(model->input().has_value());
    EXPECT_FALSE(model->info().has_value());
    EXPECT_FALSE(model->fingerprint().has_value());
    EXPECT_FALSE(model->result().has_value());
    EXPECT_TRUE(model->waveform().empty());
    EXPECT_TRUE(model->history().empty());
    // Click repair counts as import state and is cleared; noise reduction and quality are options
    // and stay.
    EXPECT_FALSE(model->useClickRepair()) << "the repair state goes with the import";
    EXPECT_EQ(model->progress(), 0.0);
    EXPECT_TRUE(model->noiseReduction());
    EXPECT_EQ(model->quality(), tavrel::ConversionQuality::maximum);
}

TEST_F(ConverterModelHistoryEntries, ClearingWithoutAnAppGroupEmptiesTheLibrary)
{
    // The flag is set before makeModel, so only the new model is built with it off; the fixture's
    // model keeps its setting.
    harness.inboxConfigured = false;
    auto unconfigured = harness.makeModel();
    EXPECT_NO_THROW(unconfigured->clearLocalAudio());
    EXPECT_TRUE(unconfigured->history().empty());
    EXPECT_TRUE(fs::is_empty(harness.libraryRoot() / "Exports"));
}

TEST_F(ConverterModelHistoryEntries, ClearingResetsEvenWhenTheInboxFails)
{
    // An inbox that is a file cannot be listed.
    tavrel::fixtures::writeText(harness.inboxRoot(), "not a folder");
    model->setUseClickRepair(true);
    // The FileError still escapes, yet every check below requires the model to have reset anyway.
    EXPECT_THROW(model->clearLocalAudio(), tavrel::FileError);
    EXPECT_EQ(model->screen(), ConverterScreen::home);
    EXPECT_FALSE(model->input().has_value());
    EXPECT_TRUE(model->history().empty());
    EXPECT_FALSE(model->useClickRepair());
    EXPECT_EQ(model->progress(), 0.0);
}

TEST_F(ConverterModelImport, SharedRecordingsAreImportedOneAtATime)
{
    const fs::path root = harness.inboxRoot();
    SharedAudioInbox::enqueue(writeRecording(harness.sources() / "one.wav", 0.3), root);
    SharedAudioInbox::enqueue(writeRecording(harness.sources() / "two.wav", 0.3), root);
    // pending is read once, so its order defines which entry each import should take.
    const auto pending = SharedAudioInbox::pending(root);
    ASSERT_EQ(pending.size(), 2u);

    model->importSharedRecordingIfAvailable();
    ASSERT_TRUE(waitUntil([&] { return !model->isImporting(); }));
    // Only the first pending entry is taken, and it leaves the inbox once imported.
    EXPECT_EQ(model->input()->filename(), pending[0].filename());
    EXPECT_EQ(SharedAudioInbox::pending(root), std::vector<fs::path>{pending[1]});

    // While busy nothing is taken; the entry waits.
    model->analyzeClicks();
    model->importSharedRecordingIfAvailable();
    EXPECT_FALSE(model->isImporting());
    // Once analysis ends, the same call succeeds and takes the remaining entry.
    ASSERT_TRUE(waitUntil([&] { return !model->isBusy(); }));
    EXPECT_EQ(SharedAudioInbox::pending(root).size(), 1u);

    model->importSharedRecordingIfAvailable();
    ASSERT_TRUE(waitUntil([&] { return !model->isImporting(); }));
    EXPECT_EQ(model->input()->filename(), pending[1].filename());
    EXPECT_TRUE(SharedAudioInbox::pending(root).empty());
}

TEST_F(ConverterModelImport, BrokenSharedRecordingIsRemovedAfterItsAttempt)
{
    const fs::path root = harness.inboxRoot();
    const fs::path broken = harness.sources() / "broken.wav";
    tavrel::fixtures::writeText(broken, "RIFF and nothing more");
    SharedAudioInbox::enqueue(broken, root);

    model->importSharedRecordingIfAvailable();
    ASSERT_TRUE(waitUntil([&] { return !model->isImporting(); }));
    EXPECT_TRUE(model->errorMessage().has_value());
    // Even a failed attempt removes the entry, so a broken file is not retried on every request.
    EXPECT_TRUE(SharedAudioInbox::pending(root).empty()) << "not offered again";

    harness.inboxConfigured = false;
    auto unconfigured = harness.makeModel();
    // A model built with the inbox flag off ignores the request quietly: no import starts and no
    // error is set.
    unconfigured->importSharedRecordingIfAvailable();
    EXPECT_FALSE(unconfigured->isImporting());
    EXPECT_FALSE(unconfigured->errorMessage().has_value());
}

} // namespace
