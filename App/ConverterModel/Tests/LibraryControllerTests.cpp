#include "ModelTestSupport.h"

#include "LibraryController.h"

#include <gtest/gtest.h>

namespace {

using namespace modeltest;

// The callback of an import sees the outcome in place, and the busy flag
// goes last, so a caller that chains work on the callback (the inbox) finds
// the state it expects.
TEST(LibraryController, ImportShowsItsOutcomeBeforeTheCallbackAndEndsBusyLast)
{
    tavrel::fixtures::TemporaryFolder folder;
    LibraryController library({});
    library.open(folder / "Library", [&] { return folder.path(); });
    ASSERT_TRUE(library.hasLibrary());

    std::vector<std::string> events;
    QObject::connect(&library, &LibraryController::isImportingChanged,
                     [&] { events.push_back(library.isImporting() ? "busy" : "idle"); });
    QObject::connect(&library, &LibraryController::imported,
                     [&] { events.push_back(library.input() ? "imported" : "imported without input"); });
    struct {
        const char* name;
        fs::path source;
        std::vector<std::string> events;
    } cases[] = {
        {"a recording", writeRecording(folder / "take.wav", 0.5), {"busy", "imported", "success", "idle"}},
        {"a missing file", folder / "missing.wav", {"busy", "failure", "idle"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        const auto callback = [&](const char* name) {
            return [&, name] { events.push_back(library.isImporting() ? name : "late callback"); };
        };
        library.importFile(c.source, callback("success"), callback("failure"));
        ASSERT_TRUE(waitUntil([&] { return !library.isImporting(); }));
        EXPECT_EQ(events, c.events);
    }
}

} // namespace
