#pragma once

#include <filesystem>
#include <vector>

namespace tavrel {

// The folder a running conversion writes into, held from the moment it
// exists until the conversion ends: made where missing (with any missing
// parent folders) and locked with a shared flock on the folder itself, which
// the system lets go when the process ends in any way.
//
// removeAbandoned takes an empty folder away only when nobody holds it, so the
// library's clean-up never removes a folder that a conversion of any process
// is about to write into. A clean-up that removes a brand-new folder in the
// instant between its creation and its lock is noticed here, and the folder
// is made again before the constructor returns.
//
// Unless `keep()` was called, the destructor removes the folders this object
// made, innermost first and only while they are empty, and then lets go of
// the lock.
class HeldFolder {
public:
    // Throws FileError when a folder cannot be made, opened or locked; what
    // was made is removed again.
    explicit HeldFolder(const std::filesystem::path& folder);
    ~HeldFolder();
    HeldFolder(const HeldFolder&) = delete;
    HeldFolder& operator=(const HeldFolder&) = delete;

    const std::filesystem::path& path() const noexcept { return path_; }

    // The work in the folder is done: the folder stays.
    void keep() noexcept { kept_ = true; }

    // Removes `folder` when it is an empty folder (not a link) that no
    // HeldFolder holds. False when it is held, not empty, not a folder, or
    // cannot be removed; never throws.
    static bool removeAbandoned(const std::filesystem::path& folder) noexcept;

private:
    std::filesystem::path path_;
    // Outermost first.
    std::vector<std::filesystem::path> made_;
    int lock_ = -1;
    bool kept_ = false;
};

} // namespace tavrel
