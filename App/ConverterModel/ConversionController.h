#pragma once

#include "CompletedAudio.h"
#include "ConversionJob.h"
#include "UserMessage.h"

#include "BackgroundExecution.h"
#include "PauseSwitch.h"

#include <QObject>
#include <QProperty>
#include <QString>

#include <filesystem>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

class ConversionBackgroundSession;
class ConversionExports;

// What a conversion takes from the import and the repair state.
struct ConversionSource {
    std::filesystem::path input;
    std::string fingerprint;
    tavrel::AudioInfo info;
    std::vector<double> waveform;
    std::optional<tavrel::ClickRepairPlan> plan;
};

// The options of the next conversion and the one conversion that runs: its
// progress (never going down), its cancel, and its background time, which
// pauses it when the system takes the time back and resumes it on request.
// Main thread only; the engine runs on a detached task with copies of the
// job's values and the pause switch.
class ConversionController final : public QObject {
    Q_OBJECT
public:
    // `tasks` and `scheduler` must outlive the controller. `engine`: the
    // engine's conversion (empty: runConversionEngine).
    ConversionController(BackgroundTasks& tasks, ContinuedProcessingScheduler& scheduler,
                         std::optional<QString> bundleIdentifier, ConversionEngine engine, QObject* parent = nullptr);
    ~ConversionController() override;

    tavrel::ConversionQuality quality() const { return quality_; }
    void setQuality(tavrel::ConversionQuality quality);
    bool noiseReduction() const { return noiseReduction_; }
    void setNoiseReduction(bool on);
    bool voiceEnhancement() const { return voiceEnhancement_; }
    void setVoiceEnhancement(bool on);

    double progress() const { return progress_; }
    // Back to 0 for a new import; keeps its last value after a conversion.
    void clearProgress() { setProgress(0); }
    bool isConverting() const { return isConverting_.value(); }
    // A started conversion's export name is being reserved; it is not
    // converting yet, and nothing has changed for it.
    bool isReservingExport() const { return isReservingExport_.value(); }
    // The conversion's running flag, from the moment it is asked for to its
    // end. Both flags are bindable properties, so that a binding on this
    // (the model's busy flag) follows them.
    bool isRunning() const { return isReservingExport() || isConverting(); }
    const ConversionBackgroundSession& backgroundSession() const { return *backgroundSession_; }

    // The localized words of the job's effects, in the order noise
    // reduction, voice enhancement, click repair.
    static std::vector<std::string> effectWords(const ConversionJob& job);
    // Fixes the options and `source` into a job, with its effect words.
    ConversionJob prepare(ConversionSource source) const;
    // Starts `job` (a prepared one, its export not yet reserved). First
    // `exports`, which the library's owner handed over, reserves the export's
    // name on a detached task (the numbering file is read and written to
    // disk), while isReservingExport is true. A failed reservation changes
    // nothing but reports `reservationFailed`. Once the name is reserved the
    // conversion takes its background time, `started` follows and the
    // engine runs on a detached task; `exports` then keeps or takes back the
    // export. The outcome comes as one of succeeded, cancelled or failed,
    // after which the conversion has ended.
    void start(ConversionJob job, ConversionExports exports);
    // The running conversion ends at its next check, a paused one at once;
    // the outcome still comes. Nothing without a conversion.
    void cancel();
    // Releases a pause for lack of background time and, when no background
    // time is held, asks for an ordinary grant again.
    void resumeBackgroundWork();

signals:
    void qualityChanged();
    void noiseReductionChanged();
    void voiceEnhancementChanged();
    void progressChanged();
    void isConvertingChanged();
    void isReservingExportChanged();
    // The steps below come back after work on a worker thread, never during
    // start(): the reservation of the export's name runs there before the
    // conversion starts, and the engine before its outcome. The model's step
    // after each (the page, the playback, the notice) must wait for that
    // work, and a failed reservation must leave it undone, so the model
    // listens instead of acting when start() returns.
    //
    // The export's name could not be reserved; no conversion was started.
    void reservationFailed(const UserMessage& message);
    // The conversion is under way; its page may show.
    void started();
    // Background time ran out; the conversion waits at its next block.
    void pausedForBackground();
    void succeeded(const CompletedAudio& result);
    void cancelled();
    void failed(const UserMessage& message);

private:
    void setProgress(double value);
    void setIsConverting(bool on);
    void setIsReservingExport(bool on);
    void run(ConversionJob reserved, ConversionExports exports);
    void applyProgress(double fraction);
    void succeed(const tavrel::ConversionResult& converted, const ConversionJob& job, std::vector<double> waveform);
    void fail(const std::exception_ptr& error);
    void finish(bool success);

    tavrel::ConversionQuality quality_ = tavrel::ConversionQuality::standard;
    bool noiseReduction_ = false;
    bool voiceEnhancement_ = false;
    double progress_ = 0;
    Q_OBJECT_BINDABLE_PROPERTY(ConversionController, bool, isConverting_, &ConversionController::isConvertingChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ConversionController, bool, isReservingExport_,
                               &ConversionController::isReservingExportChanged)
    ConversionEngine engine_;
    // Cancelling requests a stop of the detached task; its outcome still
    // arrives through the event loop.
    std::optional<std::stop_source> conversion_;
    std::shared_ptr<PauseSwitch> control_;
    std::unique_ptr<ConversionBackgroundSession> backgroundSession_;
};
