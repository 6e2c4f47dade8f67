#include "TavrelCore/FileIO.h"

#include "TavrelCore/Platform/FileError.h"

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <unistd.h>
#include <uuid/uuid.h>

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

void writeFileAtomically(const std::filesystem::path& path, std::string_view bytes)
{
    // Hidden, so the history never lists a half-written file.
    std::filesystem::path aside = path.parent_path() / ("." + path.filename().string() + "." + newUUIDString() + ".tmp");
    FileDescriptor file(::open(aside.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (file.get() < 0)
        throw FileError::fromErrno(errno, true, path);
    try {
        writeAll(file.get(), bytes.data(), bytes.size(), path);
        if (::fsync(file.get()) != 0 || file.close() != 0)
            throw FileError::fromErrno(errno, true, path);
        if (::rename(aside.c_str(), path.c_str()) != 0)
            throw FileError::fromErrno(errno, true, path);
    } catch (...) {
        ::unlink(aside.c_str());
        throw;
    }
    // Makes the rename itself durable; a failure here loses nothing already done.
    FileDescriptor folder(::open(path.parent_path().empty() ? "." : path.parent_path().c_str(),
                             O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() >= 0)
        ::fsync(folder.get());
}

std::string newUUIDString()
{
    uuid_t uuid;
    uuid_generate_random(uuid);
    char text[37];
    uuid_unparse_upper(uuid, text);
    return text;
}

} // namespace tavrel
