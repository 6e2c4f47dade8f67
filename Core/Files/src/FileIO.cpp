#include "TavrelCore/FileIO.h"

#include "TavrelCore/FileError.h"

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <uuid/uuid.h>

namespace tavrel {

FileDescriptor::~FileDescriptor()
{
    if (fd_ >= 0)
        ::close(fd_);
}

FileDescriptor::FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) { }

int FileDescriptor::close() noexcept { return ::close(std::exchange(fd_, -1)); }

namespace {

// Opens a regular file for reading. Without O_NONBLOCK a FIFO would block the
// open, and a device could be read without end; both are refused.
FileDescriptor openRegularFile(const std::filesystem::path& path)
{
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0)
        throw FileError::fromErrno(errno, false, path);
    struct stat facts { };
    if (::fstat(fd.get(), &facts) != 0)
        throw FileError::fromErrno(errno, false, path);
    if (S_ISDIR(facts.st_mode))
        throw FileError::fromErrno(EISDIR, false, path);
    if (!S_ISREG(facts.st_mode))
        throw FileError::fromErrno(EINVAL, false, path);
    return fd;
}

} // namespace

ReadHandle::ReadHandle(const std::filesystem::path& path) : fd_(openRegularFile(path)), path_(path) { }

std::size_t ReadHandle::read(void* buffer, std::size_t capacity)
{
    auto* bytes = static_cast<char*>(buffer);
    std::size_t filled = 0;
    while (filled < capacity) {
        const std::size_t count = readSome(fd_.get(), bytes + filled, capacity - filled, path_);
        if (count == 0)
            break;
        filled += count;
    }
    return filled;
}

bool itemExists(const std::filesystem::path& path)
{
    struct stat facts { };
    if (::lstat(path.c_str(), &facts) == 0)
        return true;
    if (errno == ENOENT)
        return false;
    throw FileError::fromErrno(errno, false, path);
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
        const ssize_t count = offset ? ::pwrite(fd, bytes + done, size - done, static_cast<off_t>(*offset + done))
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
    std::filesystem::path aside =
        path.parent_path() / ("." + path.filename().string() + "." + newUUIDString() + ".tmp");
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
    FileDescriptor folder(
        ::open(path.parent_path().empty() ? "." : path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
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
