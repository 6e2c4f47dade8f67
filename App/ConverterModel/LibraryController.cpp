#include "LibraryController.h"

#include "DetachedTask.h"
#include "FieldChange.h"
#include "FileCleanup.h"

#include "MainThread.h"
#include "SharedAudioInbox.h"

#include "TavrelCore/AudioPreview.h"
#include "TavrelCore/FileError.h"
#include "TavrelCore/FileIO.h"

#include <algorithm>
#include <utility>

namespace fs = std::filesystem;
using tavrel::FileError;

namespace {

// Backup tools that honour the cache-directory convention skip a folder with
// this file, the desktop's counterpart of excluding the library from backup.
void writeBackupTag(const fs::path& root)
{
    const fs::path tag = root / "CACHEDIR.TAG";
    std::error_code error;
    if (fs::exists(tag, error))
        return;
    tavrel::writeFileAtomically(tag, "Signature: 8a477f597d28d172789f06886806bc55\n"
                                     "# This file marks the Tavrel library as a folder that backups leave out.\n"
                                     "# For information about cache directory tags see https://bford.info/cachedir/\n");
}

} // namespace

std::filesystem::path ConversionExports::reserve(const ConversionJob& job) const
{
    return library_.reserveOutputURL(job.input, job.fingerprint, job.effects);
}

void ConversionExports::keep(const ConversionJob& job, tavrel::CancellationToken token) const
{
    try {
        tavrel::checkCancellation(token);
        library_.record(job.output, job.fingerprint);
    } catch (...) {
        try {
            library_.deleteExport(job.output);
        } catch (...) {
        }
        throw;
    }
}

// What the import's detached task found.
struct LibraryController::ImportOutcome {
    fs::path copy;
    tavrel::AudioInfo info;
    std::string fingerprint;
    std::vector<double> waveform;
    std::exception_ptr error;
};

LibraryController::LibraryController(std::function<fs::path()> inboxRoot, HistoryLister listHistory, QObject* parent)
    : QObject(parent), inboxRoot_(std::move(inboxRoot)), listHistory_(std::move(listHistory))
{
    if (!listHistory_)
        listHistory_ = [](const tavrel::FileLibrary& library) { return library.recent(); };
}

void LibraryController::open(const std::optional<fs::path>& storageRoot,
                             const std::function<fs::path()>& applicationSupport, BackupExclusion excludeFromBackup)
{
    try {
        // Asked for even when a root is given: a platform without it is one
        // the library should not be used on.
        if (!applicationSupport)
            throw FileError(FileError::fileNoSuchFile);
        const fs::path support = applicationSupport();
        const fs::path root = storageRoot ? *storageRoot : support / "Tavrel";
        library_.emplace(root, tavrel::FileLibrary::AbandonedConversions::later);
    } catch (...) {
        showStorageError();
        markHistoryLoaded();
        return;
    }
    prepareLibrary(excludeFromBackup ? std::move(excludeFromBackup) : BackupExclusion(writeBackupTag));
}

void LibraryController::prepareLibrary(BackupExclusion excludeFromBackup)
{
    removingLeftoverImports_ = true;
    // Both write with a flush to disk or walk a folder, which a busy disk can
    // make slow.
    runDetachedThenReport(
        TaskPriority::userInitiated, this,
        [library = *library_, exclude = std::move(excludeFromBackup)] {
            try {
                exclude(library.root());
                library.clearImports();
                return true;
            } catch (...) {
                return false;
            }
        },
        [](LibraryController& self, bool prepared) {
            self.removingLeftoverImports_ = false;
            if (auto start = std::exchange(self.importAfterLeftovers_, {}))
                start();
            if (prepared) {
                self.loadHistory();
                return;
            }
            // The library works on; its history waits for the next refresh.
            self.showStorageError();
            runDetached(TaskPriority::unspecified,
                        [library = *self.library_] { library.removeAbandonedConversions(); });
            self.markHistoryLoaded();
        });
}

void LibraryController::loadHistory()
{
    struct Listed {
        std::vector<tavrel::StoredMP3> history;
        bool failed = false;
    };
    const int listing = ++historyListing_;
    runDetachedThenReport(
        TaskPriority::userInitiated, this,
        [library = *library_, list = listHistory_] {
            Listed listed;
            // What the library's constructor would have removed, before the first listing.
            library.removeAbandonedConversions();
            try {
                listed.history = list(library);
            } catch (...) {
                listed.failed = true;
            }
            return listed;
        },
        [listing](LibraryController& self, Listed listed) {
            if (listed.failed)
                self.showStorageError();
            else if (listing == self.historyListing_)
                self.setHistory(std::move(listed.history));
            self.markHistoryLoaded();
        });
}

void LibraryController::markHistoryLoaded()
{
    if (historyLoaded_)
        return;
    historyLoaded_ = true;
    emit historyLoadedChanged();
}

void LibraryController::setInput(std::optional<fs::path> input)
{
    assignAndNotify(input_, std::move(input), this, &LibraryController::inputChanged);
}
void LibraryController::setInfo(std::optional<tavrel::AudioInfo> info)
{
    assignAndNotify(info_, std::move(info), this, &LibraryController::infoChanged);
}
void LibraryController::setFingerprint(std::optional<std::string> fingerprint)
{
    assignAndNotify(fingerprint_, std::move(fingerprint), this, &LibraryController::fingerprintChanged);
}
void LibraryController::setWaveform(std::vector<double> waveform)
{
    assignAndNotify(waveform_, std::move(waveform), this, &LibraryController::waveformChanged);
}
void LibraryController::setResult(std::optional<CompletedAudio> result)
{
    assignAndNotify(result_, std::move(result), this, &LibraryController::resultChanged);
}
void LibraryController::setHistory(std::vector<tavrel::StoredMP3> history)
{
    historyRows_.setEntries(std::move(history));
}
void LibraryController::setIsImporting(bool on) { isImporting_ = on; }

void LibraryController::showStorageError()
{
    //% "Tavrel could not use its storage on this device."
    emit failed(UserMessage::localized(QStringLiteral(QT_TRID_NOOP("error.storage"))));
}

void LibraryController::refreshHistory()
{
    // Whatever the opening's listing finds now, this one is newer.
    ++historyListing_;
    if (!library_) {
        setHistory({});
    } else {
        try {
            setHistory(library_->recent());
        } catch (...) {
            showStorageError();
        }
    }
    markHistoryLoaded();
}

const tavrel::StoredMP3* LibraryController::historyEntry(const QUrl& url) const
{
    if (!url.isLocalFile())
        return nullptr;
    const fs::path path = url.toLocalFile().toStdString();
    const auto& history = historyRows_.entries();
    const auto found =
        std::find_if(history.begin(), history.end(), [&](const tavrel::StoredMP3& entry) { return entry.url == path; });
    return found == history.end() ? nullptr : &*found;
}

void LibraryController::importFile(const fs::path& url, Callback onSuccess, Callback onFailure)
{
    if (!library_)
        return;
    setIsImporting(true);
    if (removingLeftoverImports_) {
        importAfterLeftovers_ = [this, url, onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)] {
            startImport(url, onSuccess, onFailure);
        };
        return;
    }
    startImport(url, std::move(onSuccess), std::move(onFailure));
}

void LibraryController::startImport(const fs::path& url, Callback onSuccess, Callback onFailure)
{
    runDetachedThenReport(
        TaskPriority::userInitiated, this,
        [url, library = *library_] {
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
            return outcome;
        },
        [onSuccess = std::move(onSuccess),
         onFailure = std::move(onFailure)](LibraryController& self, const std::shared_ptr<ImportOutcome>& outcome) {
            self.finishImport(outcome, onSuccess, onFailure);
        },
        [](const std::shared_ptr<ImportOutcome>& outcome) {
            if (!outcome->error)
                removeQuietly(outcome->copy.parent_path());
        });
}

void LibraryController::finishImport(const std::shared_ptr<ImportOutcome>& outcome, const Callback& onSuccess,
                                     const Callback& onFailure)
{
    if (outcome->error) {
        emit failed(UserMessage::forError(outcome->error));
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
    setResult(std::nullopt);
    emit imported();
    if (onSuccess)
        onSuccess();
    setIsImporting(false);
}

void LibraryController::openResult(const tavrel::StoredMP3& entry)
{
    setIsImporting(true);

    struct Read {
        double duration = 0;
        std::vector<double> bars;
        std::exception_ptr error;
    };
    runDetachedThenReport(
        TaskPriority::unspecified, this,
        [entry] {
            Read read;
            try {
                read.duration = tavrel::AudioPreview::duration(entry.url);
                try {
                    read.bars = tavrel::AudioPreview::waveform(entry.url, waveformBars);
                } catch (...) {
                    read.bars.clear();
                }
            } catch (...) {
                read.error = std::current_exception();
            }
            return read;
        },
        [entry](LibraryController& self, Read read) {
            if (read.error) {
                emit self.failed(UserMessage::forError(read.error));
                self.setIsImporting(false);
                return;
            }
            CompletedAudio opened;
            opened.url = entry.url;
            opened.fingerprint = entry.fingerprint;
            opened.duration = read.duration;
            opened.bytes = entry.bytes;
            opened.waveform = std::move(read.bars);
            self.setResult(std::move(opened));
            emit self.opened();
            self.setIsImporting(false);
        });
}

void LibraryController::renameResult(const QString& name)
{
    if (!result_ || !library_)
        return;
    try {
        CompletedAudio renamed = *result_;
        renamed.url = library_->renameExport(result_->url, name.toStdString());
        setResult(std::move(renamed));
    } catch (...) {
        //% "The MP3 could not be renamed."
        emit failed(UserMessage::localized(QStringLiteral(QT_TRID_NOOP("rename.error"))));
        return;
    }
    refreshHistory();
}

LibraryController::Deletion LibraryController::deleteExport(const tavrel::StoredMP3& entry)
{
    if (library_) {
        try {
            library_->deleteExport(entry.url);
        } catch (...) {
            showStorageError();
            return Deletion::failed;
        }
    }
    const bool shown = result_ && result_->url == entry.url;
    if (shown)
        setResult(std::nullopt);
    refreshHistory();
    return shown ? Deletion::shownResult : Deletion::other;
}

void LibraryController::clearLocalAudio()
{
    // Whatever fails, the screen shows the emptied state afterwards.
    const auto reset = [this] {
        setInput(std::nullopt);
        setInfo(std::nullopt);
        setFingerprint(std::nullopt);
        setResult(std::nullopt);
        setWaveform({});
        refreshHistory();
    };
    try {
        library_->clearAudio();
        std::optional<fs::path> inbox;
        try {
            if (inboxRoot_)
                inbox = inboxRoot_();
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

std::optional<SharedRecording> LibraryController::firstSharedRecording() const
{
    if (!inboxRoot_)
        return std::nullopt;
    fs::path root;
    std::vector<fs::path> pending;
    try {
        root = inboxRoot_();
        pending = SharedAudioInbox::pending(root);
    } catch (...) {
        return std::nullopt;
    }
    if (pending.empty())
        return std::nullopt;
    SharedRecording shared;
    shared.file = pending.front();
    shared.acknowledge = [file = shared.file, root] {
        try {
            SharedAudioInbox::acknowledge(file, root);
        } catch (...) {
        }
    };
    return shared;
}
