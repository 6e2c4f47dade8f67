#include "TavrelCore/Platform/ExclusiveFile.h"

#include "TavrelCore/FileIO.h"
#include "TavrelCore/Platform/FileError.h"
#include "TavrelCore/Platform/LibraryFiles.h"

#include <cerrno>
#include <cstdio>
#include <string>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavrel {

ExclusiveFile::ExclusiveFile(std::filesystem::path path, int descriptor) noexcept
    : path_(std::move(path)), descriptor_(descriptor), owned_(true)
{
}

ExclusiveFile ExclusiveFile::createUnique(const std::filesystem::path& folder, std::string_view suffix)
{
    std::filesystem::path path = folder / (newUUIDString() + std::string(suffix));
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (descriptor < 0)
        throw FileError::fromErrno(errno, true, path);
    ExclusiveFile file(std::move(path), descriptor);
    // The creation mode is filtered by the umask; make sure it is exactly
    // owner read/write, and start appending at the end.
    if (::fchmod(descriptor, 0600) != 0 || ::lseek(descriptor, 0, SEEK_END) < 0)
        throw FileError::fromErrno(errno, true, file.path_);
    return file;
}

ExclusiveFile::ExclusiveFile(ExclusiveFile&& other) noexcept
    : path_(std::move(other.path_)), descriptor_(std::exchange(other.descriptor_, -1)),
      owned_(std::exchange(other.owned_, false))
{
}

ExclusiveFile::~ExclusiveFile()
{
    closeQuietly();
    if (owned_)
        ::unlink(path_.c_str());
}

void ExclusiveFile::closeQuietly() noexcept
{
    if (descriptor_ >= 0)
        ::close(std::exchange(descriptor_, -1));
}

void ExclusiveFile::append(std::span<const uint8_t> bytes)
{
    writeAll(descriptor_, bytes.data(), bytes.size(), path_);
}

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
}

} // namespace tavrel
