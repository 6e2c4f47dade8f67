#pragma once

#include <filesystem>
#include <system_error>

// Removes a file or folder the model made (an import's folder, a preview
// clip) where a failure to remove it changes nothing for the user.
inline void removeQuietly(const std::filesystem::path& path)
{
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}
