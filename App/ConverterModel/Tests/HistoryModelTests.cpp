/*
 * Checks that HistoryModel turns each new listing into the fewest row signals a view needs
 * (insertions, removals, moves, data changes), and never into a reset. It also checks that the
 * model keeps exactly the listing it was given and exposes each export's facts through one role.
 * stored() builds listing entries and names() reads the rows back as file names. RowChanges spies
 * on every signal for a single change. Each case first restores the start listing, then attaches
 * fresh spies, then applies the next listing, so only that last step is counted.
 */
#include "HistoryModel.h"

#include <QAbstractItemModelTester>
#include <QMetaProperty>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <string>

namespace {

using tavrel::StoredMP3;

// The URL path ends in folder/name.mp3, so two entries differ only by folder, name or byte count;
// the fingerprint is the same fixed 64-character string for all of them.
StoredMP3 stored(const std::string& folder, const std::string& name, int64_t bytes = 1000)
{
    StoredMP3 entry;
    entry.url = "/library/Exports/" + folder + "/" + name + ".mp3";
    entry.bytes = bytes;
    entry.fingerprint = std::string(64, 'a');
    return entry;
}

// Takes only the file name from each row, in row order, so an entry from folder "b" named "two"
// reads as "two.mp3".
std::vector<std::string> names(const HistoryModel& model)
{
    std::vector<std::string> shown;
    for (int row = 0; row < model.rowCount(); ++row)
        shown.push_back(model.at(row).url.fileName().toStdString());
    return shown;
}

// Counts what a view hears of one change.
struct RowChanges {
    // Each QSignalSpy records from its construction on, so a RowChanges made after a setEntries
    // call counts only the calls that follow it.
    explicit RowChanges(HistoryModel& model)
        : inserted(&model, &QAbstractItemModel::rowsInserted), removed(&model, &QAbstractItemModel::rowsRemoved),
          moved(&model, &QAbstractItemModel::rowsMoved), changed(&model, &QAbstractItemModel::dataChanged),
          reset(&model, &QAbstractItemModel::modelReset), count(&model, &HistoryModel::countChanged)
    {
    }
    QSignalSpy inserted, removed, moved, changed, reset, count;
};

TEST(HistoryModel, ChangesOnlyTheRowsThatChanged)
{
    HistoryModel model;
    // In Fatal mode the tester checks the model's consistency around every signal and aborts the
    // test at the first breach.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const std::vector<StoredMP3> start{stored("c", "three"), stored("b", "two"), stored("a", "one")};
    {
        // The first listing arrives as one insertion.
        RowChanges first(model);
        model.setEntries(start);
        ASSERT_EQ(names(model), (std::vector<std::string>{"three.mp3", "two.mp3", "one.mp3"}));
        ASSERT_EQ(first.inserted.count(), 1);
        // rowsInserted carries (parent, first, last), so argument 2 is the last row: three rows
        // arriving as rows 0 to 2 give 2.
        EXPECT_EQ(first.inserted[0][2].toInt(), 2);
    }

    // The expected counts are numbers of signals, not of rows. From [three, two, one], keeping
    // only "one" removes rows 0 and 1 together, which is one removal. Putting "five" at row 0 and
    // "four" at row 2 while dropping "two" gives two insertions and one removal.
    struct Case {
        const char* name;
        std::vector<StoredMP3> next;
        int inserted, removed, moved, changed;
        std::vector<std::string> shown;
    } cases[] = {
        {"a new export on top",
         {stored("d", "four"), start[0], start[1], start[2]},
         1,
         0,
         0,
         0,
         {"four.mp3", "three.mp3", "two.mp3", "one.mp3"}},
        {"one deleted in the middle", {start[0], start[2]}, 0, 1, 0, 0, {"three.mp3", "one.mp3"}},
        {"two neighbours deleted at once", {start[2]}, 0, 1, 0, 0, {"one.mp3"}},
        {"renamed in its folder",
         {start[0], stored("b", "Interview"), start[2]},
         0,
         0,
         0,
         1,
         {"three.mp3", "Interview.mp3", "one.mp3"}},
        {"a size read anew",
         {start[0], stored("b", "two", 2000), start[2]},
         0,
         0,
         0,
         1,
         {"three.mp3", "two.mp3", "one.mp3"}},
        {"the same list again", start, 0, 0, 0, 0, {"three.mp3", "two.mp3", "one.mp3"}},
        {"another order", {start[2], start[0], start[1]}, 0, 0, 1, 0, {"one.mp3", "three.mp3", "two.mp3"}},
        {"deleted and added in one listing",
         {stored("e", "five"), start[0], stored("d", "four"), start[2]},
         2,
         1,
         0,
         0,
         {"five.mp3", "three.mp3", "four.mp3", "one.mp3"}},
        {"emptied", {}, 0, 1, 0, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Restoring the start listing before the spies exist keeps the previous case's result out
        // of this case's counts.
        model.setEntries(start);
        RowChanges changes(model);
        model.setEntries(c.next);
        EXPECT_EQ(names(model), c.shown);
        EXPECT_EQ(changes.inserted.count(), c.inserted);
        EXPECT_EQ(changes.removed.count(), c.removed);
        EXPECT_EQ(changes.moved.count(), c.moved);
        EXPECT_EQ(changes.changed.count(), c.changed);
        EXPECT_EQ(changes.reset.count(), 0);
        // countChanged is expected only when the row count differs: reordering, renaming or
        // re-reading a size keeps three rows and must not emit it.
        EXPECT_EQ(changes.count.count(), c.next.size() == start.size() ? 0 : 1);
        // The model must hold the listing exactly as given, order included.
        EXPECT_EQ(model.entries(), c.next);
    }
}

// A folder may hold a second MP3 (a file copied in beside the export): each
// is a row of its own, and listing the same again changes nothing.
TEST(HistoryModel, TwoMP3sInOneFolderAreTwoRows)
{
    HistoryModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // The first two entries share folder "a", so the folder alone does not tell those rows apart.
    const std::vector<StoredMP3> start{stored("a", "take"), stored("a", "copy"), stored("b", "other")};
    model.setEntries(start);
    ASSERT_EQ(names(model), (std::vector<std::string>{"take.mp3", "copy.mp3", "other.mp3"}));

    struct Case {
        const char* name;
        std::vector<StoredMP3> next;
        int inserted, removed, moved, changed;
    } cases[] = {
        {"the same list again", start, 0, 0, 0, 0},
        {"the copy deleted", {start[0], start[2]}, 0, 1, 0, 0},
        {"a third one beside them", {start[0], start[1], stored("a", "third"), start[2]}, 1, 0, 0, 0},
        {"the other export moved up", {start[2], start[0], start[1]}, 0, 0, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        model.setEntries(start);
        RowChanges changes(model);
        model.setEntries(c.next);
        EXPECT_EQ(model.entries(), c.next);
        EXPECT_EQ(changes.inserted.count(), c.inserted);
        EXPECT_EQ(changes.removed.count(), c.removed);
        EXPECT_EQ(changes.moved.count(), c.moved);
        EXPECT_EQ(changes.changed.count(), c.changed);
        EXPECT_EQ(changes.reset.count(), 0);
    }
}

TEST(HistoryModel, ReadsEachExportsFacts)
{
    HistoryModel model;
    StoredMP3 entry = stored("a", "Interview", 4321);
    // Only a creation time given in whole seconds is set, so converting it to seconds since the
    // epoch must return the same count.
    entry.created = std::chrono::system_clock::time_point(std::chrono::seconds(1'700'000'000));
    // The second entry gets no creation time; the test expects the model to show it as an invalid
    // QDateTime.
    model.setEntries({entry, stored("b", "unknown time")});

    const HistoryEntry first = model.at(0);
    EXPECT_EQ(first.url, QUrl::fromLocalFile(QStringLiteral("/library/Exports/a/Interview.mp3")));
    EXPECT_EQ(first.bytes, 4321);
    EXPECT_EQ(first.created.toSecsSinceEpoch(), 1'700'000'000);
    EXPECT_EQ(first.fingerprint, QString(64, QLatin1Char('a')));
    EXPECT_EQ(model.index(0).data(HistoryModel::EntryRole).value<HistoryEntry>(), first);
    // What a delegate reads of the entry: the byte count as a double, as
    // every byte count reaches QML.
    const QVariant role = model.index(0).data(HistoryModel::EntryRole);
    // Looks up the gadget's "bytes" property by name and reads it straight from the variant's
    // data, as a QML delegate would.
    const QMetaProperty bytes =
        HistoryEntry::staticMetaObject.property(HistoryEntry::staticMetaObject.indexOfProperty("bytes"));
    const QVariant read = bytes.readOnGadget(role.constData());
    EXPECT_EQ(read.metaType(), QMetaType::fromType<double>());
    EXPECT_EQ(read.toDouble(), 4321.0);
    EXPECT_FALSE(model.at(1).created.isValid());
    // Only two rows exist, so row 2 is past the end and row -1 is before the start; both must give
    // a default HistoryEntry rather than fail.
    EXPECT_EQ(model.at(2), HistoryEntry{});
    EXPECT_EQ(model.at(-1), HistoryEntry{});
    EXPECT_EQ(model.roleNames(), (QHash<int, QByteArray>{{HistoryModel::EntryRole, "entry"}}))
        << "a delegate reads the whole entry";
}

} // namespace
