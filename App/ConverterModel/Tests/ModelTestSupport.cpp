/*
 * Helpers shared by the model tests. waitUntil and settle run the Qt event loop, and the write
 * functions put audio fixtures on disk. engineFailures lists the exceptions an engine may throw,
 * each with its message key. Two gates park background work on a condition variable until the main
 * thread opens them. ModelHarness feeds fakes, folders and gates into ConverterServices. Each
 * gate's state lives in a shared_ptr that the returned lambda captures, so a listing or conversion
 * can go on using it while the test drives the gate.
 */
#include "ModelTestSupport.h"

#include "DetachedTask.h"
#include "EventLoopWait.h"

#include "Support/AACFixtures.h"
#include "TavrelCore/FileError.h"

#include <QCoreApplication>

#include <cmath>
#include <condition_variable>
#include <mutex>
#include <numbers>

namespace modeltest {

bool waitUntil(const std::function<bool()>& condition, int timeoutMs)
{
    return processEventsUntil(condition, timeoutMs);
}

// Runs at most four rounds. Each round waits for the detached tasks, delivers their posted events,
// then processes the event loop, so a task started by an outcome in one round is waited for in the
// next.
void settle()
{
    // Outcomes can start follow-up tasks (the MP3's waveform), so go round
    // until nothing runs and nothing is posted.
    for (int round = 0; round < 4; ++round) {
        waitForDetachedTasks();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// The frame count is truncated: 0.5 s at 16000 Hz gives 8000 frames. A click at 1.0 s lands on
// frame 16000. Samples are interleaved, so index frame * channels is that frame's first channel,
// where 0.6 is added on top of the 0.05-amplitude tone.
fs::path writeRecording(const fs::path& path, double seconds, std::vector<double> clicks, int sampleRate, int channels)
{
    const auto frames = static_cast<int64_t>(seconds * sampleRate);
    std::vector<float> samples = tavrel::fixtures::sine(sampleRate, channels, frames, 220, 0.05f);
    for (double at : clicks) {
        const auto frame = static_cast<int64_t>(at * sampleRate);
        samples[static_cast<size_t>(frame * channels)] += 0.6f;
    }
    tavrel::fixtures::WavSpec params;
    params.sampleRate = sampleRate;
    params.channels = channels;
    params.format = tavrel::fixtures::WavSampleFormat::float32;
    fs::create_directories(path.parent_path());
    tavrel::fixtures::writeWav(path, params, samples);
    return path;
}

// Writes a fixed stereo 44.1 kHz, 440 Hz tone; the only input is the length.
fs::path writeM4A(const fs::path& path, double seconds)
{
    tavrel::fixtures::EncodedSpec params;
    params.sampleRate = 44'100;
    params.channels = 2;
    fs::create_directories(path.parent_path());
    tavrel::fixtures::writeEncoded(
        path, params, tavrel::fixtures::sine(44'100, 2, static_cast<int64_t>(seconds * 44'100), 440, 0.3f));
    return path;
}

// The static list is built once, on the first call, and the same vector is returned to every
// caller.
const std::vector<EngineFailure>& engineFailures()
{
    using tavrel::ConversionError;
    static const std::vector<EngineFailure> failures{
        {"unreadable input", std::make_exception_ptr(ConversionError(ConversionError::unreadableAudio)), "error.read"},
        {"encoder", std::make_exception_ptr(ConversionError(ConversionError::encoderFailed)), "error.encode"},
        {"output exists", std::make_exception_ptr(ConversionError(ConversionError::outputExists)), "error.exists"},
        {"file error", std::make_exception_ptr(tavrel::FileError(tavrel::FileError::fileWriteNoPermission)),
         "error.general"},
    };
    return failures;
}

struct HistoryGate::State {
    mutable std::mutex mutex;
    std::condition_variable changed;
    bool held = false;
    bool opened = false;
    bool fails = false;
};

HistoryGate::HistoryGate() : state_(std::make_shared<State>()) { }

LibraryController::HistoryLister HistoryGate::lister() const
{
    // This runs on the listing's thread. It sets held before waiting, so isHeld can report a
    // listing parked at the gate. It then blocks until open(), throws a file error only if
    // openFailing() set fails, and otherwise lists the library.
    return [state = state_](const tavrel::FileLibrary& library) {
        std::unique_lock lock(state->mutex);
        state->held = true;
        state->changed.wait(lock, [&] { return state->opened; });
        if (state->fails)
            throw tavrel::FileError(tavrel::FileError::fileReadNoPermission);
        return library.recent();
    };
}

bool HistoryGate::isHeld() const
{
    std::lock_guard lock(state_->mutex);
    return state_->held;
}

// opened stays true, so every later listing passes at once. Notifying after the lock is released
// lets the woken listing take the mutex straight away.
void HistoryGate::open()
{
    {
        std::lock_guard lock(state_->mutex);
        state_->opened = true;
    }
    state_->changed.notify_all();
}

// fails is set before open(), so the listing sees it as soon as it wakes.
void HistoryGate::openFailing()
{
    {
        std::lock_guard lock(state_->mutex);
        state_->fails = true;
    }
    open();
}

// Each conversion takes the next arrival number n and passes once opened >= n. A single open()
// before any arrival lets conversion 1 through at once, while conversion 2 still waits. through
// lets every conversion pass regardless of the counts.
struct ConversionGate::State {
    mutable std::mutex mutex;
    // The _any variant is the one whose wait takes the cancellation token, so cancelling wakes a
    // parked conversion; the wait then returns false and CancellationError is thrown.
    std::condition_variable_any changed;
    int arrivals = 0;
    int opened = 0;
    fs::path output;
    bool released = false;
    bool passedAfterRelease = false;
    bool through = false;
    std::exception_ptr failure;
};

ConversionGate::ConversionGate() : state_(std::make_shared<State>()) { }

ConversionEngine ConversionGate::engine() const
{
    return [state = state_](const ConversionJob& job, std::shared_ptr<tavrel::ConversionControl> control,
                            const std::function<void(double)>& progress, tavrel::CancellationToken token) {
        std::exception_ptr failure;
        {
            std::unique_lock lock(state->mutex);
            const int arrival = ++state->arrivals;
            state->output = job.output;
            // Clearing released on each arrival keeps a release noted for an earlier conversion
            // from counting for this one.
            state->released = false;
            if (!state->changed.wait(lock, token, [&] { return state->through || state->opened >= arrival; }))
                throw tavrel::CancellationError();
            // The failure is copied while the lock is held and thrown only after the lock is
            // released, once the pause switch has been passed.
            failure = state->failure;
        }
        if (control)
            control->checkpoint(token);
        {
            std::lock_guard lock(state->mutex);
            // This is recorded after checkpoint returns. True means noteRelease came before the
            // conversion got past its switch, that is, it waited there until the release.
            state->passedAfterRelease = state->released;
        }
        if (failure)
            std::rethrow_exception(failure);
        return runConversionEngine(job, std::move(control), progress, std::move(token));
    };
}

bool ConversionGate::waitUntilHeld()
{
    return waitUntil([&] {
        std::lock_guard lock(state_->mutex);
        // arrivals above opened means a conversion reached the gate that no open() has let through
        // yet.
        return state_->arrivals > state_->opened;
    });
}

void ConversionGate::open()
{
    std::lock_guard lock(state_->mutex);
    // Each call lets exactly one more arrival pass.
    ++state_->opened;
    state_->changed.notify_all();
}

fs::path ConversionGate::output() const
{
    std::lock_guard lock(state_->mutex);
    return state_->output;
}

void ConversionGate::noteRelease()
{
    std::lock_guard lock(state_->mutex);
    state_->released = true;
}

bool ConversionGate::passedSwitchAfterRelease() const
{
    std::lock_guard lock(state_->mutex);
    return state_->passedAfterRelease;
}

void ConversionGate::failWith(std::exception_ptr error)
{
    std::lock_guard lock(state_->mutex);
    state_->failure = std::move(error);
}

void ConversionGate::letThrough(bool through)
{
    std::lock_guard lock(state_->mutex);
    state_->through = through;
    // Notifying makes a conversion already waiting recheck the predicate and go on when through is
    // set.
    state_->changed.notify_all();
}

ModelHarness::ModelHarness()
{
    fs::create_directories(temporaryFolder());
    fs::create_directories(sources());
}

// Paths and flags are copied into the lambdas by value when this runs, so harness fields must be
// set before makeModel; changing them later does not affect a model already made.
ConverterServices ModelHarness::services()
{
    ConverterServices services;
    services.players = players;
    services.audioSession = session;
    services.backgroundTasks = tasks;
    services.scheduler = scheduler;
    services.bundleIdentifier = QStringLiteral("org.example.tavrel");
    const fs::path support = folder.path() / "Support";
    const bool works = applicationSupportWorks;
    services.applicationSupport = [support, works] {
        if (!works)
            throw tavrel::FileError(tavrel::FileError::fileNoSuchFile);
        fs::create_directories(support);
        return support;
    };
    services.temporaryFolder = temporaryFolder();
    const fs::path inbox = inboxRoot();
    const bool configured = inboxConfigured;
    services.inboxRoot = [inbox, configured] {
        if (!configured)
            throw tavrel::FileError(tavrel::FileError::fileNoSuchFile);
        return inbox;
    };
    // The engine and lister are replaced only when a gate is set; otherwise the services keep
    // their own.
    if (gate)
        services.convert = gate->engine();
    if (historyGate)
        services.listHistory = historyGate->lister();
    if (!backupExclusionWorks)
        services.excludeFromBackup = [](const fs::path&) {
            throw tavrel::FileError(tavrel::FileError::fileWriteNoPermission);
        };
    return services;
}

// With a history gate the listing would block until opened, so waiting for the history here is
// skipped. The result of waitUntil is ignored, so a timeout still returns the model.
std::unique_ptr<ConverterModel> ModelHarness::makeModel(std::optional<fs::path> root)
{
    auto model = std::make_unique<ConverterModel>(std::move(root), services());
    if (!historyGate)
        waitUntil([&] { return model->isHistoryLoaded(); });
    return model;
}

bool ModelHarness::importAndWait(ConverterModel& model, const fs::path& source)
{
    model.importFile(source);
    if (!waitUntil([&] { return !model.isImporting(); }))
        return false;
    // An import that finished in time counts as success only if the model is on the configure page
    // and holds an input.
    return model.screen() == ConverterScreen::configure && model.input().has_value();
}

void ModelHarness::convertAndWait(ConverterModel& model)
{
    model.convert();
    waitUntil([&] { return !model.isBusy(); });
    settle();
}

bool ModelHarness::startConversion(ConverterModel& model)
{
    model.convert();
    // Stops waiting when the conversion runs or when the model is no longer busy, as when it
    // failed early; only the first case returns true.
    waitUntil([&] { return model.isConverting() || !model.isBusy(); });
    return model.isConverting();
}

// gate must be non-null. Closing the gate parks the conversion before its engine runs, while the
// expiry and the paused notice are delivered. Reopening it then lets the conversion on to its
// checkpoint, where it stays paused.
bool ModelHarness::holdConversion(ConverterModel& model)
{
    gate->letThrough(false);
    bool paused = false;
    if (startConversion(model)) {
        // The expiry reaches the model through the event loop.
        tasks->expire();
        paused = waitUntil([&] { return model.notice().has_value(); });
    }
    gate->letThrough(true);
    return paused && model.isConverting();
}

std::vector<fs::path> ModelHarness::temporaryFiles() const
{
    std::vector<fs::path> files;
    // Lists only the top level of the folder, in directory_iterator's unspecified order.
    for (const auto& entry : fs::directory_iterator(temporaryFolder()))
        files.push_back(entry.path());
    return files;
}

} // namespace modeltest
