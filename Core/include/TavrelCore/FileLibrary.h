#pragma once

#include "TavrelCore/AudioConversion.h"
#include "TavrelCore/Cancellation.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tavrel {

// One export of the history.
struct StoredMP3 {
    // The MP3 as the listing of Exports found it.
    std::filesystem::path url;
    // Size in bytes; 0 when the file system reports none.
    int64_t bytes = 0;
    // Birth time, or the modification time on file systems that keep no
    // birth time; the earliest representable time when neither is known.
    std::chrono::system_clock::time_point created = std::chrono::system_clock::time_point::min();
    // The source's SHA-256 from the export's fingerprint.txt, as read.
    std::string fingerprint;

    // History rows are keyed by location.
    const std::filesystem::path& id() const { return url; }
    bool operator==(const StoredMP3&) const = default;
};

// A library data file that exists but does not hold what it must (the export
// numbering is one JSON object of integers). Reading it fails until it is
// removed; it is never reset silently.
class LibraryDataError : public std::runtime_error {
public:
    LibraryDataError(const std::filesystem::path& path, const std::string& reason);
    const std::filesystem::path& path() const noexcept { return path_; }

private:
    std::filesystem::path path_;
};

// The app's audio files under one root folder:
//
//   Imports/<UUID>/<picked name>           the copy of an imported file (mode 0600)
//   Exports/<UUID>/<name>.mp3              one export per folder
//   Exports/<UUID>/fingerprint.txt         the source's SHA-256, 64 hex digits
//   Exports/.export-sequences.json         last export number per source fingerprint
//
// The value holds only its root: two libraries with the same root see the
// same files, and every operation works on the file system directly. Any
// operation may run on any thread; only reserveOutputURL serialises (with one
// lock for the whole process).
class FileLibrary {
public:
    // Creates Imports and then Exports (with any missing parent folders; existing
    // ones are fine). Throws the FileError of the first folder that cannot be
    // made; nothing is removed again.
    //
    // Then removes the partial MP3s (Exports/<folder>/<UUID>.partial.mp3) that
    // conversions ended by a crash, a kill or a power loss left behind, and
    // their folders when that leaves them empty; a partial file that a
    // running conversion of any process writes is never touched, nor is any
    // other item (an empty folder stays). A failure of this removal is
    // ignored. The export numbers such a conversion reserved stay used.
    //
    // With `AbandonedConversions::later` that removal is left to
    // removeAbandonedConversions(), for a caller that opens the library on a
    // thread that must not wait for a walk over every export.
    enum class AbandonedConversions { now, later };
    explicit FileLibrary(std::filesystem::path root, AbandonedConversions abandoned = AbandonedConversions::now);

    // The removal of what unfinished conversions left that the constructor
    // makes; its failures are ignored. Safe beside running conversions,
    // whose partial files are locked.
    void removeAbandonedConversions() const;

    const std::filesystem::path& root() const noexcept { return root_; }
    std::filesystem::path imports() const { return root_ / "Imports"; }
    std::filesystem::path exports() const { return root_ / "Exports"; }

    // Copies a picked m4a, wav or aac file into a new Imports/<UUID>/ folder
    // under its own name, makes it private to the user, checks it with
    // AudioConversion::inspect and returns the copy's location. The source is
    // never changed.
    //
    // Throws ConversionError::unsupportedFile for another extension (nothing is
    // created), ConversionError::tooLarge above 524,288,000 bytes (nothing is
    // copied), inspect's ConversionError, or the FileError of a failed step.
    // After a failure past the folder's creation the folder is removed again.
    std::filesystem::path importFile(const std::filesystem::path& source) const;

    // importFile, also handing back what inspect found of the copy.
    struct ImportedFile {
        std::filesystem::path copy;
        AudioInfo info;
    };
    ImportedFile importInspected(const std::filesystem::path& source) const;

    // The lower-case hexadecimal SHA-256 of the file's content (64 digits).
    // Checks `token` before each 262,144-byte chunk it hashes (an empty file is
    // never checked). Throws FileError or CancellationError; no partial result.
    static std::string fingerprint(const std::filesystem::path& url, CancellationToken token = {});

    // Every MP3 (any letter case of the extension) that is a regular file in a
    // non-hidden place under Exports and has a fingerprint.txt of exactly 64
    // characters beside it, newest first; equal dates keep the listing's order.
    // A missing Exports gives an empty list. Throws the FileError of an MP3 that
    // cannot be described.
    std::vector<StoredMP3> recent() const;

    // Writes `fingerprint` unchanged into fingerprint.txt in the folder that
    // holds `url`, atomically. Throws FileError::fileWriteNoPermission for a
    // location that is not an export's (as renameExport checks it), or the
    // FileError of the write; an existing file is then intact.
    void record(const std::filesystem::path& url, std::string_view fingerprint) const;

    // Removes every item in Imports, then every item in Exports (the numbering
    // included); the two folders stay. The first failure is thrown at once:
    // what was removed stays removed, nothing after it is tried.
    void clearAudio() const;
    // The same for Imports alone.
    void clearImports() const;

    // Chooses Exports/<new UUID>/<stem>(<n>)[-<effect>-...].mp3 for a conversion of
    // `source`: n continues the numbering kept for `fingerprint` (or counts its
    // listed exports when the numbering has none), skipping names any export
    // already has, whatever their letter case. Stores n and returns the
    // location; the folder is not created.
    //
    // Throws LibraryDataError for a numbering file that is not one JSON object
    // of integers, FileError for a file that cannot be read or written, and
    // FileError::fileWriteInvalidFileName when the effect words leave the name
    // no room or the numbers run out. Nothing is stored then.
    std::filesystem::path reserveOutputURL(const std::filesystem::path& source, const std::string& fingerprint,
                                           const std::vector<std::string>& effects) const;

    // Gives an export a new base name in its own folder, keeping ".mp3" (a
    // typed ".mp3" of any case is dropped, blanks around the name are trimmed)
    // and returns the new location; the same location when the name is the
    // current one. The name is taken as it is or refused, never altered.
    //
    // Throws FileError::fileWriteNoPermission unless `url` (links resolved) is
    // a ".mp3" file directly inside a folder directly under Exports,
    // fileWriteInvalidFileName for an empty, hidden, over-long (200 bytes) name
    // or one holding "/", ":", "\" or a control character, fileWriteFileExists
    // when anything has that name already. Nothing changes on disk then.
    std::filesystem::path renameExport(const std::filesystem::path& url, const std::string& name) const;

    // Removes the export's folder with everything in it; the numbering stays.
    // Throws FileError::fileWriteNoPermission as renameExport does, or the
    // FileError of the removal.
    void deleteExport(const std::filesystem::path& url) const;

    // Makes one part of a file name safe: removes control and format
    // characters, turns "/", "\" and ":" into "-", trims blanks and line ends,
    // drops leading dots, cuts whole characters from the end to fit
    // `byteLimit` UTF-8 bytes, and gives "Recording" for what is left empty.
    static std::string filenameComponent(std::string_view text, std::ptrdiff_t byteLimit);

private:
    std::filesystem::path root_;

    std::filesystem::path checkedExportLocation(const std::filesystem::path& url) const;
};

} // namespace tavrel
