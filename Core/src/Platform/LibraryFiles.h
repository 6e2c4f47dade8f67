#pragma once

#include "TavrelCore/FileIO.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The file-system calls of the library, on POSIX and Linux (the primitives
// it shares with the app are in TavrelCore/FileIO.h). Every failure is
// thrown as FileError.
namespace tavrel::libraryfiles {

struct FileFacts {
    bool isRegularFile = false;
    int64_t bytes = 0;
    // The birth time when the file system keeps one, else the modification
    // time (exports are never modified after they are moved into place).
    std::optional<std::chrono::system_clock::time_point> created;
};

// Describes the item itself; a symbolic link is not followed.
FileFacts describe(const std::filesystem::path& path);

// The size of the file a path leads to (links followed).
int64_t fileSize(const std::filesystem::path& path);

// Makes `folder` and any missing folders above it; existing ones are fine.
void createFolders(const std::filesystem::path& folder);

// Describes the file a path leads to (links followed).
FileFacts describeTarget(const std::filesystem::path& path);

struct FolderItem {
    enum class Kind { directory, regularFile, symbolicLink, other };
    std::string name;
    Kind kind = Kind::other;
};

// The items of one folder in the file system's order, "." and ".." left out,
// links not followed. Cheap enough to walk thousands of folders.
std::vector<FolderItem> listFolder(const std::filesystem::path& folder);

// The content of a regular file that is not a link and holds at most
// `byteLimit` bytes; none for anything else or any failure.
std::optional<std::string> readSmallFile(const std::filesystem::path& path, std::size_t byteLimit);

// An open folder whose items are reached through its descriptor (openat,
// statx, getdents64 on it), so a walk over thousands of folders resolves no
// path twice. Move-only; the destructor closes it.
class Folder {
public:
    // Opens the folder at `path`. Throws FileError.
    explicit Folder(const std::filesystem::path& path);
    // Opens the folder `name` directly inside `parent`, never through a link.
    // Throws FileError.
    Folder(const Folder& parent, const std::string& name);
    Folder(Folder&&) noexcept = default;

    const std::filesystem::path& path() const noexcept { return path_; }
    // As listFolder; reads from where the last call stopped, so once per
    // folder.
    std::vector<FolderItem> items() const;
    // As describe for the item `name`.
    FileFacts describe(const std::string& name) const;
    // As readSmallFile for the item `name`.
    std::optional<std::string> readSmallFile(const std::string& name, std::size_t byteLimit) const;

private:
    FileDescriptor fd_;
    std::filesystem::path path_;
};

// What findFiles looks for.
struct FileSearch {
    // Whether a (never hidden) name is one of the files looked for.
    bool (*wanted)(std::string_view name) = nullptr;
    // A small file read beside the files found, once per folder, under
    // readSmallFile's rules (`siblingByteLimit` bytes at most).
    std::string sibling;
    std::size_t siblingByteLimit = 0;
    // How many threads share a large root out; 0: one per core, at most eight.
    // Tests ask for a split whatever the machine.
    unsigned walkers = 0;
    // When set, a file is found only when its sibling was read and passes
    // this check, which runs on the walking threads.
    bool (*siblingAccepted)(std::string_view content) = nullptr;
};

struct FoundFile {
    std::filesystem::path path;
    FileFacts facts;
    // The content of the search's sibling in the same folder; none when it
    // cannot be read.
    std::optional<std::string> sibling;
};

// Every regular file (not a link) under `root` whose name the search wants,
// in one walk with folder descriptors: depth first, each folder's items in
// the file system's order, a folder's files before what lies below them only
// as far as that order puts them first (pre-order). Hidden names (a leading
// ".") are passed over, folders are never entered through links, and a
// folder that cannot be opened or read is passed over whole, as is `root`.
// A file gone since its folder was read is left out; any other failure to
// describe a wanted file is thrown as FileError (the first in walk order).
// A root of many items is walked by several threads at once; the outcome is
// the same as one walk's.
std::vector<FoundFile> findFiles(const std::filesystem::path& root, const FileSearch& search);

// The whole content of a regular file.
std::string readWholeFile(const std::filesystem::path& path);

// Copies the content of the regular file `source` (following links) into a
// new file `destination` that only its owner may read and write, from its
// creation on; an existing destination is never overwritten. On failure the
// new file is removed.
void copyToPrivateFile(const std::filesystem::path& source, const std::filesystem::path& destination);

// Readable and writable by the owner alone.
void setOwnerOnlyAccess(const std::filesystem::path& path);

// Renames `from` to `to`, refusing (fileWriteFileExists) when anything is at
// `to`, atomically where the file system allows it.
void moveWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to);

} // namespace tavrel::libraryfiles
