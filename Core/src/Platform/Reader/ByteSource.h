#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

// The parts of AudioFileReader, behind its header: the byte source, the
// packet index and its walks, the container parsers and the decoder.
namespace tavrel::reader {

inline uint32_t bigEndian32(const uint8_t* p)
{
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

inline uint64_t bigEndian64(const uint8_t* p) { return (uint64_t(bigEndian32(p)) << 32) | bigEndian32(p + 4); }

inline uint32_t littleEndian32(const uint8_t* p)
{
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

// Buffered positional reads of one open file, or reads of bytes held in
// memory (for parsing small byte arrays). Several windows can read the same
// file (`share`): the packet data through a large one, the m4a's sample
// tables through small ones of their own, so neither evicts the other.
class ByteSource {
public:
    explicit ByteSource(size_t window = 256 * 1024) : buffer_(window) { }
    explicit ByteSource(std::vector<uint8_t> bytes);
    ~ByteSource();
    ByteSource(const ByteSource&) = delete;
    ByteSource& operator=(const ByteSource&) = delete;

    // Throws FileError when the file cannot be opened or is a folder,
    // AudioReaderError when it is not a regular file (a named pipe is refused
    // at once, not waited on).
    void open(const std::filesystem::path& path);

    // Reads what `other` reads, which must outlive this.
    void share(const ByteSource& other);

    int64_t size() const noexcept { return size_; }

    // Copies up to `count` bytes at `offset` into `into`, past the window;
    // returns how many there are, or -1 on a read error.
    int64_t readAt(int64_t offset, uint8_t* into, int64_t count) const;

    // A pointer to `count` bytes at `offset`, valid until the next call;
    // nullptr when the source does not hold them all.
    const uint8_t* at(int64_t offset, int64_t count);

private:
    int fd_ = -1;
    bool owner_ = true;
    const uint8_t* memory_ = nullptr;
    int64_t size_ = 0;
    std::vector<uint8_t> buffer_;
    int64_t start_ = 0;
    int64_t filled_ = 0;
};

} // namespace tavrel::reader
