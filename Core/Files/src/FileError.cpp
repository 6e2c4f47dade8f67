#include "TavrelCore/FileError.h"

#include <cerrno>
#include <cstring>

namespace tavrel {

namespace {

std::string describe(FileError::Code code, int errnoValue, const std::filesystem::path& path)
{
    std::string text(FileError::name(code));
    if (!path.empty())
        text += ": " + path.string();
    if (errnoValue != 0) {
        text += " (";
        text += std::strerror(errnoValue);
        text += ")";
    }
    return text;
}

} // namespace

FileError::FileError(Code code) : std::runtime_error(describe(code, 0, {})), code_(code) { }

FileError::FileError(Code code, int errnoValue, const std::filesystem::path& path)
    : std::runtime_error(describe(code, errnoValue, path)), code_(code), errno_(errnoValue), path_(path)
{
}

FileError FileError::fromErrno(int errnoValue, bool writing, const std::filesystem::path& path)
{
    Code code = writing ? fileWriteUnknown : fileReadUnknown;
    switch (errnoValue) {
    case ENOENT:
    case ENOTDIR: code = fileNoSuchFile; break;
    case EACCES:
    case EPERM: code = writing ? fileWriteNoPermission : fileReadNoPermission; break;
    case EEXIST:
    case ENOTEMPTY: code = fileWriteFileExists; break;
    case ENAMETOOLONG: code = writing ? fileWriteInvalidFileName : fileReadInvalidFileName; break;
    case ENOSPC:
    case EDQUOT: code = fileWriteOutOfSpace; break;
    case EROFS: code = fileWriteVolumeReadOnly; break;
    case EFBIG: code = fileReadTooLarge; break;
    case EIO: code = writing ? fileWriteUnknown : fileReadCorruptFile; break;
    default: break;
    }
    return FileError(code, errnoValue, path);
}

FileError FileError::fromErrorCode(const std::error_code& error, bool writing, const std::filesystem::path& path)
{
    if (error.category() == std::generic_category() || error.category() == std::system_category())
        return fromErrno(error.value(), writing, path);
    return FileError(writing ? fileWriteUnknown : fileReadUnknown, 0, path);
}

std::string_view FileError::name(Code code)
{
    switch (code) {
    case fileNoSuchFile: return "fileNoSuchFile";
    case fileReadNoPermission: return "fileReadNoPermission";
    case fileReadUnsupportedScheme: return "fileReadUnsupportedScheme";
    case fileReadTooLarge: return "fileReadTooLarge";
    case fileReadCorruptFile: return "fileReadCorruptFile";
    case fileReadInvalidFileName: return "fileReadInvalidFileName";
    case fileReadUnknown: return "fileReadUnknown";
    case fileWriteNoPermission: return "fileWriteNoPermission";
    case fileWriteFileExists: return "fileWriteFileExists";
    case fileWriteInvalidFileName: return "fileWriteInvalidFileName";
    case fileWriteOutOfSpace: return "fileWriteOutOfSpace";
    case fileWriteVolumeReadOnly: return "fileWriteVolumeReadOnly";
    case fileWriteUnknown: return "fileWriteUnknown";
    }
    return "fileUnknown";
}

} // namespace tavrel
