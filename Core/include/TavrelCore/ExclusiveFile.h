#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

namespace tavrel {

// A file that this object alone created: made only where nothing was (owner
// read/write only), written in order, synchronised to storage, and finally
// moved to its name without replacing anything that appeared there meanwhile.
// Until it has been moved, destroying the object closes and removes the file.
//
// From its creation until it is moved or removed the object holds an
// exclusive lock (flock) on the file, which the system lets go when the
// process ends in any way. A file left behind by a process that was killed
// is therefore one that nobody holds: removeAbandoned takes such files away
// and never one that is still being written, by this process or another.
//
// Every failure is a FileError; the file stays until the destructor runs.
class ExclusiveFile {
public:
    // Creates `<UUID><suffix>` in `folder`, the UUID new and upper-case.
    static ExclusiveFile createUnique(const std::filesystem::path& folder, std::string_view suffix);

    // Removes the file at `path` when no ExclusiveFile holds it (it was left
    // by a process that ended before it could). False when the file is held,
    // is not a regular file, or cannot be removed; never throws.
    static bool removeAbandoned(const std::filesystem::path& path) noexcept;

    ~ExclusiveFile();
    ExclusiveFile(ExclusiveFile&& other) noexcept;
    ExclusiveFile& operator=(ExclusiveFile&&) = delete;
    ExclusiveFile(const ExclusiveFile&) = delete;
    ExclusiveFile& operator=(const ExclusiveFile&) = delete;

    const std::filesystem::path& path() const noexcept { return path_; }

    // Writes after everything appended so far.
    void append(std::span<const uint8_t> bytes);
    // Overwrites bytes at `offset` without moving the append position.
    void writeAt(uint64_t offset, std::span<const uint8_t> bytes);
    // Flushes the content to storage and closes the file; it stays on disk.
    void syncAndClose();
    // Moves the file to `destination`, failing with fileWriteFileExists when
    // anything is there. After success the object no longer owns a file.
    void moveTo(const std::filesystem::path& destination);

private:
    ExclusiveFile(std::filesystem::path path, int descriptor, int lock) noexcept;
    void closeQuietly() noexcept;
    void releaseLock() noexcept;

    std::filesystem::path path_;
    int descriptor_ = -1;
    // A second descriptor of the same open file: it keeps the lock after the
    // file is closed for writing, until it has been moved or removed.
    int lock_ = -1;
    bool owned_ = false;
};

} // namespace tavrel
