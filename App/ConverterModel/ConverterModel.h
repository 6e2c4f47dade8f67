#pragma once

#include "CompletedAudio.h"
#include "ConversionJob.h"
#include "ConverterScreen.h"

#include "AudioPlayer.h"
#include "AudioSession.h"
#include "BackgroundExecution.h"

#include "TavrelCore/AudioConversion.h"
#include "TavrelCore/ClickRepair.h"
#include "TavrelCore/FileLibrary.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QUuid>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

class ConversionBackgroundSession;
class QTimer;

namespace tavrel {
class ConversionControl;
}

// What the model needs from the platform, so tests can hand it fakes and
// folders of their own.
struct ConverterServices {
    std::shared_ptr<AudioPlayerFactory> players;
    std::shared_ptr<AudioSession> audioSession;
    std::shared_ptr<BackgroundTasks> backgroundTasks;
    std::shared_ptr<ContinuedProcessingScheduler> scheduler;
    // The program's reverse-DNS identifier; absent: the background session's fallback.
    std::optional<QString> bundleIdentifier;
    // The application-support folder, created when missing. Throws when it
    // cannot be found or created.
    std::function<std::filesystem::path()> applicationSupport;
    // Where preview clips are written.
    std::filesystem::path temporaryFolder;
    // The shared-audio inbox folder. Throws when no app group is configured.
    std::function<std::filesystem::path()> inboxRoot;
    // The engine's conversion; empty: runConversionEngine.
    ConversionEngine convert;

    // The desktop: <XDG data home> as application support, QDir::tempPath(),
    // the app group's inbox, the desktop player, session and background time.
    static ConverterServices desktop();
};

// The one observable state of the converter and the owner of every operation
// behind its controls. Main thread only: long work runs on detached tasks that
// get copies of what they need and report back through the event loop.
//
// Published fields are Q_PROPERTYs in declaration order; each notifies when it
// changes. Optional values appear to QML as null when absent.
class ConverterModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The app creates the one converter model.")
    Q_PROPERTY(ConverterScreens::ConverterScreen screen READ screen NOTIFY screenChanged)
    Q_PROPERTY(QUrl input READ inputURL NOTIFY inputChanged)
    Q_PROPERTY(QVariant info READ infoValue NOTIFY infoChanged)
    Q_PROPERTY(QVariant result READ resultValue NOTIFY resultChanged)
    Q_PROPERTY(QList<double> waveform READ waveformList NOTIFY waveformChanged)
    Q_PROPERTY(bool voiceEnhancement READ voiceEnhancement WRITE setVoiceEnhancement NOTIFY voiceEnhancementChanged)
    Q_PROPERTY(bool noiseReduction READ noiseReduction WRITE setNoiseReduction NOTIFY noiseReductionChanged)
    Q_PROPERTY(int quality READ qualityKbps WRITE setQualityKbps NOTIFY qualityChanged)
    Q_PROPERTY(QVariant repairPlan READ repairPlanValue NOTIFY repairPlanChanged)
    Q_PROPERTY(bool isAnalyzing READ isAnalyzing NOTIFY isAnalyzingChanged)
    Q_PROPERTY(double analysisProgress READ analysisProgress NOTIFY analysisProgressChanged)
    Q_PROPERTY(int repairIndex READ repairIndex NOTIFY repairIndexChanged)
    Q_PROPERTY(bool repairPreviewed READ repairPreviewed NOTIFY repairPreviewedChanged)
    Q_PROPERTY(QVariant repairPreviewKind READ repairPreviewKindValue NOTIFY repairPreviewKindChanged)
    Q_PROPERTY(bool useClickRepair READ useClickRepair WRITE setUseClickRepair NOTIFY useClickRepairChanged)
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(bool isImporting READ isImporting NOTIFY isImportingChanged)
    Q_PROPERTY(bool isConverting READ isConverting NOTIFY isConvertingChanged)
    Q_PROPERTY(QVariant errorMessage READ errorMessageValue WRITE setErrorMessageValue NOTIFY errorMessageChanged)
    Q_PROPERTY(QVariant notice READ noticeValue NOTIFY noticeChanged)
    Q_PROPERTY(QVariantList history READ historyList NOTIFY historyChanged)
    Q_PROPERTY(QUrl playingURL READ playingURLValue NOTIFY playingURLChanged)
    Q_PROPERTY(double playbackTime READ playbackTime NOTIFY playbackTimeChanged)
    Q_PROPERTY(double playbackDuration READ playbackDuration NOTIFY playbackDurationChanged)
    Q_PROPERTY(bool isPlaying READ isPlaying NOTIFY isPlayingChanged)
    Q_PROPERTY(float playbackRate READ playbackRate NOTIFY playbackRateChanged)
    Q_PROPERTY(QVariant fingerprint READ fingerprintValue NOTIFY fingerprintChanged)
    // Derived on each read.
    Q_PROPERTY(bool isBusy READ isBusy NOTIFY isBusyChanged)
    Q_PROPERTY(double playbackFraction READ playbackFraction NOTIFY playbackFractionChanged)
    Q_PROPERTY(qint64 estimatedBytes READ estimatedBytes NOTIFY estimateChanged)
    Q_PROPERTY(bool estimateIsLarger READ estimateIsLarger NOTIFY estimateChanged)
    Q_PROPERTY(QList<float> playbackRates READ playbackRateList CONSTANT)

public:
    using Callback = std::function<void()>;

    static const std::vector<float>& playbackRates();
    static constexpr int waveformBars = 56;
    static constexpr double clipSeconds = 12;
    static constexpr double clipLeadSeconds = 3;

    // Opens the library on `storageRoot`, or on <application support>/Tavrel
    // when none is given. A library that cannot be opened leaves the model
    // running without one and shows the storage error.
    explicit ConverterModel(std::optional<std::filesystem::path> storageRoot = std::nullopt,
                            ConverterServices services = ConverterServices::desktop(), QObject* parent = nullptr);
    ~ConverterModel() override;

    // Published fields.
    ConverterScreen screen() const { return screen_; }
    const std::optional<std::filesystem::path>& input() const { return input_; }
    const std::optional<tavrel::AudioInfo>& info() const { return info_; }
    const std::optional<CompletedAudio>& result() const { return result_; }
    const std::vector<double>& waveform() const { return waveform_; }
    bool voiceEnhancement() const { return voiceEnhancement_; }
    void setVoiceEnhancement(bool on);
    bool noiseReduction() const { return noiseReduction_; }
    void setNoiseReduction(bool on);
    tavrel::ConversionQuality quality() const { return quality_; }
    void setQuality(tavrel::ConversionQuality quality);
    const std::optional<tavrel::ClickRepairPlan>& repairPlan() const { return repairPlan_; }
    bool isAnalyzing() const { return isAnalyzing_; }
    double analysisProgress() const { return analysisProgress_; }
    int repairIndex() const { return repairIndex_; }
    bool repairPreviewed() const { return repairPreviewed_; }
    std::optional<bool> repairPreviewKind() const { return repairPreviewKind_; }
    bool useClickRepair() const { return useClickRepair_; }
    void setUseClickRepair(bool on);
    double progress() const { return progress_; }
    bool isImporting() const { return isImporting_; }
    bool isConverting() const { return isConverting_; }
    const std::optional<QString>& errorMessage() const { return errorMessage_; }
    void setErrorMessage(std::optional<QString> message);
    const std::optional<QString>& notice() const { return notice_; }
    const std::vector<tavrel::StoredMP3>& history() const { return history_; }
    const std::optional<std::filesystem::path>& playingURL() const { return playingURL_; }
    double playbackTime() const { return playbackTime_; }
    double playbackDuration() const { return playbackDuration_; }
    bool isPlaying() const { return isPlaying_; }
    float playbackRate() const { return playbackRate_; }
    const std::optional<std::string>& fingerprint() const { return fingerprint_; }

    // Derived values.
    bool isBusy() const { return isImporting_ || isConverting_ || isAnalyzing_; }
    double playbackFraction() const;
    int64_t estimatedBytes() const;
    bool estimateIsLarger() const;

    // Whether a library is open.
    bool hasLibrary() const { return library_.has_value(); }
    // The one background-time keeper of the model's conversions.
    const ConversionBackgroundSession& backgroundSession() const { return *backgroundSession_; }

    // History, errors, pages, formatters.
    Q_INVOKABLE void refreshHistory();
    static QString message(const std::exception_ptr& error);
    Q_INVOKABLE void goHome();
    Q_INVOKABLE void editConversion();
    // The file-size text of the language in effect (decimal units).
    Q_INVOKABLE static QString size(qint64 bytes);
    // "m:ss"; minutes are not split into hours.
    Q_INVOKABLE static QString time(double seconds);

    // Conversion.
    Q_INVOKABLE void convert();
    Q_INVOKABLE void cancel();
    // Called each time the program becomes active again.
    Q_INVOKABLE void resumeBackgroundWork();

    // Click analysis and repair preview.
    Q_INVOKABLE void analyzeClicks();
    Q_INVOKABLE void cancelAnalysis();
    Q_INVOKABLE void nextRepairPosition();
    Q_INVOKABLE void previewRepair(bool repaired);

    // Playback. `unlocked`: the file itself plays in full; otherwise a
    // 12-second clip from `previewStart`, repaired with `repair` when given,
    // is written and played (always with an audition kind).
    void play(const std::filesystem::path& url, bool unlocked, double previewStart = 0,
              std::optional<tavrel::ClickRepairPlan> repair = std::nullopt, std::optional<bool> audition = std::nullopt);
    Q_INVOKABLE void play(const QUrl& url) { play(localPath(url), true); }
    Q_INVOKABLE void stopPlayback();
    Q_INVOKABLE void setPlaybackRate(float rate);
    Q_INVOKABLE void seek(double seconds);
    Q_INVOKABLE void setScrubbing(bool active);

    // Import, history entries, clearing. When an import is accepted exactly
    // one callback runs once, after the state shows the outcome; when it is
    // refused (busy, no library) neither does.
    void importFile(const std::filesystem::path& url, Callback onSuccess = {}, Callback onFailure = {});
    Q_INVOKABLE void importFile(const QUrl& url) { importFile(localPath(url)); }
    void openResult(const tavrel::StoredMP3& entry);
    // The views name an export by its URL, which stays true while the history
    // changes under an open menu or confirmation. An export no longer in the
    // history is refused with the not-found error.
    Q_INVOKABLE void openResult(const QUrl& url);
    Q_INVOKABLE void renameResult(const QString& name);
    // Deletes an export of the history; allowed while busy. Deleting the
    // shown result returns home, except that a running conversion keeps its
    // page. A failed deletion shows the storage error and changes nothing.
    void deleteExport(const tavrel::StoredMP3& entry);
    // By URL, as openResult; an export no longer in the history shows the
    // storage error and changes nothing.
    Q_INVOKABLE void deleteExport(const QUrl& url);
    // Removes every import, export and pending inbox entry and resets the
    // model to home. Throws FileError(fileWriteNoPermission), changing nothing,
    // while busy or without a library; a failure of the library or the inbox
    // is thrown after the reset.
    void clearLocalAudio();
    // The same for QML: false when it failed.
    Q_INVOKABLE bool clearLocalAudioReportingSuccess();
    // Imports the first pending inbox entry, if any, and removes it once the
    // import was attempted. Inbox failures are silent.
    Q_INVOKABLE void importSharedRecordingIfAvailable();

signals:
    void screenChanged();
    void inputChanged();
    void infoChanged();
    void resultChanged();
    void waveformChanged();
    void voiceEnhancementChanged();
    void noiseReductionChanged();
    void qualityChanged();
    void repairPlanChanged();
    void isAnalyzingChanged();
    void analysisProgressChanged();
    void repairIndexChanged();
    void repairPreviewedChanged();
    void repairPreviewKindChanged();
    void useClickRepairChanged();
    void progressChanged();
    void isImportingChanged();
    void isConvertingChanged();
    void errorMessageChanged();
    void noticeChanged();
    void historyChanged();
    void playingURLChanged();
    void playbackTimeChanged();
    void playbackDurationChanged();
    void isPlayingChanged();
    void playbackRateChanged();
    void fingerprintChanged();
    void isBusyChanged();
    void playbackFractionChanged();
    void estimateChanged();

private:
    struct ImportOutcome;

    static std::filesystem::path localPath(const QUrl& url);
    const tavrel::StoredMP3* historyEntry(const QUrl& url) const;

    // Field setters that notify only on a change.
    void setScreen(ConverterScreen screen);
    void setInput(std::optional<std::filesystem::path> input);
    void setInfo(std::optional<tavrel::AudioInfo> info);
    void setResult(std::optional<CompletedAudio> result);
    void setWaveform(std::vector<double> waveform);
    void setRepairPlan(std::optional<tavrel::ClickRepairPlan> plan);
    void setIsAnalyzing(bool on);
    void setAnalysisProgress(double value);
    void setRepairIndex(int index);
    void setRepairPreviewed(bool on);
    void setRepairPreviewKind(std::optional<bool> kind);
    void setProgress(double value);
    void setIsImporting(bool on);
    void setIsConverting(bool on);
    void setNotice(std::optional<QString> notice);
    void setHistory(std::vector<tavrel::StoredMP3> history);
    void setPlayingURL(std::optional<std::filesystem::path> url);
    void setPlaybackTime(double seconds);
    void setPlaybackDuration(double seconds);
    void setIsPlaying(bool on);
    void setPlaybackRateField(float rate);
    void setFingerprint(std::optional<std::string> fingerprint);

    // QML forms of the fields.
    QUrl inputURL() const;
    QVariant infoValue() const;
    QVariant resultValue() const;
    QList<double> waveformList() const { return QList<double>(waveform_.begin(), waveform_.end()); }
    int qualityKbps() const { return tavrel::rawValue(quality_); }
    void setQualityKbps(int kbps);
    QVariant repairPlanValue() const;
    QVariant repairPreviewKindValue() const;
    QVariant errorMessageValue() const;
    void setErrorMessageValue(const QVariant& value);
    QVariant noticeValue() const;
    QVariantList historyList() const;
    QUrl playingURLValue() const;
    QVariant fingerprintValue() const;
    QList<float> playbackRateList() const;

    void openLibrary(const std::optional<std::filesystem::path>& storageRoot);
    void finishImport(const std::shared_ptr<ImportOutcome>& outcome, const Callback& onSuccess,
                      const Callback& onFailure);
    void applyConversionProgress(double fraction);
    void conversionSucceeded(const tavrel::ConversionResult& converted, const ConversionJob& job,
                             std::vector<double> waveform);
    void conversionEnded(const std::exception_ptr& error);
    void finishConversion();
    void finishAnalysis(std::optional<tavrel::ClickRepairPlan> plan, const std::exception_ptr& error);
    // No plan, repair off, nothing auditioned, back at the first click.
    void resetRepair();

    void preparePlayback(QUuid token, std::shared_ptr<std::stop_source> preparation, std::filesystem::path url,
                         std::optional<std::filesystem::path> clip, std::optional<tavrel::ClickRepairPlan> repair,
                         const std::exception_ptr& clipError);
    void playbackPreparationFailed(const QUuid& token, const std::optional<std::filesystem::path>& clip);
    void resumePlayback();
    void timerTick();
    void playerFinished(std::uint64_t playerGeneration);

    // Published state, in the order the screens know it.
    ConverterScreen screen_ = ConverterScreen::home;
    std::optional<std::filesystem::path> input_;
    std::optional<tavrel::AudioInfo> info_;
    std::optional<CompletedAudio> result_;
    std::vector<double> waveform_;
    bool voiceEnhancement_ = false;
    bool noiseReduction_ = false;
    tavrel::ConversionQuality quality_ = tavrel::ConversionQuality::standard;
    std::optional<tavrel::ClickRepairPlan> repairPlan_;
    bool isAnalyzing_ = false;
    double analysisProgress_ = 0;
    int repairIndex_ = 0;
    bool repairPreviewed_ = false;
    std::optional<bool> repairPreviewKind_;
    bool useClickRepair_ = false;
    double progress_ = 0;
    bool isImporting_ = false;
    bool isConverting_ = false;
    std::optional<QString> errorMessage_;
    std::optional<QString> notice_;
    std::vector<tavrel::StoredMP3> history_;
    std::optional<std::filesystem::path> playingURL_;
    double playbackTime_ = 0;
    double playbackDuration_ = 0;
    bool isPlaying_ = false;
    float playbackRate_ = 1.0f;
    bool playbackUnlocked_ = false;
    bool isScrubbing_ = false;
    bool resumeAfterScrubbing_ = false;
    std::optional<std::string> fingerprint_;
    QTimer* progressTimer_ = nullptr;
    std::optional<tavrel::FileLibrary> library_;
    // The running conversion and analysis: cancelling requests a stop of the
    // detached task; the task's outcome still arrives through the event loop.
    std::optional<std::stop_source> conversion_;
    std::unique_ptr<AudioPlayer> player_;
    std::shared_ptr<std::stop_source> previewPreparation_;
    std::optional<std::filesystem::path> previewFile_;
    QUuid playbackToken_ = QUuid::createUuid();
    std::shared_ptr<tavrel::ConversionControl> control_;
    std::optional<std::stop_source> analysis_;

    ConverterServices services_;
    // Declared after the services it uses, so it goes first.
    std::unique_ptr<ConversionBackgroundSession> backgroundSession_;
    // Identifies the loaded player for its end callback, which may arrive
    // after the player was replaced.
    std::uint64_t playerGeneration_ = 0;
};
