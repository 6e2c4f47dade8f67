#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>

namespace tavrel {

// Owns a POSIX file descriptor; the destructor closes it, ignoring errors.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1) noexcept : fd_(fd) {}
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

// One read of at most `capacity` bytes, retried when interrupted; 0 only at
// the end. A failure is a FileError (reading) for `path`.
std::size_t readSome(int fd, void* buffer, std::size_t capacity, const std::filesystem::path& path);

// Writes all `size` bytes, at `offset` when given (the file position stays)
// or else at the file position, retrying interrupted and short writes. A
// failure is a FileError (writing) for `path`.
void writeAll(int fd, const void* data, std::size_t size, const std::filesystem::path& path,
              std::optional<uint64_t> offset = std::nullopt);

} // namespace tavrel
