#pragma once

#include "CompletedAudio.h"
#include "ConversionJob.h"
#include "HistoryModel.h"
#include "UserMessage.h"

#include "TavrelCore/AudioConversion.h"
#include "TavrelCore/FileLibrary.h"

#include <QObject>
#include <QProperty>
#include <QUrl>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A pending entry of the shared-audio inbox and how to remove it once its
// import was attempted.
struct SharedRecording {
    std::filesystem::path file;
    std::function<void()> acknowledge;
};

// The library's part in one conversion: the export's name and, once the
// engine has written the export, keeping it or taking it back. The library's
// owner hands it to the conversion, so the rules for exports live with that
// owner alone. Cheap to copy; its operations may run on any thread (the
// library's do) and touch nothing of the controller.
class ConversionExports {
public:
    // Reserves the next numbered export name for the job's source, with its
    // effect words. Throws what the reservation throws.
    std::filesystem::path reserve(const ConversionJob& job) const;
    // The engine has finished writing the job's export: records it with the
    // source's fingerprint, unless `token` was cancelled meanwhile (a cancel
    // that came after the engine finished still wins). An export not
    // recorded is deleted again, and the cancellation or the failure thrown.
    void keep(const ConversionJob& job, tavrel::CancellationToken token) const;

private:
    friend class LibraryController;
    explicit ConversionExports(tavrel::FileLibrary library) : library_(std::move(library)) { }

    tavrel::FileLibrary library_;
};

// The model's work on files other than conversion: the library and its
// history, the exports a conversion reserves, keeps or takes back, the imported file with its facts, fingerprint and
// waveform, the export the result page shows, opening, renaming and deleting exports, clearing all local audio, and the
// shared-audio inbox. Main thread only; imports and openings run on detached tasks and, once started, run to their end.
class LibraryController final : public QObject {
    Q_OBJECT
public:
    using Callback = std::function<void()>;
    // What deleteExport did: its caller's next step depends on it.
    enum class Deletion { failed, other, shownResult };
    using HistoryLister = std::function<std::vector<tavrel::StoredMP3>(const tavrel::FileLibrary&)>;
    // Marks the library's root to be left out of backups; throws when it
    // cannot.
    using BackupExclusion = std::function<void(const std::filesystem::path& root)>;

    // `inboxRoot` gives the inbox folder and throws without an app group
    // (empty: no inbox). `listHistory` lists the history when the library
    // opens, on a detached task (empty: FileLibrary::recent).
    explicit LibraryController(std::function<std::filesystem::path()> inboxRoot, HistoryLister listHistory = {},
                               QObject* parent = nullptr);

    // Opens the library on `storageRoot`, or on <application support>/Tavrel;
    // then, on detached tasks so that neither a slow disk nor a long history
    // holds up the window, and in this order: marks it to be left out of
    // backups (`excludeFromBackup`; empty: a cache-directory tag), removes
    // leftover imports, removes what killed conversions left and lists the
    // history. `historyLoadedChanged` follows once the history is known (at
    // once when there is no library). A failure shows the storage error: the
    // library stays closed when it could not be created; a failed backup
    // exclusion skips the removal of leftover imports, and either failure
    // leaves the history for the next refresh. An import asked for before
    // the leftovers are gone is accepted at once and starts after them.
    void open(const std::optional<std::filesystem::path>& storageRoot,
              const std::function<std::filesystem::path()>& applicationSupport, BackupExclusion excludeFromBackup = {});
    // Whether the opening's history step is over: the history listed (or
    // its listing failed), or left for later by a storage failure. Until
    // then `history` is empty.
    bool isHistoryLoaded() const { return historyLoaded_; }
    bool hasLibrary() const { return library_.has_value(); }
    // What a conversion needs of the library; only with a library.
    ConversionExports conversionExports() const { return ConversionExports(*library_); }

    const std::optional<std::filesystem::path>& input() const { return input_; }
    const std::optional<tavrel::AudioInfo>& info() const { return info_; }
    const std::optional<std::string>& fingerprint() const { return fingerprint_; }
    const std::vector<double>& waveform() const { return waveform_; }
    const std::optional<CompletedAudio>& result() const { return result_; }
    const std::vector<tavrel::StoredMP3>& history() const { return historyRows_.entries(); }
    // The history as the views read it, changed row by row.
    HistoryModel& historyRows() { return historyRows_; }
    // An import or an opening runs: the library's running flag, a bindable
    // property so that the model's busy flag follows it.
    bool isImporting() const { return isImporting_.value(); }

    // Every export, newest first, listed now; a failure shows the storage
    // error and keeps the list. A listing still under way from the opening
    // is then dropped.
    void refreshHistory();
    // The entry of the history at a file URL, if there is one.
    const tavrel::StoredMP3* historyEntry(const QUrl& url) const;
    // Shows a finished conversion on the result page.
    void showResult(CompletedAudio result) { setResult(std::move(result)); }

    // Copies `url` into Imports/<UUID>/ and inspects it. On success the
    // previous import's folder goes, `imported` is emitted and then
    // `onSuccess` called; on failure the error is shown and `onFailure`
    // called, the previous import staying. Without a library nothing
    // happens and neither is called.
    void importFile(const std::filesystem::path& url, Callback onSuccess = {}, Callback onFailure = {});
    // Reads the entry's duration and bars; `opened` follows its result.
    void openResult(const tavrel::StoredMP3& entry);
    // Gives the shown export a new name; every failure shows the rename error.
    void renameResult(const QString& name);
    // Deletes an export, forgetting the shown result when it was that one.
    // A failure shows the storage error and changes nothing.
    Deletion deleteExport(const tavrel::StoredMP3& entry);
    // Empties the library and the inbox and forgets the import and the
    // result, then throws the first failure if there was one. Only with a
    // library.
    void clearLocalAudio();
    // The first pending inbox entry; none without one or when the inbox
    // cannot be read.
    std::optional<SharedRecording> firstSharedRecording() const;

signals:
    void inputChanged();
    void infoChanged();
    void fingerprintChanged();
    void waveformChanged();
    void resultChanged();
    void historyLoadedChanged();
    void isImportingChanged();
    // The import's fields were set; the callbacks have not run yet.
    void imported();
    void opened();
    void failed(const UserMessage& message);

private:
    struct ImportOutcome;

    void setInput(std::optional<std::filesystem::path> input);
    void setInfo(std::optional<tavrel::AudioInfo> info);
    void setFingerprint(std::optional<std::string> fingerprint);
    void setWaveform(std::vector<double> waveform);
    void setResult(std::optional<CompletedAudio> result);
    void setHistory(std::vector<tavrel::StoredMP3> history);
    void prepareLibrary(BackupExclusion excludeFromBackup);
    void loadHistory();
    void startImport(const std::filesystem::path& url, Callback onSuccess, Callback onFailure);
    void markHistoryLoaded();
    void setIsImporting(bool on);
    void finishImport(const std::shared_ptr<ImportOutcome>& outcome, const Callback& onSuccess,
                      const Callback& onFailure);
    void showStorageError();

    std::function<std::filesystem::path()> inboxRoot_;
    std::optional<tavrel::FileLibrary> library_;
    std::optional<std::filesystem::path> input_;
    std::optional<tavrel::AudioInfo> info_;
    std::optional<std::string> fingerprint_;
    std::vector<double> waveform_;
    std::optional<CompletedAudio> result_;
    HistoryModel historyRows_;
    HistoryLister listHistory_;
    bool historyLoaded_ = false;
    // Counts the listings, so that the opening's late answer never replaces
    // a newer one.
    int historyListing_ = 0;
    Q_OBJECT_BINDABLE_PROPERTY(LibraryController, bool, isImporting_, &LibraryController::isImportingChanged)
    // Until the leftover imports of an earlier run are gone, an accepted
    // import waits here.
    bool removingLeftoverImports_ = false;
    std::function<void()> importAfterLeftovers_;
};
