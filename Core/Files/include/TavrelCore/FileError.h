#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tavrel {

// The file system's failures, with the code names the rest of the system (and
// the app's error table) knows them by. Library refusals are made with a code
// and no errno.
class FileError : public std::runtime_error {
public:
    enum Code {
        fileNoSuchFile,
        fileReadNoPermission,
        fileReadUnsupportedScheme,
        fileReadTooLarge,
        fileReadCorruptFile,
        fileReadInvalidFileName,
        fileReadUnknown,
        fileWriteNoPermission,
        fileWriteFileExists,
        fileWriteInvalidFileName,
        fileWriteOutOfSpace,
        fileWriteVolumeReadOnly,
        fileWriteUnknown,
    };

    // A refusal of our own: no errno, no path.
    explicit FileError(Code code);
    FileError(Code code, int errnoValue, const std::filesystem::path& path);

    // Maps an errno from a read (writing == false) or a write to its code.
    static FileError fromErrno(int errnoValue, bool writing, const std::filesystem::path& path);
    static FileError fromErrorCode(const std::error_code& error, bool writing, const std::filesystem::path& path);

    Code code() const noexcept { return code_; }
    // 0 for refusals made by the system itself.
    int errnoValue() const noexcept { return errno_; }
    const std::filesystem::path& path() const noexcept { return path_; }

    static std::string_view name(Code code);

private:
    Code code_;
    int errno_ = 0;
    std::filesystem::path path_;
};

} // namespace tavrel
