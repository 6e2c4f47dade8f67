#pragma once

#include "ConverterModel.h"
#include "FakeAudioPlayer.h"
#include "FakeAudioSession.h"
#include "FakeBackgroundExecution.h"

#include "Support/WavFixtures.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace modeltest {

namespace fs = std::filesystem;

// Runs the event loop until `condition` holds or `timeoutMs` passed; returns
// whether it holds.
bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 30'000);
// Lets every detached task end and applies what they posted.
void settle();

// A short WAV: a quiet tone with a one-sample click at each of `clicks`
// (seconds), 32-bit float so the clicks stay exact.
fs::path writeRecording(const fs::path& path, double seconds, std::vector<double> clicks = {}, int sampleRate = 16'000,
                        int channels = 1);
// A short m4a tone.
fs::path writeM4A(const fs::path& path, double seconds);

// Failures a conversion's engine may end with, each with the key of the text
// it must show.
struct EngineFailure {
    const char* name;
    std::exception_ptr error;
    const char* key;
};
const std::vector<EngineFailure>& engineFailures();

// Stands between the model and the engine: each conversion waits at the gate,
// before the engine runs, until the test opens it (an open() before the
// conversion arrives lets it through at once), then meets its pause switch,
// then runs the engine, or fails with `failure` instead. So a test knows where
// a conversion is without waiting for time to pass.
class ConversionGate {
public:
    ConversionGate();

    ConversionEngine engine() const;
    // Main thread: runs the event loop until a conversion waits at the gate.
    bool waitUntilHeld();
    // Lets one conversion through (the one waiting, or the next to come).
    void open();
    // The reserved output of the last conversion that reached the gate.
    fs::path output() const;
    // Marks the moment the test releases a pause; passedSwitchAfterRelease()
    // then tells whether the conversion waited at its switch until then.
    void noteRelease();
    bool passedSwitchAfterRelease() const;
    // Thrown in place of the engine's work by every later conversion.
    void failWith(std::exception_ptr error);
    // While set, conversions pass the gate without waiting (a waiting one
    // goes on at once).
    void letThrough(bool through);

private:
    struct State;
    std::shared_ptr<State> state_;
};

// Holds the history listing a model makes when its library opens until the
// test opens the gate, so a test sees the model before its history is known.
class HistoryGate {
public:
    HistoryGate();
    LibraryController::HistoryLister lister() const;
    // Whether the listing has begun and waits at the gate.
    bool isHeld() const;
    void open();
    // Lets the listing through to fail with a file error.
    void openFailing();

private:
    struct State;
    std::shared_ptr<State> state_;
};

// One model on folders of its own, with fakes for the player, the audio
// session and background time.
class ModelHarness {
public:
    ModelHarness();

    fs::path libraryRoot() const { return folder.path() / "Library"; }
    fs::path temporaryFolder() const { return folder.path() / "tmp"; }
    fs::path inboxRoot() const { return folder.path() / "Inbox"; }
    fs::path sources() const { return folder.path() / "Sources"; }

    ConverterServices services();
    // A model on these folders, returned once it knows its history.
    std::unique_ptr<ConverterModel> makeModel(std::optional<fs::path> root);
    std::unique_ptr<ConverterModel> makeModel() { return makeModel(libraryRoot()); }

    // Imports and waits; true when the model reached the configure page.
    bool importAndWait(ConverterModel& model, const fs::path& source);
    // Converts and waits for the end.
    void convertAndWait(ConverterModel& model);
    // Converts and waits until the export's name is reserved and the
    // conversion runs; true when it does (with `gate` it then waits there).
    bool startConversion(ConverterModel& model);
    // Starts a conversion and takes its background time away while it waits
    // at `gate` (which must be set), then lets it on: it stops, paused, at
    // its first block until the pause is released. True when it is paused.
    bool holdConversion(ConverterModel& model);

    // Every file in the temporary folder (preview clips).
    std::vector<fs::path> temporaryFiles() const;

    tavrel::fixtures::TemporaryFolder folder;
    std::shared_ptr<FakeAudioPlayerFactory> players = std::make_shared<FakeAudioPlayerFactory>();
    std::shared_ptr<FakeAudioSession> session = std::make_shared<FakeAudioSession>();
    std::shared_ptr<FakeBackgroundTasks> tasks = std::make_shared<FakeBackgroundTasks>();
    std::shared_ptr<FakeContinuedProcessingScheduler> scheduler = std::make_shared<FakeContinuedProcessingScheduler>();
    // When set, the model's conversions pass through it.
    std::shared_ptr<ConversionGate> gate;
    // When set, the model's history listing at its start waits for it (and
    // makeModel does not wait for the history).
    std::shared_ptr<HistoryGate> historyGate;
    bool inboxConfigured = true;
    bool applicationSupportWorks = true;
    // When false, marking the library to be left out of backups fails.
    bool backupExclusionWorks = true;
};

} // namespace modeltest
