#include "TavrelCore/Platform/FileDescriptor.h"

#include "TavrelCore/Platform/FileError.h"

#include <cerrno>
#include <utility>

#include <unistd.h>

namespace tavrel {

FileDescriptor::~FileDescriptor()
{
    if (fd_ >= 0)
        ::close(fd_);
}

FileDescriptor::FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

int FileDescriptor::close() noexcept
{
    return ::close(std::exchange(fd_, -1));
}

std::size_t readSome(int fd, void* buffer, std::size_t capacity, const std::filesystem::path& path)
{
    for (;;) {
        const ssize_t count = ::read(fd, buffer, capacity);
        if (count >= 0)
            return static_cast<std::size_t>(count);
        if (errno != EINTR)
            throw FileError::fromErrno(errno, false, path);
    }
}

void writeAll(int fd, const void* data, std::size_t size, const std::filesystem::path& path,
              std::optional<uint64_t> offset)
{
    const auto* bytes = static_cast<const char*>(data);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t count = offset
            ? ::pwrite(fd, bytes + done, size - done, static_cast<off_t>(*offset + done))
            : ::write(fd, bytes + done, size - done);
        if (count < 0) {
            if (errno == EINTR)
                continue;
            throw FileError::fromErrno(errno, true, path);
        }
        done += static_cast<std::size_t>(count);
    }
}

} // namespace tavrel
