#pragma once

#include "AudioFacts.h"
#include "CompletedAudio.h"
#include "ConversionController.h"
#include "ConversionJob.h"
#include "ConverterScreen.h"
#include "HistoryModel.h"
#include "LibraryController.h"
#include "OptionalValues.h"
#include "PlaybackController.h"
#include "RelayedProperty.h"
#include "RepairController.h"
#include "RepairPlanSummary.h"
#include "RepairPreviewKind.h"
#include "UserMessage.h"

#include "AudioPlayer.h"
#include "AudioSession.h"
#include "BackgroundExecution.h"

#include "TavrelCore/AudioConversion.h"
#include "TavrelCore/ClickRepair.h"
#include "TavrelCore/FileLibrary.h"

#include <QList>
#include <QObject>
#include <QProperty>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class ConversionBackgroundSession;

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
    // Lists the history when the library opens, on a detached task; empty:
    // FileLibrary::recent. Tests hold it to see the model before the
    // history is known.
    LibraryController::HistoryLister listHistory;
    // Marks the library to be left out of backups when it opens; empty: a
    // cache-directory tag in its root. Tests make it fail.
    LibraryController::BackupExclusion excludeFromBackup;

    // The desktop: <XDG data home> as application support, QDir::tempPath(),
    // the app group's inbox, the desktop player, session and background time.
    static ConverterServices desktop();
};

// The one observable state of the converter and the owner of every operation
// behind its controls. Main thread only: long work runs on detached tasks that
// get copies of what they need and report back through the event loop.
//
// The model faces the views; its jobs live in classes of their own (the
// library with its imports, the click repair, the conversion, the player). It
// keeps what crosses them: the rule that one long operation runs at a time
// (busy), the page, the error slot and the notice, and forwards the rest.
//
// Published fields are Q_PROPERTYs in declaration order; each notifies when it
// changes. A field that only relays a job's field is declared in one line
// (RelayedProperty.h). An absent optional value reads in QML as a typed value
// whose `isPresent` is false (OptionalValues.h, MessageValue). The error and
// the notice keep their localization keys, so a shown text follows a change
// of language (and notifies).
class ConverterModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The app creates the one converter model.")

public:
    Q_PROPERTY(ConverterScreens::ConverterScreen screen READ screen NOTIFY screenChanged FINAL)
    TAVREL_RELAYED_PROPERTY_AS(OptionalUrl, input, library_)
    TAVREL_RELAYED_PROPERTY_AS(AudioFacts, info, library_)
    TAVREL_RELAYED_PROPERTY_AS(CompletedAudio, result, library_)
    TAVREL_RELAYED_PROPERTY_AS(QList<double>, waveform, library_)
    TAVREL_RELAYED_WRITABLE_PROPERTY(bool, voiceEnhancement, setVoiceEnhancement, conversion_)
    TAVREL_RELAYED_WRITABLE_PROPERTY(bool, noiseReduction, setNoiseReduction, conversion_)
    Q_PROPERTY(int quality READ qualityKbps WRITE setQualityKbps NOTIFY qualityChanged FINAL)
    TAVREL_RELAYED_PROPERTY_AS(RepairPlanSummary, repairPlan, repair_)
    TAVREL_RELAYED_PROPERTY(bool, isAnalyzing, repair_)
    TAVREL_RELAYED_PROPERTY(double, analysisProgress, repair_)
    TAVREL_RELAYED_PROPERTY(int, repairIndex, repair_)
    TAVREL_RELAYED_PROPERTY(bool, repairPreviewed, repair_)
    TAVREL_RELAYED_PROPERTY(RepairPreviewKinds::RepairPreviewKind, repairPreviewKind, player_)
    TAVREL_RELAYED_WRITABLE_PROPERTY(bool, useClickRepair, setUseClickRepair, repair_)
    TAVREL_RELAYED_PROPERTY(double, progress, conversion_)
    TAVREL_RELAYED_PROPERTY(bool, isImporting, library_)
    TAVREL_RELAYED_PROPERTY(bool, isConverting, conversion_)
    // Set from QML through showErrorText and dismissError.
    Q_PROPERTY(MessageValue errorMessage READ errorMessageValue NOTIFY errorMessageChanged FINAL)
    Q_PROPERTY(MessageValue notice READ noticeValue NOTIFY noticeChanged FINAL)
    // Row by row: a view of it keeps its position as exports come and go.
    Q_PROPERTY(HistoryModel* history READ historyRows CONSTANT FINAL)
    // False until the history is known after the start (the recent list is
    // then not yet an empty one).
    Q_PROPERTY(bool historyLoaded READ isHistoryLoaded NOTIFY historyLoadedChanged FINAL)
    TAVREL_RELAYED_PROPERTY_AS(OptionalUrl, playingURL, player_)
    TAVREL_RELAYED_PROPERTY(double, playbackTime, player_)
    TAVREL_RELAYED_PROPERTY(double, playbackDuration, player_)
    TAVREL_RELAYED_PROPERTY(bool, isPlaying, player_)
    TAVREL_RELAYED_PROPERTY(float, playbackRate, player_)
    TAVREL_RELAYED_PROPERTY_AS(OptionalText, fingerprint, library_)
    // Bound to the jobs' running flags.
    Q_PROPERTY(bool isBusy READ isBusy NOTIFY isBusyChanged BINDABLE bindableIsBusy FINAL)
    TAVREL_RELAYED_PROPERTY(double, playbackFraction, player_)
    // A double to QML, whose tools in Qt 6.4 know no 64-bit integer (exact to 2^53 bytes).
    Q_PROPERTY(double estimatedBytes READ estimatedBytes NOTIFY estimateChanged FINAL)
    Q_PROPERTY(bool estimateIsLarger READ estimateIsLarger NOTIFY estimateChanged FINAL)
    Q_PROPERTY(QList<float> playbackRates READ playbackRateList CONSTANT FINAL)

    using Callback = std::function<void()>;

    static const std::vector<float>& playbackRates() { return PlaybackController::playbackRates(); }

    // Opens the library on `storageRoot`, or on <application support>/Tavrel
    // when none is given. A library that cannot be opened leaves the model
    // running without one and shows the storage error.
    explicit ConverterModel(std::optional<std::filesystem::path> storageRoot = std::nullopt,
                            ConverterServices services = ConverterServices::desktop(), QObject* parent = nullptr);
    ~ConverterModel() override;

    // Published fields; those that relay a job's field are declared above.
    ConverterScreen screen() const { return screen_; }
    tavrel::ConversionQuality quality() const { return conversion_.quality(); }
    void setQuality(tavrel::ConversionQuality quality) { conversion_.setQuality(quality); }
    // The text in the language in effect.
    std::optional<QString> errorMessage() const;
    // A text given here is shown as given; none clears the slot.
    void setErrorMessage(std::optional<QString> message);
    // The same for the views: the user dismissed the shown error, or a text
    // to show as it is written.
    Q_INVOKABLE void dismissError() { setErrorMessage(std::nullopt); }
    Q_INVOKABLE void showErrorText(const QString& text) { setErrorMessage(text); }
    std::optional<QString> notice() const;
    const std::vector<tavrel::StoredMP3>& history() const { return library_.history(); }
    bool isHistoryLoaded() const { return library_.isHistoryLoaded(); }

    // Derived values. Busy while any job's long operation runs (a bound
    // property, set up in the constructor): an import or an opening, a click
    // analysis, or a conversion from the moment it is asked for, while its
    // export name is still being reserved and nothing has changed for it yet.
    bool isBusy() const { return isBusy_.value(); }
    QBindable<bool> bindableIsBusy() { return &isBusy_; }
    int64_t estimatedBytes() const;
    bool estimateIsLarger() const;

    // Whether a library is open.
    bool hasLibrary() const { return library_.hasLibrary(); }
    // The one background-time keeper of the model's conversions.
    const ConversionBackgroundSession& backgroundSession() const { return conversion_.backgroundSession(); }

    // History, errors, pages, formatters.
    Q_INVOKABLE void refreshHistory() { library_.refreshHistory(); }
    static QString message(const std::exception_ptr& error) { return UserMessage::forError(error).text(); }
    Q_INVOKABLE void goHome();
    Q_INVOKABLE void editConversion();
    // The file-size text of the language in effect (decimal units).
    Q_INVOKABLE static QString size(qint64 bytes);
    // "m:ss" in the digits of the language in effect; minutes are not split
    // into hours.
    Q_INVOKABLE static QString time(double seconds);

    // Conversion.
    Q_INVOKABLE void convert();
    Q_INVOKABLE void cancel() { conversion_.cancel(); }
    // Called each time the program becomes active again, and on the
    // desktop's wake from sleep.
    Q_INVOKABLE void resumeBackgroundWork();

    // Click analysis and repair preview.
    Q_INVOKABLE void analyzeClicks();
    Q_INVOKABLE void cancelAnalysis() { repair_.cancelAnalysis(); }
    Q_INVOKABLE void nextRepairPosition();
    Q_INVOKABLE void previewRepair(bool repaired);

    // Playback (PlaybackController::play).
    void play(const std::filesystem::path& url, PlaybackMode mode, double previewStart = 0,
              std::optional<tavrel::ClickRepairPlan> repair = std::nullopt,
              RepairPreviewKind audition = RepairPreviewKind::none)
    {
        player_.play(url, mode, previewStart, std::move(repair), audition);
    }
    Q_INVOKABLE void play(const QUrl& url) { play(localPath(url), PlaybackMode::wholeFile); }
    Q_INVOKABLE void stopPlayback() { player_.stop(); }
    Q_INVOKABLE void setPlaybackRate(float rate) { player_.setPlaybackRate(rate); }
    Q_INVOKABLE void seek(double seconds) { player_.seek(seconds); }
    Q_INVOKABLE void setScrubbing(bool active) { player_.setScrubbing(active); }

    // Import, history entries, clearing. When an import is accepted exactly
    // one callback runs once, after the state shows the outcome; when it is
    // refused (busy, no library) neither does.
    void importFile(const std::filesystem::path& url, Callback onSuccess = {}, Callback onFailure = {});
    Q_INVOKABLE void importFile(const QUrl& url) { importFile(localPath(url)); }
    // A file that could not be imported at all (a pick that is no audio file,
    // a handed-over file that cannot be read): the import error, in the
    // language in effect while it is shown.
    Q_INVOKABLE void showImportError();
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
    // import was attempted. Inbox failures are silent. Before the history is
    // known the look waits for it, and comes after the files that wait.
    Q_INVOKABLE void importSharedRecordingIfAvailable();
    // Files handed to the app from outside (opened with it, or handed over
    // by a later start while it runs), each taken as importFile takes it:
    // dropped while the model is busy or has no library, so of several
    // handed over at once only the first is imported. Those handed over
    // before the history is known after the start wait for it and then go,
    // in the order given, before the inbox's look. `someUnreadable`: part of
    // what was handed over is no file the app can read; the import error is
    // shown once the files given with it were taken (their start clears the
    // error slot), unless they were dropped.
    void importOpenedFiles(std::vector<std::filesystem::path> files, bool someUnreadable = false);

signals:
    // The change signals of the relayed fields come with their declarations;
    // qualityChanged is relayed from the conversion as well, by its name.
    void screenChanged();
    void qualityChanged();
    void errorMessageChanged();
    void noticeChanged();
    // Relayed from the library by its name, as the relayed fields' are.
    void historyLoadedChanged();
    void isBusyChanged();
    void estimateChanged();

private:
    static std::filesystem::path localPath(const QUrl& url);
    void connectJobs();
    void setScreen(ConverterScreen screen);
    void showError(std::optional<UserMessage> message);
    void setNotice(std::optional<UserMessage> notice);
    // The busy rule's one question, asked first by every operation that
    // starts long work, moves the page or changes the shown files: a request
    // refused while busy is dropped (there is no queue), and the caller asks
    // again later.
    bool refusedWhileBusy() const { return isBusy(); }
    void conversionStarted();
    void conversionSucceeded(const CompletedAudio& result);

    // QML forms of the fields.
    static OptionalUrl qmlForm(const std::optional<std::filesystem::path>& file) { return OptionalUrl::of(file); }
    static AudioFacts qmlForm(const std::optional<tavrel::AudioInfo>& info) { return AudioFacts::of(info); }
    static CompletedAudio qmlForm(const std::optional<CompletedAudio>& result);
    static QList<double> qmlForm(const std::vector<double>& bars) { return QList<double>(bars.begin(), bars.end()); }
    static RepairPlanSummary qmlForm(const std::optional<tavrel::ClickRepairPlan>& plan)
    {
        return RepairPlanSummary::of(plan);
    }
    static OptionalText qmlForm(const std::optional<std::string>& fingerprint) { return OptionalText::of(fingerprint); }
    int qualityKbps() const { return tavrel::rawValue(quality()); }
    void setQualityKbps(int kbps);
    MessageValue errorMessageValue() const { return MessageValue::of(errorMessage_); }
    MessageValue noticeValue() const { return MessageValue::of(notice_); }
    QList<float> playbackRateList() const;
    HistoryModel* historyRows() { return &library_.historyRows(); }

    ConverterScreen screen_ = ConverterScreen::home;
    std::optional<UserMessage> errorMessage_;
    std::optional<UserMessage> notice_;
    // Handed over before the history was known, waiting for it.
    std::vector<std::filesystem::path> filesAtStart_;
    bool unreadableAtStart_ = false;
    bool inboxLookWaiting_ = false;

    ConverterServices services_;
    // The jobs, declared after the services they use so that they go first.
    LibraryController library_;
    RepairController repair_;
    PlaybackController player_;
    ConversionController conversion_;
    // After the jobs, so that it goes before the flags it is bound to.
    Q_OBJECT_BINDABLE_PROPERTY(ConverterModel, bool, isBusy_, &ConverterModel::isBusyChanged)
};
