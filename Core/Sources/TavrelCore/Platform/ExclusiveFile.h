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
// Every failure is a FileError; the file stays until the destructor runs.
class ExclusiveFile {
public:
    // Creates `<UUID><suffix>` in `folder`, the UUID new and upper-case.
    static ExclusiveFile createUnique(const std::filesystem::path& folder, std::string_view suffix);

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
    ExclusiveFile(std::filesystem::path path, int descriptor) noexcept;
    void closeQuietly() noexcept;

    std::filesystem::path path_;
    int descriptor_ = -1;
    bool owned_ = false;
};

} // namespace tavrel
