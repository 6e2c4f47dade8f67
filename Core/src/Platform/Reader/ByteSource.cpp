/*
 * Serves byte reads from memory when memory_ is set, else from the descriptor through pread, which
 * leaves the file offset alone so sources sharing one descriptor do not disturb each other. open
 * fills fd_ and size_; share copies them without ownership, and the destructor closes only an
 * owned descriptor. at hands out pointers into a refilled window, while readAt copies straight
 * into the caller's memory.
 */
#include "Platform/Reader/ByteSource.h"

#include "Platform/AudioFileReader.h"
#include "TavrelCore/FileError.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavrel::reader {

ByteSource::ByteSource(std::vector<uint8_t> bytes)
    : owner_(false), size_(static_cast<int64_t>(bytes.size())), buffer_(std::move(bytes))
{
    // Set after buffer_ has taken the bytes, so it points at this object's own copy.
    memory_ = buffer_.data();
}

ByteSource::~ByteSource()
{
    if (fd_ >= 0 && owner_)
        ::close(fd_);
}

void ByteSource::open(const std::filesystem::path& path)
{
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd_ < 0)
        throw FileError::fromErrno(errno, false, path);
    struct stat status { };
    if (::fstat(fd_, &status) != 0)
        throw FileError::fromErrno(errno, false, path);
    if (S_ISDIR(status.st_mode))
        throw FileError::fromErrno(EISDIR, false, path);
    if (!S_ISREG(status.st_mode))
        throw AudioReaderError("not a regular file: " + path.string());
    size_ = status.st_size;
}

void ByteSource::share(const ByteSource& other)
{
    fd_ = other.fd_;
    memory_ = other.memory_;
    size_ = other.size_;
    owner_ = false;
    // Empties this window, whose contents came from another file or none.
    filled_ = 0;
}

int64_t ByteSource::readAt(int64_t offset, uint8_t* into, int64_t count) const
{
    if (memory_) {
        const int64_t n = std::clamp<int64_t>(size_ - offset, 0, count);
        if (n > 0)
            std::memcpy(into, memory_ + offset, static_cast<size_t>(n));
        return n;
    }
    int64_t got = 0;
    while (got < count) {
        const ssize_t n = ::pread(fd_, into + got, static_cast<size_t>(count - got), offset + got);
        if (n < 0 && errno == EINTR)
            continue;
        // Bytes already read are still reported; -1 only when nothing arrived.
        if (n < 0)
            return got > 0 ? got : -1;
        if (n == 0)
            break;
        got += n;
    }
    return got;
}

const uint8_t* ByteSource::at(int64_t offset, int64_t count)
{
    if (offset < 0 || count < 0 || offset + count > size_)
        return nullptr;
    if (memory_)
        return memory_ + offset;
    if (offset >= start_ && offset + count <= start_ + filled_)
        return buffer_.data() + (offset - start_);
    // A request wider than the window grows it, so one refill can hold it.
    if (static_cast<size_t>(count) > buffer_.size())
        buffer_.resize(static_cast<size_t>(count));
    // Fills as far as the window reaches, clipped at the end of the file: with the default 256 KiB
    // window, at(1000, 8) loads bytes 1000 to 263143, and a later at(2000, 16) is served from
    // buffer offset 1000 without a read.
    const int64_t want = std::min<int64_t>(static_cast<int64_t>(buffer_.size()), size_ - offset);
    int64_t got = 0;
    while (got < want) {
        const ssize_t n = ::pread(fd_, buffer_.data() + got, static_cast<size_t>(want - got), offset + got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += n;
    }
    start_ = offset;
    filled_ = got;
    // A short fill is still recorded as the window, but this request gets null.
    return got >= count ? buffer_.data() : nullptr;
}

} // namespace tavrel::reader
