#include "ConverterModel.h"

#include "SizeEstimate.h"

#include "AppLanguageSettings.h"
#include "BundleInfo.h"
#include "FieldChange.h"
#include "FileSizeFormat.h"
#include "L.h"
#include "SharedAudioInbox.h"

#include "TavrelCore/FileError.h"

#include <QDir>
#include <QPointer>
#include <QScopeGuard>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

namespace fs = std::filesystem;
using tavrel::FileError;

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

ConverterModel::ConverterModel(std::optional<fs::path> storageRoot, ConverterServices services, QObject* parent)
    : QObject(parent), services_(std::move(services)), library_(services_.inboxRoot, services_.listHistory, this),
      repair_(this), player_(services_.players, services_.audioSession, services_.temporaryFolder, this),
      conversion_(*services_.backgroundTasks, *services_.scheduler, services_.bundleIdentifier, services_.convert, this)
{
    // A new long operation is one more running flag here; every guard asks
    // refusedWhileBusy().
    isBusy_.setBinding([this] { return library_.isImporting() || repair_.isAnalyzing() || conversion_.isRunning(); });
    connectJobs();
    // After a sleep the desktop does not activate the window again, so the
    // wake is what resumes a conversion the sleep paused.
    QPointer<ConverterModel> weak(this);
    services_.backgroundTasks->setWakeHandler([weak] {
        if (weak)
            weak->resumeBackgroundWork();
    });
    library_.open(storageRoot, services_.applicationSupport, services_.excludeFromBackup);
}

ConverterModel::~ConverterModel() = default;

void ConverterModel::connectJobs()
{
    // Each job's fields notify as the model's own (RelayedProperty.h); the
    // estimate follows the fields it is made of.
    relayChanges(*this, {&library_, &conversion_, &repair_, &player_});
    connect(&library_, &LibraryController::infoChanged, this, &ConverterModel::estimateChanged);
    connect(&library_, &LibraryController::historyLoadedChanged, this, [this] {
        // The start-up's order: the files the app was opened with, then the
        // inbox.
        importOpenedFiles(std::exchange(filesAtStart_, {}), std::exchange(unreadableAtStart_, false));
        if (std::exchange(inboxLookWaiting_, false))
            importSharedRecordingIfAvailable();
    });
    connect(&conversion_, &ConversionController::qualityChanged, this, &ConverterModel::estimateChanged);

    // One error slot for every job.
    const auto show = [this](const UserMessage& message) { showError(message); };
    connect(&library_, &LibraryController::failed, this, show);
    connect(&repair_, &RepairController::failed, this, show);
    connect(&player_, &PlaybackController::failed, this, show);
    connect(&conversion_, &ConversionController::failed, this, [this](const UserMessage& message) {
        showError(message);
        setScreen(ConverterScreen::configure);
    });
    // Before anything changed for the conversion: the page, the playback and
    // the notice stay.
    connect(&conversion_, &ConversionController::reservationFailed, this, show);

    // What one job's outcome means for the others and for the page. These
    // come after work on a worker thread (the import, the opening, the
    // export's reservation, the engine), so the model listens for them;
    // what follows a call at once is done after the call returns.
    connect(&library_, &LibraryController::imported, this, [this] {
        repair_.reset();
        conversion_.clearProgress();
        setScreen(ConverterScreen::configure);
    });
    connect(&library_, &LibraryController::opened, this, [this] { setScreen(ConverterScreen::result); });
    connect(&player_, &PlaybackController::repairedExcerptStarted, &repair_, &RepairController::markPreviewed);
    connect(&conversion_, &ConversionController::pausedForBackground, this,
            //% "The conversion paused while Tavrel was in the background. It continues when you return."
            [this] { setNotice(UserMessage::localized(QStringLiteral(QT_TRID_NOOP("background.paused")))); });
    connect(&conversion_, &ConversionController::started, this, &ConverterModel::conversionStarted);
    connect(&conversion_, &ConversionController::succeeded, this, &ConverterModel::conversionSucceeded);
    connect(&conversion_, &ConversionController::cancelled, this, [this] {
        //% "The conversion was canceled."
        setNotice(UserMessage::localized(QStringLiteral(QT_TRID_NOOP("conversion.cancelled"))));
        setScreen(ConverterScreen::configure);
    });

    // Shown texts follow the language while they are shown.
    connect(&AppLanguageSettings::shared(), &AppLanguageSettings::selectionChanged, this, [this] {
        if (errorMessage_ && errorMessage_->isLocalized())
            emit errorMessageChanged();
        if (notice_ && notice_->isLocalized())
            emit noticeChanged();
    });
}

// MARK: - Page, error slot, notice

void ConverterModel::setScreen(ConverterScreen screen)
{
    assignAndNotify(screen_, screen, this, &ConverterModel::screenChanged);
}

void ConverterModel::showError(std::optional<UserMessage> message)
{
    assignAndNotify(errorMessage_, std::move(message), this, &ConverterModel::errorMessageChanged);
}

void ConverterModel::setNotice(std::optional<UserMessage> notice)
{
    assignAndNotify(notice_, std::move(notice), this, &ConverterModel::noticeChanged);
}

std::optional<QString> ConverterModel::errorMessage() const
{
    return errorMessage_ ? std::optional<QString>(errorMessage_->text()) : std::nullopt;
}

void ConverterModel::setErrorMessage(std::optional<QString> message)
{
    showError(message ? std::optional<UserMessage>(UserMessage::verbatim(*message)) : std::nullopt);
}

std::optional<QString> ConverterModel::notice() const
{
    return notice_ ? std::optional<QString>(notice_->text()) : std::nullopt;
}

void ConverterModel::goHome()
{
    if (refusedWhileBusy())
        return;
    stopPlayback();
    setNotice(std::nullopt);
    setScreen(ConverterScreen::home);
}

void ConverterModel::editConversion()
{
    if (refusedWhileBusy() || !input())
        return;
    stopPlayback();
    setNotice(std::nullopt);
    setScreen(ConverterScreen::configure);
}

// MARK: - Derived values and formatters

int64_t ConverterModel::estimatedBytes() const
{
    return estimatedMP3Bytes(info() ? info()->duration : 0, tavrel::rawValue(quality()));
}

bool ConverterModel::estimateIsLarger() const { return info() && info()->bytes < estimatedBytes(); }

QString ConverterModel::size(qint64 bytes) { return formatFileSize(bytes, AppLanguageSettings::shared().locale()); }

QString ConverterModel::time(double seconds)
{
    // Beyond a 64-bit count of seconds the text stays at its largest value.
    constexpr double largest = 9.2e18;
    const qint64 whole = std::isfinite(seconds) && seconds >= 0 ? static_cast<qint64>(std::min(seconds, largest)) : 0;
    return L::fixedFormat(QStringLiteral("%lld:%02lld"), {whole / 60, whole % 60});
}

// MARK: - Conversion

void ConverterModel::convert()
{
    if (refusedWhileBusy() || !input() || !fingerprint() || !hasLibrary() || !info())
        return;
    // The export's name is reserved off the main thread; the conversion's
    // start follows only once it is, and a failed reservation changes
    // nothing but the error. So the converting page, the playback stop and
    // the cleared notice wait for `started` (conversionStarted) rather than
    // follow this call.
    conversion_.start(conversion_.prepare({*input(), *fingerprint(), *info(), waveform(), repair_.planForConversion()}),
                      library_.conversionExports());
}

void ConverterModel::conversionStarted()
{
    stopPlayback();
    showError(std::nullopt);
    setNotice(std::nullopt);
    setScreen(ConverterScreen::converting);
}

void ConverterModel::conversionSucceeded(const CompletedAudio& result)
{
    library_.showResult(result);
    library_.refreshHistory();
    setScreen(ConverterScreen::result);
}

void ConverterModel::resumeBackgroundWork()
{
    conversion_.resumeBackgroundWork();
    if (isConverting())
        setNotice(std::nullopt);
}

// MARK: - Click analysis and repair preview

void ConverterModel::analyzeClicks()
{
    if (refusedWhileBusy() || !input())
        return;
    stopPlayback();
    repair_.analyze(*input());
    showError(std::nullopt);
}

void ConverterModel::nextRepairPosition()
{
    if (!repair_.hasClicks())
        return;
    stopPlayback();
    repair_.nextPosition();
}

void ConverterModel::previewRepair(bool repaired)
{
    if (refusedWhileBusy() || !input())
        return;
    if (auto excerpt = repair_.excerpt(repaired))
        play(*input(), PlaybackMode::excerpt, excerpt->start, std::move(excerpt->repair), excerpt->kind);
}

// MARK: - Import, history entries, clearing, the inbox

void ConverterModel::importFile(const fs::path& url, Callback onSuccess, Callback onFailure)
{
    if (refusedWhileBusy() || !hasLibrary())
        return;
    stopPlayback();
    library_.importFile(url, std::move(onSuccess), std::move(onFailure));
    showError(std::nullopt);
    setNotice(std::nullopt);
}

void ConverterModel::openResult(const tavrel::StoredMP3& entry)
{
    if (refusedWhileBusy())
        return;
    stopPlayback();
    library_.openResult(entry);
    setNotice(std::nullopt);
}

void ConverterModel::openResult(const QUrl& url)
{
    if (refusedWhileBusy())
        return;
    if (const tavrel::StoredMP3* entry = library_.historyEntry(url))
        openResult(tavrel::StoredMP3(*entry));
    else
        showError(UserMessage::forError(std::make_exception_ptr(FileError(FileError::fileNoSuchFile))));
}

void ConverterModel::renameResult(const QString& name)
{
    if (refusedWhileBusy() || !result() || !hasLibrary())
        return;
    stopPlayback();
    library_.renameResult(name);
}

void ConverterModel::deleteExport(const tavrel::StoredMP3& entry)
{
    if (playingURL() && *playingURL() == entry.url)
        stopPlayback();
    // A running conversion keeps its page (and its cancel button); it shows
    // its own result when it ends.
    if (library_.deleteExport(entry) == LibraryController::Deletion::shownResult && !isConverting())
        setScreen(ConverterScreen::home);
}

void ConverterModel::deleteExport(const QUrl& url)
{
    if (const tavrel::StoredMP3* entry = library_.historyEntry(url))
        deleteExport(tavrel::StoredMP3(*entry));
    else
        //% "Tavrel could not use its storage on this device."
        showError(UserMessage::localized(QStringLiteral(QT_TRID_NOOP("error.storage"))));
}

void ConverterModel::clearLocalAudio()
{
    if (refusedWhileBusy() || !hasLibrary())
        throw FileError(FileError::fileWriteNoPermission);
    stopPlayback();
    // The model's part of the reset, after the library's whether or not its
    // clearing throws.
    const auto reset = qScopeGuard([this] {
        repair_.reset();
        setScreen(ConverterScreen::home);
        conversion_.clearProgress();
    });
    library_.clearLocalAudio();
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

void ConverterModel::importSharedRecordingIfAvailable()
{
    if (!isHistoryLoaded()) {
        inboxLookWaiting_ = true;
        return;
    }
    if (refusedWhileBusy())
        return;
    if (auto shared = library_.firstSharedRecording())
        importFile(shared->file, shared->acknowledge, shared->acknowledge);
}

void ConverterModel::importOpenedFiles(std::vector<fs::path> files, bool someUnreadable)
{
    if (!isHistoryLoaded()) {
        filesAtStart_.insert(filesAtStart_.end(), std::make_move_iterator(files.begin()),
                             std::make_move_iterator(files.end()));
        unreadableAtStart_ = unreadableAtStart_ || someUnreadable;
        return;
    }
    if (refusedWhileBusy() || !hasLibrary())
        return;
    // The first starts an import, which refuses the others.
    for (const fs::path& file : files)
        importFile(file);
    if (someUnreadable)
        showImportError();
}

void ConverterModel::showImportError()
{
    //% "The file could not be opened."
    showError(UserMessage::localized(QStringLiteral(QT_TRID_NOOP("error.import"))));
}

// MARK: - QML forms

fs::path ConverterModel::localPath(const QUrl& url)
{
    return (url.isLocalFile() ? url.toLocalFile() : url.toString()).toStdString();
}

CompletedAudio ConverterModel::qmlForm(const std::optional<CompletedAudio>& result)
{
    return result.value_or(CompletedAudio{});
}

void ConverterModel::setQualityKbps(int kbps)
{
    if (const auto quality = tavrel::conversionQuality(kbps))
        setQuality(*quality);
}

QList<float> ConverterModel::playbackRateList() const
{
    return QList<float>(playbackRates().begin(), playbackRates().end());
}
