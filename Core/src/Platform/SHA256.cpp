/*
 * Computes a SHA-256 digest through an OpenSSL EVP context: the constructor initialises it, update
 * feeds bytes, and finish writes the result, with every failure thrown as std::runtime_error. The
 * context sits behind a unique_ptr, so moves transfer it.
 */
#include "Platform/SHA256.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace tavrel {

struct SHA256::Context {
    EVP_MD_CTX* digest = EVP_MD_CTX_new();
    ~Context() { EVP_MD_CTX_free(digest); }
};

SHA256::SHA256() : context_(std::make_unique<Context>())
{
    if (!context_->digest || EVP_DigestInit_ex(context_->digest, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("SHA-256 is not available");
}

SHA256::~SHA256() = default;
SHA256::SHA256(SHA256&&) noexcept = default;
SHA256& SHA256::operator=(SHA256&&) noexcept = default;

void SHA256::update(const void* bytes, std::size_t count)
{
    if (EVP_DigestUpdate(context_->digest, bytes, count) != 1)
        throw std::runtime_error("SHA-256 update failed");
}

SHA256::Digest SHA256::finish()
{
    Digest digest{};
    unsigned int length = 0;
    // The digest length OpenSSL reports must match Digest's size exactly.
    if (EVP_DigestFinal_ex(context_->digest, digest.data(), &length) != 1 || length != digest.size())
        throw std::runtime_error("SHA-256 finish failed");
    return digest;
}

} // namespace tavrel
