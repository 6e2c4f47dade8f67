#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace tavrel {

// A streaming SHA-256 on OpenSSL's EVP interface, which picks the CPU's
// accelerated code path. Move-only; `finish` may be called once.
class SHA256 {
public:
    using Digest = std::array<uint8_t, 32>;

    SHA256();
    ~SHA256();
    SHA256(SHA256&&) noexcept;
    SHA256& operator=(SHA256&&) noexcept;

    void update(const void* bytes, std::size_t count);
    Digest finish();

private:
    struct Context;
    std::unique_ptr<Context> context_;
};

} // namespace tavrel
