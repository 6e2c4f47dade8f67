#include "ModelTestSupport.h"

#include "L.h"
#include "SharedAudioInbox.h"

#include "Support/CaseName.h"
#include "Support/LibraryFixtures.h"
#include "TavrelCore/FileError.h"

#include <QMetaProperty>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using namespace modeltest;

QUrl fileUrl(const fs::path& file) { return QUrl::fromLocalFile(QString::fromStdString(file.string())); }

// Counts every change notification of the model while it lives.
class ChangeCounter {
public:
    explicit ChangeCounter(const QObject* object)
    {
        const QMetaObject* meta = object->metaObject();
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
            if (meta->property(i).hasNotifySignal())
                spies_.push_back(std::make_unique<QSignalSpy>(object, meta->property(i).notifySignal()));
    }
    int count() const
    {
        int total = 0;
        for (const auto& spy : spies_)
            total += static_cast<int>(spy->count());
        return total;
    }

private:
    std::vector<std::unique_ptr<QSignalSpy>> spies_;
};

// A conversion is busy from the moment it is asked for: first while its
// export's name is reserved, then while it runs (here held at the gate).
enum class Busy { importing, analyzing, reserving, converting };

struct BusyCase {
    const char* name;
    Busy busy;
};

class ConverterModelBusyRule : public testing::TestWithParam<BusyCase> { };

// While one long operation runs, the others, the page moves, renaming and
// repair previews are dropped without a trace, clearing is refused with an
// error, and deleting, playback, stepping and background resume still work.
TEST_P(ConverterModelBusyRule, RefusesOrAllowsEachOperation)
{
    ModelHarness harness;
    if (GetParam().busy == Busy::converting)
        harness.gate = std::make_shared<ConversionGate>();
    auto model = harness.makeModel();
    const fs::path source = writeRecording(harness.sources() / "take.wav", 2, {0.5, 1.0, 1.5});
    ASSERT_TRUE(harness.importAndWait(*model, source));
    if (harness.gate)
        harness.gate->open();
    harness.convertAndWait(*model);
    ASSERT_EQ(model->screen(), ConverterScreen::result);
    model->editConversion();
    model->analyzeClicks();
    ASSERT_TRUE(waitUntil([&] { return !model->isAnalyzing(); }));
    ASSERT_EQ(model->repairPlan()->count(), 3);
    const fs::path other = tavrel::fixtures::makeExport(harness.libraryRoot() / "Exports", "OTHER", "other(1).mp3",
                                                        tavrel::fixtures::fakeFingerprint('b'));
    model->refreshHistory();
    ASSERT_EQ(model->history().size(), 2u);
    const auto shownEntry = *std::find_if(model->history().begin(), model->history().end(),
                                          [&](const auto& e) { return e.url == model->result()->url; });

    switch (GetParam().busy) {
    case Busy::importing: model->importFile(writeRecording(harness.sources() / "second.wav", 0.5)); break;
    case Busy::analyzing: model->analyzeClicks(); break;
    case Busy::reserving: model->convert(); break;
    case Busy::converting: ASSERT_TRUE(harness.startConversion(*model)); break;
    }
    ASSERT_TRUE(model->isBusy());
    const fs::path importedCopy = *model->input();
    SharedAudioInbox::enqueue(writeRecording(harness.sources() / "shared.wav", 0.5), harness.inboxRoot());

    int callbacks = 0;
    {
        ChangeCounter changes(model.get());
        const struct {
            const char* name;
            std::function<void()> call;
        } refused[] = {
            {"importFile",
             [&] {
                 model->importFile(
                     source, [&] { ++callbacks; }, [&] { ++callbacks; });
             }},
            {"openResult", [&] { model->openResult(shownEntry); }},
            {"openResult by URL", [&] { model->openResult(fileUrl(shownEntry.url)); }},
            {"openResult of an export not in the history",
             [&] { model->openResult(fileUrl(harness.sources() / "gone.mp3")); }},
            {"importSharedRecordingIfAvailable", [&] { model->importSharedRecordingIfAvailable(); }},
            {"renameResult", [&] { model->renameResult("renamed"); }},
            {"goHome", [&] { model->goHome(); }},
            {"editConversion", [&] { model->editConversion(); }},
            {"convert", [&] { model->convert(); }},
            {"analyzeClicks", [&] { model->analyzeClicks(); }},
            {"previewRepair repaired", [&] { model->previewRepair(true); }},
            {"previewRepair unchanged", [&] { model->previewRepair(false); }},
        };
        for (const auto& r : refused) {
            SCOPED_TRACE(r.name);
            r.call();
            EXPECT_EQ(changes.count(), 0);
        }
        EXPECT_THROW(model->clearLocalAudio(), tavrel::FileError);
        EXPECT_EQ(changes.count(), 0);
        EXPECT_TRUE(fs::exists(importedCopy)) << "a refused clearing deletes nothing";
        EXPECT_EQ(SharedAudioInbox::pending(harness.inboxRoot()).size(), 1u) << "a refused inbox look keeps the entry";
        EXPECT_FALSE(model->history().empty());
    }

    // Allowed while busy.
    model->play(source, PlaybackMode::wholeFile);
    EXPECT_EQ(model->playingURL(), source);
    model->resumeBackgroundWork();
    if (model->repairPlan()) {
        model->nextRepairPosition();
        EXPECT_EQ(model->repairIndex(), 1);
    }
    model->deleteExport(
        *std::find_if(model->history().begin(), model->history().end(), [&](const auto& e) { return e.url == other; }));
    EXPECT_FALSE(fs::exists(other));
    EXPECT_FALSE(model->errorMessage().has_value());

    model->cancel();
    model->cancelAnalysis();
    ASSERT_TRUE(waitUntil([&] { return !model->isBusy(); }));
    settle();
    EXPECT_EQ(callbacks, 0) << "a refused import calls neither callback";
}

// Files handed over from outside while the model is busy are dropped, as
// every refused request is: the running operation ends as it would have
// (the import shows its file, the analysis its plan, the conversion its
// result) and nothing is imported after it. What could not be opened is not
// reported either.
TEST_P(ConverterModelBusyRule, FilesHandedOverWhileBusyAreDropped)
{
    ModelHarness harness;
    if (GetParam().busy == Busy::converting)
        harness.gate = std::make_shared<ConversionGate>();
    auto model = harness.makeModel();
    ASSERT_TRUE(harness.importAndWait(*model, writeRecording(harness.sources() / "take.wav", 2, {0.5})));
    std::vector<std::string> imported;
    QObject::connect(model.get(), &ConverterModel::inputChanged, model.get(), [&] {
        if (model->input())
            imported.push_back(model->input()->filename().string());
    });
    std::vector<std::string> expected;
    ConverterScreen page = ConverterScreen::configure;
    switch (GetParam().busy) {
    case Busy::importing:
        model->importFile(writeRecording(harness.sources() / "second.wav", 0.5));
        expected.push_back("second.wav");
        break;
    case Busy::analyzing: model->analyzeClicks(); break;
    case Busy::reserving:
        model->convert();
        page = ConverterScreen::result;
        break;
    case Busy::converting:
        ASSERT_TRUE(harness.startConversion(*model));
        page = ConverterScreen::result;
        break;
    }
    ASSERT_TRUE(model->isBusy());

    model->importOpenedFiles({writeRecording(harness.sources() / "a.wav", 0.5)});
    model->importOpenedFiles({writeRecording(harness.sources() / "b.wav", 0.5)}, true);
    if (harness.gate)
        harness.gate->open();
    ASSERT_TRUE(waitUntil([&] { return !model->isBusy(); }));
    settle();
    EXPECT_FALSE(model->isBusy()) << "nothing starts once the model is free";
    EXPECT_EQ(imported, expected);
    EXPECT_EQ(model->screen(), page);
    EXPECT_FALSE(model->errorMessage().has_value());
    if (GetParam().busy == Busy::analyzing)
        EXPECT_EQ(model->repairPlan()->count(), 1) << "the new plan stays";
}

// The busy flag follows the running operation, and only its changes notify:
// once when it starts and once when it ends, with the flag already showing
// the change (a conversion's reservation handing over to its run is no
// change).
TEST_P(ConverterModelBusyRule, NotifiesOnceAsItStartsAndOnceAsItEnds)
{
    ModelHarness harness;
    auto model = harness.makeModel();
    ASSERT_TRUE(harness.importAndWait(*model, writeRecording(harness.sources() / "take.wav", 1, {0.5})));
    std::vector<bool> heard;
    QObject::connect(model.get(), &ConverterModel::isBusyChanged, model.get(),
                     [&] { heard.push_back(model->isBusy()); });

    switch (GetParam().busy) {
    case Busy::importing: model->importFile(writeRecording(harness.sources() / "second.wav", 0.5)); break;
    case Busy::analyzing: model->analyzeClicks(); break;
    case Busy::reserving:
    case Busy::converting: model->convert(); break;
    }
    EXPECT_EQ(heard, std::vector<bool>{true});
    ASSERT_TRUE(waitUntil([&] { return !model->isBusy(); }));
    settle();
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

INSTANTIATE_TEST_SUITE_P(Operations, ConverterModelBusyRule,
                         testing::Values(BusyCase{"WhileImporting", Busy::importing},
                                         BusyCase{"WhileAnalyzing", Busy::analyzing},
                                         BusyCase{"WhileReservingTheExportName", Busy::reserving},
                                         BusyCase{"WhileConverting", Busy::converting}),
                         CaseName());

} // namespace
