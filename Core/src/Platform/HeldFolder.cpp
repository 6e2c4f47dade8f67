#include "Platform/HeldFolder.h"

#include "TavrelCore/FileError.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavrel {

namespace fs = std::filesystem;

namespace {

// Whether `descriptor` is still the folder at `path`: a clean-up may have
// removed it (and something else may have taken its name) before our lock.
bool stillNamed(int descriptor, const fs::path& path)
{
    struct stat held {
    }, named{};
    return ::fstat(descriptor, &held) == 0 && held.st_nlink > 0 && ::lstat(path.c_str(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

// Makes `folder` and whatever is missing above it; appends each folder made
// here (not one that another made meanwhile) to `made`, outermost first.
void makeFolders(const fs::path& folder, std::vector<fs::path>& made)
{
    std::vector<fs::path> missing;
    for (fs::path at = folder; !at.empty(); at = at.parent_path()) {
        struct stat facts { };
        if (::stat(at.c_str(), &facts) == 0)
            break;
        if (errno != ENOENT)
            throw FileError::fromErrno(errno, true, at);
        missing.push_back(at);
        if (at == at.parent_path())
            break;
    }
    std::reverse(missing.begin(), missing.end());
    for (const fs::path& at : missing) {
        if (::mkdir(at.c_str(), 0777) == 0) {
            if (std::find(made.begin(), made.end(), at) == made.end())
                made.push_back(at);
        } else if (errno != EEXIST) {
            throw FileError::fromErrno(errno, true, at);
        }
    }
}

void removeEmpty(const std::vector<fs::path>& made) noexcept
{
    for (auto at = made.rbegin(); at != made.rend(); ++at)
        if (::rmdir(at->c_str()) != 0)
            return;
}

} // namespace

HeldFolder::HeldFolder(const fs::path& folder) : path_(folder.empty() ? fs::path(".") : folder)
{
    try {
        for (;;) {
            makeFolders(path_, made_);
            const int descriptor = ::open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (descriptor < 0) {
                // Taken away by a clean-up since it was made: make it again.
                if (errno == ENOENT)
                    continue;
                throw FileError::fromErrno(errno, true, path_);
            }
            // Blocking: a clean-up holds the folder only while it removes it.
            int locked = 0;
            while ((locked = ::flock(descriptor, LOCK_SH)) != 0 && errno == EINTR) { }
            if (locked != 0) {
                const int error = errno;
                ::close(descriptor);
                throw FileError::fromErrno(error, true, path_);
            }
            if (!stillNamed(descriptor, path_)) {
                ::close(descriptor);
                continue;
            }
            lock_ = descriptor;
            return;
        }
    } catch (...) {
        removeEmpty(made_);
        throw;
    }
}

HeldFolder::~HeldFolder()
{
    // Only when no other holder shares the folder: another conversion may be
    // about to write into it.
    if (!kept_ && ::flock(lock_, LOCK_EX | LOCK_NB) == 0)
        removeEmpty(made_);
    ::close(lock_);
}

bool HeldFolder::removeAbandoned(const fs::path& folder) noexcept
{
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool removed =
        ::flock(descriptor, LOCK_EX | LOCK_NB) == 0 && stillNamed(descriptor, folder) && ::rmdir(folder.c_str()) == 0;
    // The lock goes with the descriptor, after the folder is gone.
    ::close(descriptor);
    return removed;
}

} // namespace tavrel
