#include "ConversionController.h"

#include "ConverterErrors.h"
#include "DetachedTask.h"
#include "FieldChange.h"

#include "ConversionBackgroundSession.h"
#include "L.h"
#include "LibraryController.h"
#include "MainThread.h"

#include "TavrelCore/AudioPreview.h"

#include <QPointer>

#include <algorithm>
#include <cmath>

ConversionController::ConversionController(BackgroundTasks& tasks, ContinuedProcessingScheduler& scheduler,
                                           std::optional<QString> bundleIdentifier, ConversionEngine engine,
                                           QObject* parent)
    : QObject(parent), engine_(engine ? std::move(engine) : ConversionEngine(runConversionEngine)),
      backgroundSession_(std::make_unique<ConversionBackgroundSession>(
          tasks, scheduler, [](const QString& key) { return L::text(key); }, std::move(bundleIdentifier)))
{
}

ConversionController::~ConversionController()
{
    // A conversion under way belongs to nobody now: stop it. Its late outcome
    // finds the controller gone and is dropped; one stopped after the engine
    // finished deletes its export itself.
    cancel();
    backgroundSession_->end(false);
}

void ConversionController::setQuality(tavrel::ConversionQuality quality)
{
    assignAndNotify(quality_, quality, this, &ConversionController::qualityChanged);
}
void ConversionController::setNoiseReduction(bool on)
{
    assignAndNotify(noiseReduction_, on, this, &ConversionController::noiseReductionChanged);
}
void ConversionController::setVoiceEnhancement(bool on)
{
    assignAndNotify(voiceEnhancement_, on, this, &ConversionController::voiceEnhancementChanged);
}
void ConversionController::setProgress(double value)
{
    assignAndNotify(progress_, value, this, &ConversionController::progressChanged);
}
void ConversionController::setIsConverting(bool on) { isConverting_ = on; }

std::vector<std::string> ConversionController::effectWords(const ConversionJob& job)
{
    std::vector<std::string> words;
    if (job.noiseReduction)
        //% "denoised"
        words.push_back(L::text(QT_TRID_NOOP("filename.denoise")).toStdString());
    if (job.voiceEnhancement)
        //% "voice"
        words.push_back(L::text(QT_TRID_NOOP("filename.voice")).toStdString());
    if (job.plan)
        //% "declicked"
        words.push_back(L::text(QT_TRID_NOOP("filename.repair")).toStdString());
    return words;
}

ConversionJob ConversionController::prepare(ConversionSource source) const
{
    ConversionJob job;
    job.input = std::move(source.input);
    job.fingerprint = std::move(source.fingerprint);
    job.info = source.info;
    job.waveform = std::move(source.waveform);
    job.plan = std::move(source.plan);
    job.quality = quality_;
    job.noiseReduction = noiseReduction_;
    job.voiceEnhancement = voiceEnhancement_;
    job.effects = effectWords(job);
    return job;
}

void ConversionController::setIsReservingExport(bool on) { isReservingExport_ = on; }

void ConversionController::start(ConversionJob prepared, ConversionExports exports)
{
    struct Reserved {
        ConversionJob job;
        std::exception_ptr error;
    };
    setIsReservingExport(true);
    // The reservation reads and writes the numbering file with a flush to
    // disk, which a busy disk can make take a long time.
    runDetachedThenReport(
        TaskPriority::userInitiated, this,
        [prepared = std::move(prepared), exports]() mutable {
            Reserved reserved{std::move(prepared), nullptr};
            try {
                reserved.job.output = exports.reserve(reserved.job);
            } catch (...) {
                reserved.error = std::current_exception();
            }
            return reserved;
        },
        [exports](ConversionController& self, Reserved reserved) {
            // Busy throughout: the conversion is under way before the
            // reservation's flag goes.
            if (reserved.error)
                emit self.reservationFailed(UserMessage::forError(reserved.error));
            else
                self.run(std::move(reserved.job), exports);
            self.setIsReservingExport(false);
        });
}

void ConversionController::run(ConversionJob reserved, ConversionExports exports)
{
    setIsConverting(true);
    setProgress(0);

    control_ = std::make_shared<PauseSwitch>();
    QPointer<ConversionController> weak(this);
    backgroundSession_->begin(control_, [weak] {
        if (weak)
            emit weak->pausedForBackground();
    });
    emit started();

    std::stop_source stop;
    conversion_ = stop;
    struct Outcome {
        std::shared_ptr<const ConversionJob> job;
        tavrel::ConversionResult converted;
        std::exception_ptr error;
    };
    runDetachedThenReport(
        TaskPriority::userInitiated, this,
        [job = std::make_shared<const ConversionJob>(std::move(reserved)), weak, engine = engine_,
         control = control_->control(), token = stop.get_token(), exports = std::move(exports)] {
            tavrel::ConversionResult converted;
            std::exception_ptr error;
            try {
                const auto progress = [weak](double fraction) {
                    postToMainThread([weak, fraction] {
                        if (weak)
                            weak->applyProgress(fraction);
                    });
                };
                converted = engine(*job, control, progress, token);
                exports.keep(*job, token);
            } catch (...) {
                error = std::current_exception();
            }
            return Outcome{job, converted, error};
        },
        [](ConversionController& self, const Outcome& outcome) {
            if (outcome.error) {
                self.fail(outcome.error);
                return;
            }
            const auto job = outcome.job;
            const tavrel::ConversionResult converted = outcome.converted;
            if (!job->appliesEffect()) {
                self.succeed(converted, *job, job->waveform);
                return;
            }
            // The effects changed the sound, so the bars come from the MP3.
            runDetachedThenReport(
                TaskPriority::unspecified, &self,
                [job, converted] {
                    try {
                        return tavrel::AudioPreview::waveform(converted.url, waveformBars);
                    } catch (...) {
                        return job->waveform;
                    }
                },
                [job, converted](ConversionController& controller, std::vector<double> bars) {
                    controller.succeed(converted, *job, std::move(bars));
                });
        });
}

void ConversionController::applyProgress(double fraction)
{
    if (!isConverting())
        return;
    if (!std::isnan(fraction))
        setProgress(std::max(progress_, fraction));
    if (const auto& task = backgroundSession_->continued(); task && std::isfinite(fraction))
        task->setCompletedUnitCount(
            static_cast<std::int64_t>(fraction * ConversionBackgroundSession::progressTotalUnits));
}

void ConversionController::succeed(const tavrel::ConversionResult& converted, const ConversionJob& job,
                                   std::vector<double> waveform)
{
    CompletedAudio completed;
    completed.url = converted.url;
    completed.fingerprint = job.fingerprint;
    completed.duration = converted.duration;
    completed.bytes = converted.bytes;
    completed.sourceBytes = job.info.bytes;
    completed.bitrate = tavrel::rawValue(job.quality);
    completed.waveform = std::move(waveform);
    emit succeeded(completed);
    finish(true);
}

void ConversionController::fail(const std::exception_ptr& error)
{
    if (isCancellation(error))
        emit cancelled();
    else
        emit failed(UserMessage::forError(error));
    finish(false);
}

void ConversionController::finish(bool success)
{
    backgroundSession_->end(success);
    control_.reset();
    setIsConverting(false);
    conversion_.reset();
}

void ConversionController::cancel()
{
    if (conversion_)
        conversion_->request_stop();
    // A conversion paused for lack of background time must run on to meet
    // the cancellation.
    if (control_)
        control_->resume();
}

void ConversionController::resumeBackgroundWork()
{
    if (const auto& control = backgroundSession_->control()) {
        control->resume();
        if (!backgroundSession_->continued())
            backgroundSession_->beginShortTask();
    }
}
