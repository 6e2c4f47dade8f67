#include "TavrelCore/FileLibrary.h"

#include "TavrelCore/Platform/FileError.h"

#include <openssl/evp.h>

#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <unistd.h>
#include <vector>

namespace tavrel {

namespace {

struct FileDescriptor {
    int fd = -1;
    ~FileDescriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

struct DigestContextDeleter {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};

} // namespace

std::string FileLibrary::fingerprint(const std::filesystem::path& url, CancellationToken token)
{
    constexpr size_t chunkBytes = 262'144;

    FileDescriptor file;
    file.fd = ::open(url.c_str(), O_RDONLY | O_CLOEXEC);
    if (file.fd < 0)
        throw FileError::fromErrno(errno, false, url);

    std::unique_ptr<EVP_MD_CTX, DigestContextDeleter> context(EVP_MD_CTX_new());
    if (!context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1)
        throw FileError(FileError::fileReadUnknown, 0, url);

    std::vector<unsigned char> chunk(chunkBytes);
    for (;;) {
        ssize_t count = ::read(file.fd, chunk.data(), chunk.size());
        if (count < 0) {
            if (errno == EINTR)
                continue;
            throw FileError::fromErrno(errno, false, url);
        }
        if (count == 0)
            break;
        checkCancellation(token);
        EVP_DigestUpdate(context.get(), chunk.data(), static_cast<size_t>(count));
    }

    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int digestLength = 0;
    EVP_DigestFinal_ex(context.get(), digest, &digestLength);

    static constexpr char hex[] = "0123456789abcdef";
    std::string text;
    text.reserve(digestLength * 2);
    for (unsigned int i = 0; i < digestLength; ++i) {
        text.push_back(hex[digest[i] >> 4]);
        text.push_back(hex[digest[i] & 0x0f]);
    }
    return text;
}

} // namespace tavrel
