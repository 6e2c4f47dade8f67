#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The engine's small file primitives that the programs around it use too:
// an owned descriptor, a read handle on a regular file, complete reads and
// writes, whole-file replacement, the existence check and fresh UUID names.
// Implemented on POSIX in Core/Files/src/FileIO.cpp; every failure is thrown as
// FileError.
namespace tavrel {

// Owns a POSIX file descriptor; the destructor closes it, ignoring errors.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1) noexcept : fd_(fd) { }
    ~FileDescriptor();
    FileDescriptor(FileDescriptor&& other) noexcept;
    FileDescriptor& operator=(FileDescriptor&&) = delete;
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const noexcept { return fd_; }
    // Closes now and returns close()'s result, so that a failing close is
    // seen for files whose content must be safe.
    int close() noexcept;

private:
    int fd_;
};

// A read-only handle on a regular file (anything else is refused: a FIFO or
// a device is never opened in a way that could block or read without end),
// closed by the destructor (close errors ignored).
class ReadHandle {
public:
    explicit ReadHandle(const std::filesystem::path& path);
    ReadHandle(const ReadHandle&) = delete;
    ReadHandle& operator=(const ReadHandle&) = delete;

    // Reads until `capacity` bytes or the end of the file; 0 only at the end.
    std::size_t read(void* buffer, std::size_t capacity);
    int descriptor() const noexcept { return fd_.get(); }

private:
    FileDescriptor fd_;
    std::filesystem::path path_;
};

// Whether anything (a dangling link too) is at `path`; throws for failures
// other than its absence.
bool itemExists(const std::filesystem::path& path);

// One read of at most `capacity` bytes, retried when interrupted; 0 only at
// the end. A failure is a FileError (reading) for `path`.
std::size_t readSome(int fd, void* buffer, std::size_t capacity, const std::filesystem::path& path);

// Writes all `size` bytes, at `offset` when given (the file position stays)
// or else at the file position, retrying interrupted and short writes. A
// failure is a FileError (writing) for `path`.
void writeAll(int fd, const void* data, std::size_t size, const std::filesystem::path& path,
              std::optional<uint64_t> offset = std::nullopt);

// Writes `bytes` beside the target under a hidden temporary name, flushes it
// to disk and renames it over the target, so a reader sees the old content
// or the new one, never a part. The temporary file is removed on failure.
void writeFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// A new random UUID in upper-case 36-character text form.
std::string newUUIDString();

} // namespace tavrel
