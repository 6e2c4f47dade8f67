#include "ConverterModel.h"

#include "ConverterErrors.h"
#include "DetachedTask.h"
#include "SizeEstimate.h"

#include "AppLanguageSettings.h"
#include "BundleInfo.h"
#include "ConversionBackgroundSession.h"
#include "FileSizeFormat.h"
#include "L.h"
#include "MainThread.h"
#include "SharedAudioInbox.h"

#include "TavrelCore/AudioPreview.h"
#include "TavrelCore/ConversionControl.h"
#include "TavrelCore/Platform/FileError.h"
#include "TavrelCore/Platform/LibraryFiles.h"

#include <QDateTime>
#include <QDir>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace fs = std::filesystem;
using tavrel::FileError;

namespace {

void removeQuietly(const fs::path& path)
{
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

// Backup tools that honour the cache-directory convention skip a folder with
// this file, the desktop's counterpart of excluding the library from backup.
void excludeFromBackup(const fs::path& root)
{
    const fs::path tag = root / "CACHEDIR.TAG";
    std::error_code error;
    if (fs::exists(tag, error))
        return;
    tavrel::libraryfiles::writeFileAtomically(
        tag, "Signature: 8a477f597d28d172789f06886806bc55\n"
             "# This file marks the Tavrel library as a folder that backups leave out.\n"
             "# For information about cache directory tags see https://bford.info/cachedir/\n");
}

bool isCancellation(const std::exception_ptr& error)
{
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const tavrel::CancellationError&) {
        return true;
    } catch (...) {
    }
    return false;
}

QString pathText(const fs::path& path) { return QString::fromStdString(path.string()); }

// What QML reads as null for an absent value (an invalid variant would read
// as undefined).
QVariant absentValue() { return QVariant::fromValue(nullptr); }

} // namespace

ConverterServices ConverterServices::desktop()
{
    ConverterServices services;
    services.players = makeDesktopAudioPlayerFactory();
    services.audioSession = makeDesktopAudioSession();
    services.backgroundTasks = makeDesktopBackgroundTasks();
    services.scheduler = makeDesktopContinuedProcessingScheduler();
    services.bundleIdentifier = BundleInfo::main().string(QStringLiteral("CFBundleIdentifier"));
    services.applicationSupport = [] {
        const QString location = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        if (location.isEmpty())
            throw FileError(FileError::fileNoSuchFile);
        const fs::path folder = location.toStdString();
        std::error_code error;
        fs::create_directories(folder, error);
        if (error)
            throw FileError::fromErrorCode(error, true, folder);
        return folder;
    };
    services.temporaryFolder = QDir::tempPath().toStdString();
    services.inboxRoot = [] { return SharedAudioInbox::root(); };
    return services;
}

// What the import's detached task found.
struct ConverterModel::ImportOutcome {
    fs::path copy;
    tavrel::AudioInfo info;
    std::string fingerprint;
    std::vector<double> waveform;
    std::exception_ptr error;
};

// The values a conversion fixes when it is accepted; nothing the screen
// changes later reaches a running conversion.
struct ConverterModel::ConversionJob {
    fs::path input;
    fs::path output;
    std::string fingerprint;
    tavrel::AudioInfo info;
    tavrel::ConversionQuality quality = tavrel::ConversionQuality::standard;
    bool noiseReduction = false;
    bool voiceEnhancement = false;
    std::optional<tavrel::ClickRepairPlan> plan;
    std::vector<double> waveform;

    bool appliesEffect() const { return noiseReduction || voiceEnhancement || plan.has_value(); }
};

const std::vector<float>& ConverterModel::playbackRates()
{
    static const std::vector<float> rates{0.5f, 0.75f, 1.0f, 1.25f, 1.5f, 2.0f};
    return rates;
}

ConverterModel::ConverterModel(std::optional<fs::path> storageRoot, ConverterServices services, QObject* parent)
    : QObject(parent), services_(std::move(services))
{
    backgroundSession_ = std::make_unique<ConversionBackgroundSession>(
        *services_.backgroundTasks, *services_.scheduler, [](const QString& key) { return L::text(key); },
        services_.bundleIdentifier);
    openLibrary(storageRoot);
}

ConverterModel::~ConverterModel()
{
    // Work still under way belongs to nobody now: stop it. Its late outcomes
    // find the model gone and are dropped; a conversion stopped after the
    // engine finished deletes its export itself.
    cancel();
    cancelAnalysis();
    if (previewPreparation_)
        previewPreparation_->request_stop();
    if (progressTimer_)
        progressTimer_->stop();
    if (player_) {
        player_->stop();
        player_.reset();
        try {
            services_.audioSession->deactivate(true);
        } catch (...) {
        }
    }
    if (previewFile_)
        removeQuietly(*previewFile_);
    backgroundSession_->end(false);
}

void ConverterModel::openLibrary(const std::optional<fs::path>& storageRoot)
{
    try {
        // Asked for even when a root is given: a platform without it is one
        // the library should not be used on.
        if (!services_.applicationSupport)
            throw FileError(FileError::fileNoSuchFile);
        const fs::path support = services_.applicationSupport();
        const fs::path root = storageRoot ? *storageRoot : support / "Tavrel";
        library_.emplace(root);
        excludeFromBackup(root);
        library_->clearImports();
    } catch (...) {
        setErrorMessage(L::text(QStringLiteral("error.storage")));
        return;
    }
    refreshHistory();
}

// MARK: - Field setters

namespace {

template <typename T, typename Signal>
bool assign(T& field, T value, ConverterModel* model, Signal signal)
{
    if (field == value)
        return false;
    field = std::move(value);
    (model->*signal)();
    return true;
}

} // namespace

void ConverterModel::setScreen(ConverterScreen screen) { assign(screen_, screen, this, &ConverterModel::screenChanged); }
void ConverterModel::setInput(std::optional<fs::path> input)
{
    assign(input_, std::move(input), this, &ConverterModel::inputChanged);
}
void ConverterModel::setInfo(std::optional<tavrel::AudioInfo> info)
{
    if (assign(info_, std::move(info), this, &ConverterModel::infoChanged))
        emit estimateChanged();
}
void ConverterModel::setResult(std::optional<CompletedAudio> result)
{
    assign(result_, std::move(result), this, &ConverterModel::resultChanged);
}
void ConverterModel::setWaveform(std::vector<double> waveform)
{
    assign(waveform_, std::move(waveform), this, &ConverterModel::waveformChanged);
}
void ConverterModel::setVoiceEnhancement(bool on)
{
    assign(voiceEnhancement_, on, this, &ConverterModel::voiceEnhancementChanged);
}
void ConverterModel::setNoiseReduction(bool on)
{
    assign(noiseReduction_, on, this, &ConverterModel::noiseReductionChanged);
}
void ConverterModel::setQuality(tavrel::ConversionQuality quality)
{
    if (assign(quality_, quality, this, &ConverterModel::qualityChanged))
        emit estimateChanged();
}
void ConverterModel::setQualityKbps(int kbps)
{
    if (const auto quality = tavrel::conversionQuality(kbps))
        setQuality(*quality);
}
void ConverterModel::setRepairPlan(std::optional<tavrel::ClickRepairPlan> plan)
{
    assign(repairPlan_, std::move(plan), this, &ConverterModel::repairPlanChanged);
}
void ConverterModel::setIsAnalyzing(bool on)
{
    if (assign(isAnalyzing_, on, this, &ConverterModel::isAnalyzingChanged))
        emit isBusyChanged();
}
void ConverterModel::setAnalysisProgress(double value)
{
    // NaN never equals itself; keep the field from notifying forever.
    if (std::isnan(value))
        return;
    assign(analysisProgress_, value, this, &ConverterModel::analysisProgressChanged);
}
void ConverterModel::setRepairIndex(int index) { assign(repairIndex_, index, this, &ConverterModel::repairIndexChanged); }
void ConverterModel::setRepairPreviewed(bool on)
{
    assign(repairPreviewed_, on, this, &ConverterModel::repairPreviewedChanged);
}
void ConverterModel::setRepairPreviewKind(std::optional<bool> kind)
{
    assign(repairPreviewKind_, kind, this, &ConverterModel::repairPreviewKindChanged);
}
void ConverterModel::setUseClickRepair(bool on)
{
    assign(useClickRepair_, on, this, &ConverterModel::useClickRepairChanged);
}
void ConverterModel::setProgress(double value) { assign(progress_, value, this, &ConverterModel::progressChanged); }
void ConverterModel::setIsImporting(bool on)
{
    if (assign(isImporting_, on, this, &ConverterModel::isImportingChanged))
        emit isBusyChanged();
}
void ConverterModel::setIsConverting(bool on)
{
    if (assign(isConverting_, on, this, &ConverterModel::isConvertingChanged))
        emit isBusyChanged();
}
void ConverterModel::setErrorMessage(std::optional<QString> message)
{
    assign(errorMessage_, std::move(message), this, &ConverterModel::errorMessageChanged);
}
void ConverterModel::setNotice(std::optional<QString> notice)
{
    assign(notice_, std::move(notice), this, &ConverterModel::noticeChanged);
}
void ConverterModel::setHistory(std::vector<tavrel::StoredMP3> history)
{
    assign(history_, std::move(history), this, &ConverterModel::historyChanged);
}
void ConverterModel::setPlayingURL(std::optional<fs::path> url)
{
    assign(playingURL_, std::move(url), this, &ConverterModel::playingURLChanged);
}
void ConverterModel::setPlaybackTime(double seconds)
{
    if (assign(playbackTime_, seconds, this, &ConverterModel::playbackTimeChanged))
        emit playbackFractionChanged();
}
void ConverterModel::setPlaybackDuration(double seconds)
{
    if (assign(playbackDuration_, seconds, this, &ConverterModel::playbackDurationChanged))
        emit playbackFractionChanged();
}
void ConverterModel::setIsPlaying(bool on) { assign(isPlaying_, on, this, &ConverterModel::isPlayingChanged); }
void ConverterModel::setPlaybackRateField(float rate)
{
    assign(playbackRate_, rate, this, &ConverterModel::playbackRateChanged);
}
void ConverterModel::setFingerprint(std::optional<std::string> fingerprint)
{
    assign(fingerprint_, std::move(fingerprint), this, &ConverterModel::fingerprintChanged);
}

// MARK: - QML forms

fs::path ConverterModel::localPath(const QUrl& url)
{
    return (url.isLocalFile() ? url.toLocalFile() : url.toString()).toStdString();
}

QUrl ConverterModel::inputURL() const { return input_ ? QUrl::fromLocalFile(pathText(*input_)) : QUrl(); }

QVariant ConverterModel::infoValue() const
{
    if (!info_)
        return absentValue();
    return QVariantMap{{QStringLiteral("duration"), info_->duration},
                       {QStringLiteral("channels"), info_->channels},
                       {QStringLiteral("sampleRate"), info_->sampleRate},
                       {QStringLiteral("bytes"), QVariant::fromValue<qint64>(info_->bytes)}};
}

QVariant ConverterModel::resultValue() const { return result_ ? QVariant::fromValue(*result_) : absentValue(); }

QVariant ConverterModel::repairPlanValue() const
{
    if (!repairPlan_)
        return absentValue();
    QVariantList positions;
    for (double position : repairPlan_->positions())
        positions.append(position);
    return QVariantMap{{QStringLiteral("count"), repairPlan_->count()},
                       {QStringLiteral("positions"), positions},
                       {QStringLiteral("isComplete"), repairPlan_->isComplete}};
}

QVariant ConverterModel::repairPreviewKindValue() const
{
    return repairPreviewKind_ ? QVariant(*repairPreviewKind_) : absentValue();
}

QVariant ConverterModel::errorMessageValue() const { return errorMessage_ ? QVariant(*errorMessage_) : absentValue(); }

void ConverterModel::setErrorMessageValue(const QVariant& value)
{
    if (value.isNull())
        setErrorMessage(std::nullopt);
    else
        setErrorMessage(value.toString());
}

QVariant ConverterModel::noticeValue() const { return notice_ ? QVariant(*notice_) : absentValue(); }

QVariantList ConverterModel::historyList() const
{
    QVariantList list;
    for (const auto& entry : history_) {
        QDateTime created;
        if (entry.created != std::chrono::system_clock::time_point::min()) {
            const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(entry.created.time_since_epoch());
            created = QDateTime::fromMSecsSinceEpoch(ms.count());
        }
        list.append(QVariantMap{{QStringLiteral("url"), QUrl::fromLocalFile(pathText(entry.url))},
                                {QStringLiteral("bytes"), QVariant::fromValue<qint64>(entry.bytes)},
                                {QStringLiteral("created"), created},
                                {QStringLiteral("fingerprint"), QString::fromStdString(entry.fingerprint)}});
    }
    return list;
}

QUrl ConverterModel::playingURLValue() const
{
    return playingURL_ ? QUrl::fromLocalFile(pathText(*playingURL_)) : QUrl();
}

QVariant ConverterModel::fingerprintValue() const
{
    return fingerprint_ ? QVariant(QString::fromStdString(*fingerprint_)) : absentValue();
}

QList<float> ConverterModel::playbackRateList() const
{
    return QList<float>(playbackRates().begin(), playbackRates().end());
}

// MARK: - Derived values, history, messages, pages, formatters

double ConverterModel::playbackFraction() const
{
    if (!(playbackDuration_ > 0))
        return 0;
    const double fraction = playbackTime_ / playbackDuration_;
    return std::isnan(fraction) ? 0 : std::min(fraction, 1.0);
}

int64_t ConverterModel::estimatedBytes() const
{
    return estimatedMP3Bytes(info_ ? info_->duration : 0, tavrel::rawValue(quality_));
}

bool ConverterModel::estimateIsLarger() const { return info_ && info_->bytes < estimatedBytes(); }

void ConverterModel::refreshHistory()
{
    if (!library_) {
        setHistory({});
        return;
    }
    try {
        setHistory(library_->recent());
    } catch (...) {
        setErrorMessage(L::text(QStringLiteral("error.storage")));
    }
}

QString ConverterModel::message(const std::exception_ptr& error) { return L::text(converterErrorKey(error)); }

void ConverterModel::goHome()
{
    if (isBusy())
        return;
    stopPlayback();
    setNotice(std::nullopt);
    setScreen(ConverterScreen::home);
}

void ConverterModel::editConversion()
{
    if (isBusy() || !input_)
        return;
    stopPlayback();
    setNotice(std::nullopt);
    setScreen(ConverterScreen::configure);
}

QString ConverterModel::size(qint64 bytes) { return formatFileSize(bytes, AppLanguageSettings::shared().locale()); }

QString ConverterModel::time(double seconds)
{
    if (!std::isfinite(seconds) || seconds < 0)
        return QStringLiteral("0:00");
    // Beyond a 64-bit count of seconds the text stays at its largest value.
    constexpr double largest = 9.2e18;
    const auto whole = static_cast<long long>(std::min(seconds, largest));
    return QString::asprintf("%lld:%02lld", whole / 60, whole % 60);
}

// MARK: - Conversion

void ConverterModel::convert()
{
    if (isBusy() || !input_ || !fingerprint_ || !library_ || !info_)
        return;

    auto job = std::make_shared<ConversionJob>();
    job->input = *input_;
    job->fingerprint = *fingerprint_;
    job->info = *info_;
    job->quality = quality_;
    job->noiseReduction = noiseReduction_;
    job->voiceEnhancement = voiceEnhancement_;
    // Repair only after a repaired excerpt was heard.
    if (useClickRepair_ && repairPreviewed_)
        job->plan = repairPlan_;
    job->waveform = waveform_;

    std::vector<std::string> effects;
    if (job->noiseReduction)
        effects.push_back(L::text(QStringLiteral("filename.denoise")).toStdString());
    if (job->voiceEnhancement)
        effects.push_back(L::text(QStringLiteral("filename.voice")).toStdString());
    if (job->plan)
        effects.push_back(L::text(QStringLiteral("filename.repair")).toStdString());

    try {
        job->output = library_->reserveOutputURL(job->input, job->fingerprint, effects);
    } catch (...) {
        setErrorMessage(message(std::current_exception()));
        return;
    }

    stopPlayback();
    setIsConverting(true);
    setProgress(0);
    setErrorMessage(std::nullopt);
    setNotice(std::nullopt);
    setScreen(ConverterScreen::converting);

    control_ = std::make_shared<tavrel::ConversionControl>();
    QPointer<ConverterModel> weak(this);
    backgroundSession_->begin(control_, [weak] {
        if (weak)
            weak->setNotice(L::text(QStringLiteral("background.paused")));
    });

    std::stop_source stop;
    conversion_ = stop;
    runDetached(TaskPriority::userInitiated, [job, weak, control = control_, token = stop.get_token(),
                                              library = *library_] {
        tavrel::ConversionResult converted;
        std::exception_ptr error;
        try {
            const auto progress = [weak](double fraction) {
                postToMainThread([weak, fraction] {
                    if (weak)
                        weak->applyConversionProgress(fraction);
                });
            };
            converted = tavrel::AudioConversion::convert(job->input, job->output,
                                                         {.quality = job->quality,
                                                          .noiseReduction = job->noiseReduction,
                                                          .voiceEnhancement = job->voiceEnhancement,
                                                          .clickRepair = job->plan ? &*job->plan : nullptr},
                                                         control, progress, token);
            try {
                // A cancel that came after the engine finished still wins:
                // the export is taken back.
                tavrel::checkCancellation(token);
                library.record(job->output, job->fingerprint);
            } catch (...) {
                try {
                    library.deleteExport(job->output);
                } catch (...) {
                }
                throw;
            }
        } catch (...) {
            error = std::current_exception();
        }
        postToMainThread([weak, job, converted, error] {
            if (!weak)
                return;
            if (error) {
                weak->conversionEnded(error);
                return;
            }
            if (!job->appliesEffect()) {
                weak->conversionSucceeded(converted, *job, job->waveform);
                return;
            }
            // The effects changed the sound, so the bars come from the MP3.
            runDetached(TaskPriority::unspecified, [weak, job, converted] {
                std::vector<double> bars;
                try {
                    bars = tavrel::AudioPreview::waveform(converted.url, waveformBars);
                } catch (...) {
                    bars = job->waveform;
                }
                postToMainThread([weak, job, converted, bars = std::move(bars)]() mutable {
                    if (weak)
                        weak->conversionSucceeded(converted, *job, std::move(bars));
                });
            });
        });
    });
}

void ConverterModel::applyConversionProgress(double fraction)
{
    if (!isConverting_)
        return;
    if (!std::isnan(fraction))
        setProgress(std::max(progress_, fraction));
    if (const auto& task = backgroundSession_->continued(); task && std::isfinite(fraction))
        task->setCompletedUnitCount(static_cast<std::int64_t>(fraction * ConversionBackgroundSession::progressTotalUnits));
}

void ConverterModel::conversionSucceeded(const tavrel::ConversionResult& converted, const ConversionJob& job,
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
    setResult(std::move(completed));
    refreshHistory();
    setScreen(ConverterScreen::result);
    finishConversion();
}

void ConverterModel::conversionEnded(const std::exception_ptr& error)
{
    if (isCancellation(error))
        setNotice(L::text(QStringLiteral("conversion.cancelled")));
    else
        setErrorMessage(message(error));
    setScreen(ConverterScreen::configure);
    finishConversion();
}

void ConverterModel::finishConversion()
{
    backgroundSession_->end(screen_ == ConverterScreen::result);
    control_.reset();
    setIsConverting(false);
    conversion_.reset();
}

void ConverterModel::cancel()
{
    if (conversion_)
        conversion_->request_stop();
    // A conversion paused for lack of background time must run on to meet
    // the cancellation.
    if (control_)
        control_->resume();
}

void ConverterModel::resumeBackgroundWork()
{
    if (const auto& control = backgroundSession_->control()) {
        control->resume();
        if (!backgroundSession_->continued())
            backgroundSession_->beginShortTask();
    }
    if (isConverting_)
        setNotice(std::nullopt);
}

// MARK: - Click analysis and repair preview

void ConverterModel::analyzeClicks()
{
    if (isBusy() || !input_)
        return;
    stopPlayback();
    setIsAnalyzing(true);
    setAnalysisProgress(0);
    resetRepair();
    setErrorMessage(std::nullopt);

    std::stop_source stop;
    analysis_ = stop;
    QPointer<ConverterModel> weak(this);
    runDetached(TaskPriority::userInitiated, [weak, input = *input_, token = stop.get_token()] {
        std::optional<tavrel::ClickRepairPlan> plan;
        std::exception_ptr error;
        try {
            plan = tavrel::ClickRepair::analyze(
                input,
                [weak](double fraction) {
                    postToMainThread([weak, fraction] {
                        if (weak && weak->isAnalyzing_)
                            weak->setAnalysisProgress(fraction);
                    });
                },
                token);
        } catch (...) {
            error = std::current_exception();
        }
        postToMainThread([weak, plan = std::move(plan), error]() mutable {
            if (weak)
                weak->finishAnalysis(std::move(plan), error);
        });
    });
}

void ConverterModel::finishAnalysis(std::optional<tavrel::ClickRepairPlan> plan, const std::exception_ptr& error)
{
    if (!error)
        setRepairPlan(std::move(plan));
    else if (!isCancellation(error))
        setErrorMessage(message(error));
    setIsAnalyzing(false);
    analysis_.reset();
}

void ConverterModel::cancelAnalysis()
{
    if (analysis_)
        analysis_->request_stop();
}

void ConverterModel::resetRepair()
{
    setRepairPlan(std::nullopt);
    setUseClickRepair(false);
    setRepairPreviewed(false);
    setRepairIndex(0);
}

void ConverterModel::nextRepairPosition()
{
    if (!repairPlan_ || repairPlan_->count() == 0)
        return;
    stopPlayback();
    setRepairIndex((repairIndex_ + 1) % repairPlan_->count());
}

void ConverterModel::previewRepair(bool repaired)
{
    if (isBusy() || !input_ || !repairPlan_ || !repairPlan_->isComplete || repairIndex_ >= repairPlan_->count())
        return;
    const double position = repairPlan_->positions().at(static_cast<size_t>(repairIndex_));
    double start = position - clipLeadSeconds;
    if (!(start >= 0))
        start = 0;
    play(*input_, false, start, repaired ? repairPlan_ : std::nullopt, repaired);
}

// MARK: - Playback

void ConverterModel::play(const fs::path& url, bool unlocked, double previewStart,
                          std::optional<tavrel::ClickRepairPlan> repair, std::optional<bool> audition)
{
    const bool sameRequest = playingURL_ && *playingURL_ == url && repairPreviewKind_ == audition &&
                             playbackUnlocked_ == unlocked;
    if (sameRequest) {
        // Still being prepared: it will start once.
        if (!player_)
            return;
        if (player_->isPlaying()) {
            player_->pause();
            setIsPlaying(false);
        } else {
            if (!(playbackDuration_ > playbackTime_)) {
                player_->setCurrentTime(0);
                setPlaybackTime(0);
            }
            resumePlayback();
        }
        return;
    }

    stopPlayback();
    playbackUnlocked_ = unlocked;
    setRepairPreviewKind(audition);
    playbackToken_ = QUuid::createUuid();
    const QUuid token = playbackToken_;
    setPlayingURL(url);
    auto preparation = std::make_shared<std::stop_source>();
    previewPreparation_ = preparation;
    QPointer<ConverterModel> weak(this);

    if (unlocked) {
        postToMainThread([weak, token, preparation, url, repair] {
            if (weak)
                weak->preparePlayback(token, preparation, url, std::nullopt, repair, nullptr);
        });
        return;
    }

    const fs::path clip = services_.temporaryFolder /
                          ("preview-" + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper().toStdString() + ".caf");
    runDetached(TaskPriority::userInitiated, [weak, token, preparation, url, clip, previewStart, repair] {
        std::exception_ptr error;
        try {
            tavrel::AudioPreview::writeClip(url, clip, clipSeconds, previewStart, repair ? &*repair : nullptr,
                                            preparation->get_token());
        } catch (...) {
            error = std::current_exception();
        }
        postToMainThread([weak, token, preparation, url, clip, repair, error] {
            if (weak)
                weak->preparePlayback(token, preparation, url, clip, repair, error);
            else
                removeQuietly(clip);
        });
    });
}

void ConverterModel::preparePlayback(QUuid token, std::shared_ptr<std::stop_source> preparation, fs::path url,
                                     std::optional<fs::path> clip,
                                     std::optional<tavrel::ClickRepairPlan> repair, const std::exception_ptr& clipError)
{
    if (clipError) {
        playbackPreparationFailed(token, clip);
        return;
    }
    // A stopped or replaced request only takes its clip away.
    if (preparation->stop_requested() || token != playbackToken_) {
        if (clip)
            removeQuietly(*clip);
        return;
    }

    const fs::path source = clip.value_or(url);
    const std::uint64_t generation = ++playerGeneration_;
    std::unique_ptr<AudioPlayer> player;
    try {
        services_.audioSession->configureForPlayback();
        services_.audioSession->activate();
        player = services_.players->create(source);
        QPointer<ConverterModel> weak(this);
        player->setFinishHandler([weak, generation](AudioPlayer&, bool) {
            postToMainThread([weak, generation] {
                if (weak)
                    weak->playerFinished(generation);
            });
        });
        player->setRate(playbackRate_);
        if (!player->play())
            throw tavrel::ConversionError(tavrel::ConversionError::unreadableAudio);
    } catch (...) {
        player.reset();
        playbackPreparationFailed(token, clip);
        return;
    }

    if (repair)
        setRepairPreviewed(true);
    previewFile_ = clip;
    player_ = std::move(player);
    setPlaybackDuration(player_->duration());
    setIsPlaying(true);
    progressTimer_ = new QTimer(this);
    progressTimer_->setInterval(100);
    connect(progressTimer_, &QTimer::timeout, this, &ConverterModel::timerTick);
    progressTimer_->start();
}

void ConverterModel::playbackPreparationFailed(const QUuid& token, const std::optional<fs::path>& clip)
{
    if (clip)
        removeQuietly(*clip);
    if (token != playbackToken_)
        return;
    stopPlayback();
    setErrorMessage(L::text(QStringLiteral("error.playback")));
}

void ConverterModel::stopPlayback()
{
    setIsPlaying(false);
    isScrubbing_ = false;
    resumeAfterScrubbing_ = false;
    setRepairPreviewKind(std::nullopt);
    playbackToken_ = QUuid::createUuid();
    if (previewPreparation_) {
        previewPreparation_->request_stop();
        previewPreparation_.reset();
    }
    const bool playerWasLoaded = player_ != nullptr;
    if (progressTimer_) {
        progressTimer_->stop();
        progressTimer_->deleteLater();
        progressTimer_ = nullptr;
    }
    if (player_) {
        player_->stop();
        player_.reset();
    }
    if (previewFile_) {
        removeQuietly(*previewFile_);
        previewFile_.reset();
    }
    setPlayingURL(std::nullopt);
    setPlaybackTime(0);
    setPlaybackDuration(0);
    if (playerWasLoaded) {
        try {
            services_.audioSession->deactivate(true);
        } catch (...) {
        }
    }
}

void ConverterModel::resumePlayback()
{
    if (!player_)
        return;
    try {
        services_.audioSession->activate();
    } catch (...) {
        setErrorMessage(L::text(QStringLiteral("error.playback")));
        return;
    }
    const bool playing = player_->play();
    setIsPlaying(playing);
    if (!playing)
        setErrorMessage(L::text(QStringLiteral("error.playback")));
}

void ConverterModel::setPlaybackRate(float rate)
{
    const auto& rates = playbackRates();
    if (std::find(rates.begin(), rates.end(), rate) == rates.end())
        return;
    setPlaybackRateField(rate);
    if (player_)
        player_->setRate(rate);
}

void ConverterModel::seek(double seconds)
{
    if (!std::isfinite(seconds) || !player_)
        return;
    const double t = std::min(std::max(seconds, 0.0), player_->duration());
    player_->setCurrentTime(t);
    setPlaybackTime(t);
}

void ConverterModel::setScrubbing(bool active)
{
    if (active) {
        resumeAfterScrubbing_ = isPlaying_;
        isScrubbing_ = true;
        if (player_)
            player_->pause();
        setIsPlaying(false);
        return;
    }
    isScrubbing_ = false;
    if (resumeAfterScrubbing_)
        resumePlayback();
    resumeAfterScrubbing_ = false;
}

void ConverterModel::timerTick()
{
    if (!player_ || isScrubbing_)
        return;
    const bool playing = player_->isPlaying();
    if (playing)
        setPlaybackTime(player_->currentTime());
    if (playing != isPlaying_)
        setIsPlaying(playing);
}

void ConverterModel::playerFinished(std::uint64_t playerGeneration)
{
    if (!player_ || playerGeneration != playerGeneration_)
        return;
    setIsPlaying(false);
    setPlaybackTime(playbackDuration_);
}

// MARK: - Import, history entries, clearing

void ConverterModel::importFile(const fs::path& url, Callback onSuccess, Callback onFailure)
{
    if (isBusy() || !library_)
        return;
    stopPlayback();
    setIsImporting(true);
    setErrorMessage(std::nullopt);
    setNotice(std::nullopt);

    QPointer<ConverterModel> weak(this);
    runDetached(TaskPriority::userInitiated, [weak, url, library = *library_, onSuccess = std::move(onSuccess),
                                              onFailure = std::move(onFailure)]() mutable {
        auto outcome = std::make_shared<ImportOutcome>();
        try {
            auto imported = library.importInspected(url);
            outcome->copy = std::move(imported.copy);
            outcome->info = imported.info;
            try {
                outcome->fingerprint = tavrel::FileLibrary::fingerprint(outcome->copy);
            } catch (...) {
                removeQuietly(outcome->copy.parent_path());
                throw;
            }
            try {
                outcome->waveform = tavrel::AudioPreview::waveform(outcome->copy, waveformBars);
            } catch (...) {
                outcome->waveform.clear();
            }
        } catch (...) {
            outcome->error = std::current_exception();
        }
        postToMainThread([weak, outcome, onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)] {
            if (weak)
                weak->finishImport(outcome, onSuccess, onFailure);
            else if (!outcome->error)
                removeQuietly(outcome->copy.parent_path());
        });
    });
}

void ConverterModel::finishImport(const std::shared_ptr<ImportOutcome>& outcome, const Callback& onSuccess,
                                  const Callback& onFailure)
{
    if (outcome->error) {
        setErrorMessage(message(outcome->error));
        if (onFailure)
            onFailure();
        setIsImporting(false);
        return;
    }
    if (input_)
        removeQuietly(input_->parent_path());
    setInput(outcome->copy);
    setInfo(outcome->info);
    setFingerprint(outcome->fingerprint);
    setWaveform(outcome->waveform);
    resetRepair();
    setResult(std::nullopt);
    setProgress(0);
    setScreen(ConverterScreen::configure);
    if (onSuccess)
        onSuccess();
    setIsImporting(false);
}

void ConverterModel::openResult(const tavrel::StoredMP3& entry)
{
    if (isBusy())
        return;
    stopPlayback();
    setIsImporting(true);
    setNotice(std::nullopt);

    QPointer<ConverterModel> weak(this);
    runDetached(TaskPriority::unspecified, [weak, entry] {
        double duration = 0;
        std::vector<double> bars;
        std::exception_ptr error;
        try {
            duration = tavrel::AudioPreview::duration(entry.url);
            try {
                bars = tavrel::AudioPreview::waveform(entry.url, waveformBars);
            } catch (...) {
                bars.clear();
            }
        } catch (...) {
            error = std::current_exception();
        }
        postToMainThread([weak, entry, duration, bars = std::move(bars), error]() mutable {
            if (!weak)
                return;
            if (error) {
                weak->setErrorMessage(message(error));
                weak->setIsImporting(false);
                return;
            }
            CompletedAudio opened;
            opened.url = entry.url;
            opened.fingerprint = entry.fingerprint;
            opened.duration = duration;
            opened.bytes = entry.bytes;
            opened.waveform = std::move(bars);
            weak->setResult(std::move(opened));
            weak->setScreen(ConverterScreen::result);
            weak->setIsImporting(false);
        });
    });
}

const tavrel::StoredMP3* ConverterModel::historyEntry(const QUrl& url) const
{
    if (!url.isLocalFile())
        return nullptr;
    const std::filesystem::path path = localPath(url);
    const auto found = std::find_if(history_.begin(), history_.end(),
                                    [&](const tavrel::StoredMP3& entry) { return entry.url == path; });
    return found == history_.end() ? nullptr : &*found;
}

void ConverterModel::openResult(const QUrl& url)
{
    if (isBusy())
        return;
    if (const tavrel::StoredMP3* entry = historyEntry(url))
        openResult(tavrel::StoredMP3(*entry));
    else
        setErrorMessage(message(std::make_exception_ptr(FileError(FileError::fileNoSuchFile))));
}

void ConverterModel::renameResult(const QString& name)
{
    if (isBusy() || !result_ || !library_)
        return;
    stopPlayback();
    try {
        CompletedAudio renamed = *result_;
        renamed.url = library_->renameExport(result_->url, name.toStdString());
        setResult(std::move(renamed));
    } catch (...) {
        setErrorMessage(L::text(QStringLiteral("rename.error")));
        return;
    }
    refreshHistory();
}

void ConverterModel::deleteExport(const tavrel::StoredMP3& entry)
{
    if (playingURL_ && *playingURL_ == entry.url)
        stopPlayback();
    if (library_) {
        try {
            library_->deleteExport(entry.url);
        } catch (...) {
            setErrorMessage(L::text(QStringLiteral("error.storage")));
            return;
        }
    }
    if (result_ && result_->url == entry.url) {
        setResult(std::nullopt);
        // A running conversion keeps its page (and its cancel button); it
        // shows its own result when it ends.
        if (!isConverting_)
            setScreen(ConverterScreen::home);
    }
    refreshHistory();
}

void ConverterModel::deleteExport(const QUrl& url)
{
    if (const tavrel::StoredMP3* entry = historyEntry(url))
        deleteExport(tavrel::StoredMP3(*entry));
    else
        setErrorMessage(L::text(QStringLiteral("error.storage")));
}

void ConverterModel::clearLocalAudio()
{
    if (isBusy() || !library_)
        throw FileError(FileError::fileWriteNoPermission);
    stopPlayback();

    // Whatever fails, the screen shows the emptied state afterwards.
    const auto reset = [this] {
        setInput(std::nullopt);
        setInfo(std::nullopt);
        setFingerprint(std::nullopt);
        setResult(std::nullopt);
        resetRepair();
        setWaveform({});
        setScreen(ConverterScreen::home);
        setProgress(0);
        refreshHistory();
    };
    try {
        library_->clearAudio();
        std::optional<fs::path> inbox;
        try {
            if (services_.inboxRoot)
                inbox = services_.inboxRoot();
        } catch (...) {
            // No app group: there is no inbox to empty.
        }
        if (inbox) {
            for (const auto& entry : SharedAudioInbox::pending(*inbox))
                SharedAudioInbox::acknowledge(entry, *inbox);
        }
    } catch (...) {
        reset();
        throw;
    }
    reset();
}

bool ConverterModel::clearLocalAudioReportingSuccess()
{
    try {
        clearLocalAudio();
        return true;
    } catch (...) {
        return false;
    }
}
