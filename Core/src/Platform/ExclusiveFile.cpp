#include "TavrelCore/ExclusiveFile.h"

#include "Platform/LibraryFiles.h"
#include "TavrelCore/FileError.h"
#include "TavrelCore/FileIO.h"

#include <cerrno>
#include <cstdio>
#include <string>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavrel {

ExclusiveFile::ExclusiveFile(std::filesystem::path path, int descriptor, int lock) noexcept
    : path_(std::move(path)), descriptor_(descriptor), lock_(lock), owned_(true)
{
}

namespace {

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Whether `descriptor` is still the file at `path`: removeAbandoned may have
// taken the name away between our creation and our lock.
bool stillNamed(int descriptor, const std::filesystem::path& path)
{
    struct stat held {
    }, named{};
    return ::fstat(descriptor, &held) == 0 && held.st_nlink > 0 && ::lstat(path.c_str(), &named) == 0 &&
           sameFile(held, named);
}

} // namespace

ExclusiveFile ExclusiveFile::createUnique(const std::filesystem::path& folder, std::string_view suffix)
{
    for (;;) {
        std::filesystem::path path = folder / (newUUIDString() + std::string(suffix));
        const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (descriptor < 0)
            throw FileError::fromErrno(errno, true, path);
        // Blocking: a cleanup that found the new file in the instant before
        // this lock holds it only while it removes it, and then the name is
        // gone and another is chosen.
        int locked = 0;
        while ((locked = ::flock(descriptor, LOCK_EX)) != 0 && errno == EINTR) { }
        if (locked != 0) {
            const int error = errno;
            ::close(descriptor);
            ::unlink(path.c_str());
            throw FileError::fromErrno(error, true, path);
        }
        if (!stillNamed(descriptor, path)) {
            ::close(descriptor);
            continue;
        }
        const int lock = ::fcntl(descriptor, F_DUPFD_CLOEXEC, 0);
        ExclusiveFile file(std::move(path), descriptor, lock);
        // The creation mode is filtered by the umask; make sure it is exactly
        // owner read/write, and start appending at the end.
        if (lock < 0 || ::fchmod(descriptor, 0600) != 0 || ::lseek(descriptor, 0, SEEK_END) < 0)
            throw FileError::fromErrno(errno, true, file.path_);
        return file;
    }
}

bool ExclusiveFile::removeAbandoned(const std::filesystem::path& path) noexcept
{
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (descriptor < 0)
        return false;
    struct stat held { };
    bool removed = false;
    if (::fstat(descriptor, &held) == 0 && S_ISREG(held.st_mode) && ::flock(descriptor, LOCK_EX | LOCK_NB) == 0 &&
        stillNamed(descriptor, path))
        removed = ::unlink(path.c_str()) == 0;
    // The lock goes with the descriptor, after the name is gone.
    ::close(descriptor);
    return removed;
}

ExclusiveFile::ExclusiveFile(ExclusiveFile&& other) noexcept
    : path_(std::move(other.path_)), descriptor_(std::exchange(other.descriptor_, -1)),
      lock_(std::exchange(other.lock_, -1)), owned_(std::exchange(other.owned_, false))
{
}

ExclusiveFile::~ExclusiveFile()
{
    closeQuietly();
    // Removed while still locked, so no cleanup can take it for abandoned
    // and no new file can take its lock.
    if (owned_)
        ::unlink(path_.c_str());
    releaseLock();
}

void ExclusiveFile::closeQuietly() noexcept
{
    if (descriptor_ >= 0)
        ::close(std::exchange(descriptor_, -1));
}

void ExclusiveFile::releaseLock() noexcept
{
    if (lock_ >= 0)
        ::close(std::exchange(lock_, -1));
}

void ExclusiveFile::append(std::span<const uint8_t> bytes) { writeAll(descriptor_, bytes.data(), bytes.size(), path_); }

void ExclusiveFile::writeAt(uint64_t offset, std::span<const uint8_t> bytes)
{
    writeAll(descriptor_, bytes.data(), bytes.size(), path_, offset);
}

void ExclusiveFile::syncAndClose()
{
    if (::fsync(descriptor_) != 0)
        throw FileError::fromErrno(errno, true, path_);
    // A failed close can report a late write error; the descriptor is gone
    // either way.
    if (::close(std::exchange(descriptor_, -1)) != 0 && errno != EINTR)
        throw FileError::fromErrno(errno, true, path_);
}

void ExclusiveFile::moveTo(const std::filesystem::path& destination)
{
    libraryfiles::moveWithoutReplacing(path_, destination);
    owned_ = false;
    releaseLock();
}

} // namespace tavrel
