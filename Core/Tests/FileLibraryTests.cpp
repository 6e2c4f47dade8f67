#include "Platform/LibraryFiles.h"
#include "TavrelCore/AudioConversion.h"
#include "TavrelCore/ConversionControl.h"
#include "TavrelCore/FileError.h"
#include "TavrelCore/FileLibrary.h"

#include "Support/AACFixtures.h"
#include "Support/LibraryFixtures.h"
#include "Support/Polling.h"
#include "Support/WavFixtures.h"

#include "Support/ThrownError.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <thread>

using namespace tavrel;
using namespace tavrel::fixtures;
namespace fs = std::filesystem;

namespace {

class LibraryTest : public ::testing::Test {
protected:
    TemporaryFolder temporary;
    fs::path root = temporary / "Library";
    // Beside the root: nothing the library does may ever touch it.
    fs::path sibling = temporary / "Sibling";
    FileLibrary library{root};

    void SetUp() override
    {
        fs::create_directories(sibling / "Folder");
        writeText(sibling / "keep.mp3", "outside");
        writeText(sibling / "Folder" / "fingerprint.txt", fakeFingerprint('f'));
    }

    std::vector<std::string> namesIn(const fs::path& folder)
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // Whether a file made now gets a later time than `made`: files made one
    // after another are told apart by their times only once it does, and the
    // file system's clock may be coarse.
    bool fileTimeHasPassed(const fs::path& made)
    {
        const fs::path probe = temporary / "clock-probe";
        writeText(probe, "");
        const auto probed = libraryfiles::describe(probe).created;
        fs::remove(probe);
        return probed > libraryfiles::describe(made).created;
    }

    std::set<std::string> listedNames()
    {
        std::set<std::string> names;
        for (const auto& entry : library.recent())
            names.insert(entry.url.filename().string());
        return names;
    }
};

} // namespace

TEST(FileLibraryCreation, MakesMissingFoldersAndKeepsExistingContent)
{
    TemporaryFolder temporary;
    fs::path root = temporary / "Application Support" / "Tavrel";
    FileLibrary library(root);
    EXPECT_EQ(library.root(), root);
    EXPECT_TRUE(fs::is_directory(root / "Imports"));
    EXPECT_TRUE(fs::is_directory(root / "Exports"));
    EXPECT_EQ(library.imports(), root / "Imports");
    EXPECT_EQ(library.exports(), root / "Exports");

    writeText(root / "Exports" / ".export-sequences.json", "{}");
    FileLibrary again(root);
    EXPECT_EQ(readText(root / "Exports" / ".export-sequences.json"), "{}");

    writeText(temporary / "plain file", "");
    EXPECT_THROW(FileLibrary(temporary / "plain file" / "Tavrel"), FileError);
}

TEST_F(LibraryTest, ImportCopiesUnderTheSameNameAndMakesTheCopyPrivate)
{
    fs::path m4a = temporary / "Voice Memo.M4A";
    writeEncoded(m4a, EncodedSpec{}, sine(44'100, 2, 44'100 / 2, 440));
    fs::path wav = temporary / "mono take.wav";
    writeWav(wav, WavSpec{16'000, 1}, sine(16'000, 1, 8'000, 440));
    for (const fs::path& source : {m4a, wav}) {
        SCOPED_TRACE(source);
        const std::string original = readText(source);
        fs::path copy = library.importFile(source);
        EXPECT_EQ(copy.filename(), source.filename());
        EXPECT_EQ(copy.parent_path().parent_path(), library.imports());
        EXPECT_TRUE(isUUIDText(copy.parent_path().filename().string()));
        EXPECT_EQ(readText(copy), original);
        EXPECT_EQ(readText(source), original);
        EXPECT_EQ(fs::status(copy).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    }
    EXPECT_EQ(namesIn(library.imports()).size(), 2u);
}

TEST_F(LibraryTest, ImportRefusesOtherExtensionsBeforeCreatingAnything)
{
    fs::remove_all(library.imports());
    for (const char* name : {"notes.txt", "noextension", "take.m4a.zip", "take.mp3", "take."}) {
        SCOPED_TRACE(name);
        writeText(temporary / name, "RIFF");
        EXPECT_EQ(conversionFailure([&] { library.importFile(temporary / name); }), ConversionError::unsupportedFile);
        EXPECT_FALSE(fs::exists(library.imports()));
    }
}

TEST_F(LibraryTest, ImportRefusesSourcesOverTheSizeLimitWithoutCopying)
{
    // Sparse: a byte over the limit costs no disk space.
    fs::path source = temporary / "long.wav";
    int fd = ::open(source.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, AudioConversion::maximumBytes + 1), 0);
    ::close(fd);

    EXPECT_EQ(conversionFailure([&] { library.importFile(source); }), ConversionError::tooLarge);
    EXPECT_TRUE(namesIn(library.imports()).empty());
    EXPECT_EQ(fs::file_size(source), 524'288'001u);
}

TEST_F(LibraryTest, ImportLeavesNoTraceOfAFailedImport)
{
    writeText(temporary / "notes.m4a", "this is text, not audio");
    EXPECT_EQ(conversionFailure([&] { library.importFile(temporary / "notes.m4a"); }),
              ConversionError::unreadableAudio);
    EXPECT_TRUE(namesIn(library.imports()).empty());
    EXPECT_EQ(readText(temporary / "notes.m4a"), "this is text, not audio");

    EXPECT_EQ(fileFailure([&] { library.importFile(temporary / "missing.wav"); }), FileError::fileNoSuchFile);
    fs::create_directory(temporary / "folder.wav");
    EXPECT_THROW(library.importFile(temporary / "folder.wav"), FileError);
    // A FIFO would block a plain open; it is refused instead.
    ASSERT_EQ(::mkfifo((temporary / "pipe.aac").c_str(), 0600), 0);
    EXPECT_THROW(library.importFile(temporary / "pipe.aac"), FileError);
    EXPECT_TRUE(namesIn(library.imports()).empty());
}

TEST_F(LibraryTest, HistoryListsOnlyFinishedExportsBesideTheirFingerprint)
{
    const fs::path exports = library.exports();
    makeExport(exports, "A", "a.mp3", fakeFingerprint('a'));
    makeExport(exports, "B", "B.MP3", fakeFingerprint('b'));
    makeExport(exports, "C", "c.mp3.txt", fakeFingerprint('c'));
    makeExport(exports, "D", "d.mp3", std::string(63, 'd'));
    makeExport(exports, "E", "e.mp3", fakeFingerprint('e') + "\n");
    makeExport(exports, "F", "f.mp3", "");
    fs::remove(exports / "F" / "fingerprint.txt");
    makeExport(exports, ".hidden", "h.mp3", fakeFingerprint('1'));
    makeExport(exports, "H", ".h.mp3", fakeFingerprint('2'));
    fs::create_directories(exports / "I" / "i.mp3");
    writeText(exports / "I" / "fingerprint.txt", fakeFingerprint('3'));
    fs::create_directories(exports / "J");
    fs::create_symlink(sibling / "keep.mp3", exports / "J" / "j.mp3");
    writeText(exports / "J" / "fingerprint.txt", fakeFingerprint('4'));
    // The length counts characters: 64 accented letters are 128 or 192 bytes.
    std::string composed, decomposed;
    for (int i = 0; i < 64; ++i) {
        composed += "\u00e9";
        decomposed += "e\u0301";
    }
    makeExport(exports, "K", "k.mp3", composed);
    makeExport(exports, "L", "l.mp3", decomposed);
    makeExport(exports, "M", "m.mp3", std::string(63, 'm') + "\xff");
    // Deeper levels are listed too; only hidden names are skipped.
    makeExport(exports / "N", "Inner", "n.mp3", fakeFingerprint('5'));
    // A conversion still writing: no fingerprint yet.
    fs::create_directories(exports / "P");
    writeText(exports / "P" / "0D9E8F4A-2C1B-4E3D-9A8B-7C6D5E4F3A2B.partial.mp3", "partial");
    writeText(exports / ".export-sequences.json", "{}");

    EXPECT_EQ(listedNames(), (std::set<std::string>{"a.mp3", "B.MP3", "k.mp3", "l.mp3", "n.mp3"}));
    for (const auto& entry : library.recent()) {
        SCOPED_TRACE(entry.url);
        EXPECT_EQ(entry.id(), entry.url);
        EXPECT_EQ(entry.bytes, static_cast<int64_t>(fs::file_size(entry.url)));
        EXPECT_EQ(entry.fingerprint, readText(entry.url.parent_path() / "fingerprint.txt"));
        EXPECT_GT(entry.created, std::chrono::system_clock::now() - std::chrono::hours(1));
    }
}

// A library of years is walked by several threads at once; the list is the
// one a single walk in the folder's order gives, ties of dates included.
TEST_F(LibraryTest, ALargeHistoryListsAsOneWalkWould)
{
    const fs::path exports = library.exports();
    std::size_t finished = 0;
    for (int i = 0; i < 1'200; ++i) {
        const std::string name = "take(" + std::to_string(i) + ").mp3";
        finished += i % 7 != 0 && i % 11 != 0;
        // Every seventh export is unfinished and every eleventh a copy with no MP3.
        makeExport(exports, "E" + std::to_string(i), i % 11 == 0 ? name + ".txt" : name,
                   i % 7 == 0 ? std::string(63, 'a') : fakeFingerprint('a'));
    }
    std::vector<StoredMP3> walked;
    for (const auto& folder : libraryfiles::listFolder(exports))
        for (const auto& item : libraryfiles::listFolder(exports / folder.name))
            if (item.name.ends_with(".mp3") && readText(exports / folder.name / "fingerprint.txt").size() == 64) {
                const fs::path url = exports / folder.name / item.name;
                const auto facts = libraryfiles::describe(url);
                walked.push_back({url, facts.bytes, *facts.created, fakeFingerprint('a')});
            }
    std::stable_sort(walked.begin(), walked.end(), [](const auto& a, const auto& b) { return a.created > b.created; });

    const std::vector<StoredMP3> listed = library.recent();
    EXPECT_EQ(listed.size(), finished);
    EXPECT_TRUE(listed == walked);
}

namespace {

// The names a search fails on, with the error each throws, and the names it
// is slow on; the search's function has no state of its own.
std::map<std::string, FileError::Code, std::less<>> failingNames;
std::set<std::string, std::less<>> slowNames;

bool wantedUnlessFailing(std::string_view name)
{
    if (slowNames.contains(name))
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (const auto failing = failingNames.find(name); failing != failingNames.end())
        throw FileError(failing->second, 0, std::string(name));
    return true;
}

} // namespace

// Split among threads, the walk still reports the failure that comes first in
// the walk's order, also when a later thread meets its failure first in time
// (the first run is slowed down here).
TEST_F(LibraryTest, ASplitWalkReportsTheFirstFailureInWalkOrder)
{
    const fs::path folder = temporary.path() / "Many";
    fs::create_directories(folder);
    for (int i = 0; i < 1'100; ++i)
        writeText(folder / ("f" + std::to_string(i) + ".mp3"), "");
    const auto items = libraryfiles::listFolder(folder);
    ASSERT_EQ(items.size(), 1'100u);
    failingNames = {{items[100].name, FileError::fileReadNoPermission},
                    {items[1'000].name, FileError::fileWriteNoPermission}};
    for (std::size_t i = 0; i < 100; ++i)
        slowNames.insert(items[i].name);
    libraryfiles::FileSearch search;
    search.wanted = wantedUnlessFailing;
    search.walkers = 4;

    std::optional<FileError::Code> thrown;
    try {
        libraryfiles::findFiles(folder, search);
    } catch (const FileError& error) {
        thrown = error.code();
    }
    failingNames.clear();
    slowNames.clear();
    EXPECT_EQ(thrown, FileError::fileReadNoPermission);
}

TEST_F(LibraryTest, HistoryIsNewestFirstAndEmptyWithoutExports)
{
    EXPECT_TRUE(library.recent().empty());
    // Created in this order; the listing order of the folder is unrelated.
    std::vector<std::string> created = {"first.mp3", "second.mp3", "third.mp3", "fourth.mp3", "fifth.mp3"};
    for (const auto& name : created) {
        const fs::path made = makeExport(library.exports(), name + ".folder", name, fakeFingerprint('a'));
        ASSERT_TRUE(eventually([&] { return fileTimeHasPassed(made); }));
    }
    std::vector<std::string> listed;
    for (const auto& entry : library.recent())
        listed.push_back(entry.url.filename().string());
    EXPECT_EQ(listed, std::vector<std::string>(created.rbegin(), created.rend()));

    fs::remove_all(library.exports());
    EXPECT_TRUE(library.recent().empty());
}

TEST_F(LibraryTest, RecordReplacesTheFingerprintWhole)
{
    fs::path mp3 = makeExport(library.exports(), "A", "a.mp3", fakeFingerprint('a') + " and a long tail");
    library.record(mp3, fakeFingerprint('b'));
    EXPECT_EQ(readText(mp3.parent_path() / "fingerprint.txt"), fakeFingerprint('b'));
    // The temporary file of the atomic write is gone.
    EXPECT_EQ(namesIn(mp3.parent_path()), (std::vector<std::string>{"a.mp3", "fingerprint.txt"}));
    ASSERT_EQ(library.recent().size(), 1u);
    EXPECT_EQ(library.recent()[0].fingerprint, fakeFingerprint('b'));

    EXPECT_THROW(library.record(library.exports() / "Missing" / "x.mp3", fakeFingerprint('c')), FileError);
    EXPECT_FALSE(fs::exists(library.exports() / "Missing"));

    // Never beside anything but an export.
    fs::create_directory_symlink(sibling / "Folder", library.exports() / "Link");
    const auto outside = snapshot(sibling);
    for (const fs::path& url : {sibling / "keep.mp3", library.exports() / "Link" / "x.mp3",
                                library.exports() / "A" / ".." / ".." / ".." / "Sibling" / "Folder" / "x.mp3"}) {
        SCOPED_TRACE(url);
        EXPECT_EQ(fileFailure([&] { library.record(url, fakeFingerprint('d')); }), FileError::fileWriteNoPermission);
    }
    EXPECT_EQ(snapshot(sibling), outside);
}

TEST_F(LibraryTest, ClearingEmptiesTheLibraryFoldersAndNothingElse)
{
    fs::create_directories(library.imports() / "ABC");
    writeText(library.imports() / "ABC" / "take.wav", "audio");
    writeText(library.imports() / ".hidden", "");
    makeExport(library.exports(), "A", "a.mp3", fakeFingerprint('a'));
    writeText(library.exports() / ".export-sequences.json", "{}");
    // A link out of the library: clearing removes the link, never its target.
    fs::create_directory_symlink(sibling / "Folder", library.exports() / "Link");
    fs::create_directory_symlink(sibling, library.imports() / "Link");
    const auto outside = snapshot(sibling);

    library.clearImports();
    EXPECT_TRUE(namesIn(library.imports()).empty());
    EXPECT_EQ(namesIn(library.exports()), (std::vector<std::string>{".export-sequences.json", "A", "Link"}));
    EXPECT_EQ(library.recent().size(), 1u);

    library.clearAudio();
    EXPECT_TRUE(namesIn(library.imports()).empty());
    EXPECT_TRUE(namesIn(library.exports()).empty());
    EXPECT_TRUE(library.recent().empty());
    EXPECT_EQ(snapshot(sibling), outside);

    fs::remove_all(library.imports());
    EXPECT_EQ(fileFailure([&] { library.clearAudio(); }), FileError::fileNoSuchFile);
}

// --- Partial files of conversions that never ended ---------------------------

namespace {

// The partial MP3 in `folder`, once there is one.
fs::path partialIn(const fs::path& folder)
{
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(folder, ignored))
        if (entry.path().string().ends_with(".partial.mp3"))
            return entry.path();
    return {};
}

// Whether someone else holds the lock on `file`: a lock this probe can take
// is nobody's (the probe lets it go at once).
bool heldByAnother(const fs::path& file)
{
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0)
        return false;
    const bool held = ::flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(descriptor);
    return held;
}

// A conversion that stops at its first block, with its partial file written
// and held, until it is cancelled or its process is killed.
struct HeldConversion {
    fs::path input;
    fs::path output;
    std::shared_ptr<ConversionControl> control = std::make_shared<ConversionControl>();

    HeldConversion(const fs::path& folder, const FileLibrary& library, const std::string& uuid)
        : input(folder / (uuid + ".wav")), output(library.exports() / uuid / "take(1).mp3")
    {
        writeWav(input, {44'100, 1, WavSampleFormat::pcm16, false}, sine(44'100, 1, 22'050, 440.0));
        control->pause();
    }

    void run(CancellationToken token = {})
    {
        AudioConversion::convert(input, output, {}, control, {}, std::move(token));
    }

    // Runs it in a child process, which is left waiting; the partial file
    // exists when this returns.
    pid_t inChildProcess()
    {
        const pid_t child = ::fork();
        if (child == 0) {
            try {
                run();
            } catch (...) {
            }
            ::_exit(1);
        }
        EXPECT_TRUE(eventually([&] { return !partialIn(output.parent_path()).empty(); }));
        return child;
    }
};

void kill(pid_t child)
{
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
}

} // namespace

// Whatever a killed conversion left (its partial file and the export folder
// that holds nothing else) is gone when the library is next opened; every
// other file, and a partial file's folder that holds more, stays.
TEST_F(LibraryTest, OpeningRemovesWhatKilledConversionsLeft)
{
    HeldConversion killed(temporary.path(), library, "11111111-1111-4111-8111-111111111111");
    kill(killed.inChildProcess());
    const fs::path killedFolder = killed.output.parent_path();
    ASSERT_FALSE(partialIn(killedFolder).empty()) << "the kill left its partial file";

    // A partial file beside a finished export, of a process long gone.
    const fs::path finished =
        makeExport(library.exports(), "22222222-2222-4222-8222-222222222222", "take(1).mp3", fakeFingerprint('a'));
    writeText(finished.parent_path() / "33333333-3333-4333-8333-333333333333.partial.mp3", "left");
    // Not a conversion's: another name, a hidden folder.
    writeText(finished.parent_path() / "notes.partial.mp3", "mine");
    fs::create_directories(library.exports() / ".hidden");
    writeText(library.exports() / ".hidden" / "44444444-4444-4444-8444-444444444444.partial.mp3", "hidden");

    // Opened with the removal left for later, nothing goes until it is asked for.
    const FileLibrary opened{root, FileLibrary::AbandonedConversions::later};
    EXPECT_TRUE(fs::exists(killedFolder));
    opened.removeAbandonedConversions();
    EXPECT_FALSE(fs::exists(killedFolder));
    EXPECT_EQ(namesIn(finished.parent_path()),
              (std::vector<std::string>{"fingerprint.txt", "notes.partial.mp3", "take(1).mp3"}));
    EXPECT_TRUE(fs::exists(library.exports() / ".hidden" / "44444444-4444-4444-8444-444444444444.partial.mp3"));
}

// The partial file of a conversion that is still running, in another process
// or in this one, is never taken for abandoned.
TEST_F(LibraryTest, OpeningKeepsThePartialFileOfARunningConversion)
{
    HeldConversion other(temporary.path(), library, "55555555-5555-4555-8555-555555555555");
    const pid_t child = other.inChildProcess();
    HeldConversion here(temporary.path(), library, "66666666-6666-4666-8666-666666666666");
    std::stop_source stop;
    std::string failure;
    std::thread thread([&] {
        try {
            here.run(stop.get_token());
        } catch (const CancellationError&) {
            failure = "cancelled";
        }
    });
    // Until its creator holds it, a brand-new partial file may still go to a
    // cleanup, and the creator then picks another name; wait for the hold.
    ASSERT_TRUE(eventually([&] {
        const fs::path partial = partialIn(here.output.parent_path());
        return !partial.empty() && heldByAnother(partial);
    }));
    const fs::path otherPartial = partialIn(other.output.parent_path());
    const fs::path herePartial = partialIn(here.output.parent_path());

    FileLibrary{root};
    EXPECT_TRUE(fs::exists(otherPartial));
    EXPECT_TRUE(fs::exists(herePartial));

    stop.request_stop();
    thread.join();
    EXPECT_EQ(failure, "cancelled");
    kill(child);
    FileLibrary{root};
    EXPECT_FALSE(fs::exists(other.output.parent_path()));
    EXPECT_FALSE(fs::exists(herePartial));
}

// Opening the library leaves every folder that holds no abandoned partial
// file as it is, empty ones included: one the user made, and the one a
// cancelled conversion left.
TEST_F(LibraryTest, OpeningKeepsEmptyExportFolders)
{
    const fs::path made = library.exports() / "my folder";
    fs::create_directories(made);
    HeldConversion cancelled(temporary.path(), library, "77777777-7777-4777-8777-777777777777");
    const fs::path left = cancelled.output.parent_path();
    std::stop_source stop;
    std::string failure;
    std::thread thread([&] {
        try {
            cancelled.run(stop.get_token());
        } catch (const CancellationError&) {
            failure = "cancelled";
        }
    });
    EXPECT_TRUE(eventually([&] { return !partialIn(left).empty(); }));
    stop.request_stop();
    thread.join();
    ASSERT_EQ(failure, "cancelled");

    FileLibrary{root};
    EXPECT_TRUE(fs::is_directory(made));
    EXPECT_TRUE(fs::is_empty(made));
    EXPECT_TRUE(fs::is_directory(left) && fs::is_empty(left)) << "a cancel leaves its folder";
}
