#pragma once

#include "TavrelCore/Platform/Cancellation.h"

#include <filesystem>
#include <string>

namespace tavrel {

class FileLibrary {
public:
    // The lower-case hexadecimal SHA-256 of the file's content (64 digits).
    // Checks `token` before each 262,144-byte chunk it hashes. Throws FileError
    // or CancellationError.
    static std::string fingerprint(const std::filesystem::path& url, CancellationToken token = {});
};

} // namespace tavrel
