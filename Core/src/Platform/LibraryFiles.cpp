#include "Platform/LibraryFiles.h"

#include "TavrelCore/FileError.h"
#include "TavrelCore/FileIO.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <exception>
#include <fcntl.h>
#include <iterator>
#include <optional>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

namespace tavrel::libraryfiles {

namespace fs = std::filesystem;

namespace {

// A time the clock cannot hold (some 292 years from 1970, in nanoseconds)
// counts as unknown rather than overflowing.
std::optional<std::chrono::system_clock::time_point> timePoint(const struct statx_timestamp& stamp)
{
    constexpr int64_t limit = 9'000'000'000;
    if (stamp.tv_sec > limit || stamp.tv_sec < -limit)
        return std::nullopt;
    return std::chrono::system_clock::time_point(std::chrono::duration_cast<std::chrono::system_clock::duration>(
        std::chrono::seconds(stamp.tv_sec) + std::chrono::nanoseconds(stamp.tv_nsec)));
}

// The item `name` of the folder `directory` (AT_FDCWD: `name` is a path);
// errors name `folder` / `name`, a path built only then.
FileFacts describeAt(int directory, const char* name, const fs::path& folder)
{
    struct statx facts { };
    if (::statx(directory, name, AT_SYMLINK_NOFOLLOW, STATX_TYPE | STATX_SIZE | STATX_BTIME | STATX_MTIME, &facts) != 0)
        throw FileError::fromErrno(errno, false, folder / name);
    FileFacts result;
    result.isRegularFile = (facts.stx_mask & STATX_TYPE) && S_ISREG(facts.stx_mode);
    if (facts.stx_mask & STATX_SIZE)
        result.bytes = static_cast<int64_t>(facts.stx_size);
    if (facts.stx_mask & STATX_BTIME)
        result.created = timePoint(facts.stx_btime);
    else if (facts.stx_mask & STATX_MTIME)
        result.created = timePoint(facts.stx_mtime);
    return result;
}

std::vector<FolderItem> itemsOf(int directory, const fs::path& folder)
{
    std::vector<FolderItem> items;
    alignas(struct dirent64) char buffer[32'768];
    for (;;) {
        ssize_t filled = ::getdents64(directory, buffer, sizeof buffer);
        if (filled < 0) {
            if (errno == EINTR)
                continue;
            throw FileError::fromErrno(errno, false, folder);
        }
        if (filled == 0)
            break;
        for (ssize_t offset = 0; offset < filled;) {
            const auto* entry = reinterpret_cast<const struct dirent64*>(buffer + offset);
            offset += entry->d_reclen;
            std::string_view name(entry->d_name);
            if (name == "." || name == "..")
                continue;
            unsigned char type = entry->d_type;
            if (type == DT_UNKNOWN) {
                // Some file systems leave the type to a separate query.
                struct stat facts { };
                if (::fstatat(directory, entry->d_name, &facts, AT_SYMLINK_NOFOLLOW) == 0)
                    type = IFTODT(facts.st_mode);
            }
            FolderItem item{std::string(name), FolderItem::Kind::other};
            if (type == DT_DIR)
                item.kind = FolderItem::Kind::directory;
            else if (type == DT_REG)
                item.kind = FolderItem::Kind::regularFile;
            else if (type == DT_LNK)
                item.kind = FolderItem::Kind::symbolicLink;
            items.push_back(std::move(item));
        }
    }
    return items;
}

// Failures give none, so no path is needed for them.
std::optional<std::string> readSmallFileAt(int directory, const char* name, std::size_t byteLimit)
{
    const fs::path path;
    FileDescriptor file(::openat(directory, name, O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
    if (file.get() < 0)
        return std::nullopt;
    struct stat facts { };
    if (::fstat(file.get(), &facts) != 0 || !S_ISREG(facts.st_mode) || facts.st_size < 0 ||
        static_cast<uint64_t>(facts.st_size) > byteLimit)
        return std::nullopt;
    // One byte more than its size, to notice a file that grew since fstat.
    std::string content(static_cast<std::size_t>(facts.st_size) + 1, '\0');
    std::size_t filled = 0;
    try {
        while (filled < content.size()) {
            const std::size_t count = readSome(file.get(), content.data() + filled, content.size() - filled, path);
            if (count == 0)
                break;
            filled += count;
            // A regular file usually arrives in one read; its size says when to stop.
            if (filled == static_cast<std::size_t>(facts.st_size))
                break;
        }
    } catch (const FileError&) {
        return std::nullopt;
    }
    if (filled > static_cast<std::size_t>(facts.st_size))
        return std::nullopt;
    content.resize(filled);
    return content;
}

// One item of `folder` for findFiles: the item itself when it is a file
// looked for, everything below it when it is a folder. `sibling` keeps the
// folder's sibling once read.
void findFilesAt(const Folder& folder, const FolderItem& item, const FileSearch& search,
                 std::optional<std::optional<std::string>>& sibling, std::vector<FoundFile>& found);

void findFilesIn(const Folder& folder, const FileSearch& search, std::vector<FoundFile>& found)
{
    std::vector<FolderItem> items;
    try {
        items = folder.items();
    } catch (const FileError&) {
        return;
    }
    std::optional<std::optional<std::string>> sibling;
    for (const auto& item : items)
        findFilesAt(folder, item, search, sibling, found);
}

void findFilesAt(const Folder& folder, const FolderItem& item, const FileSearch& search,
                 std::optional<std::optional<std::string>>& sibling, std::vector<FoundFile>& found)
{
    if (item.name.front() == '.')
        return;
    if (item.kind == FolderItem::Kind::directory) {
        std::optional<Folder> inner;
        try {
            inner.emplace(folder, item.name);
        } catch (const FileError&) {
            return;
        }
        findFilesIn(*inner, search, found);
        return;
    }
    // Links and folders are never the files looked for; an item of unknown
    // type is asked.
    if (item.kind == FolderItem::Kind::symbolicLink || !search.wanted(item.name))
        return;
    FileFacts facts;
    try {
        facts = folder.describe(item.name);
    } catch (const FileError& error) {
        // Gone since the folder was read (deleted, or a partial file moved
        // into place).
        if (error.code() == FileError::fileNoSuchFile)
            return;
        throw;
    }
    if (!facts.isRegularFile)
        return;
    if (!sibling)
        sibling = search.sibling.empty() ? std::nullopt : folder.readSmallFile(search.sibling, search.siblingByteLimit);
    if (search.siblingAccepted && (!*sibling || !search.siblingAccepted(**sibling)))
        return;
    found.push_back(FoundFile{folder.path() / item.name, facts, *sibling});
}

// Below this many items the root is walked on the calling thread alone.
constexpr std::size_t itemsPerWalker = 256;
constexpr unsigned mostWalkers = 8;
// Consecutive items of the root that a walker claims at a time.
constexpr std::size_t itemsPerRun = 64;

} // namespace

FileFacts describe(const fs::path& path) { return describeAt(AT_FDCWD, path.c_str(), fs::path()); }

std::vector<FolderItem> listFolder(const fs::path& folder) { return Folder(folder).items(); }

std::optional<std::string> readSmallFile(const fs::path& path, std::size_t byteLimit)
{
    return readSmallFileAt(AT_FDCWD, path.c_str(), byteLimit);
}

Folder::Folder(const fs::path& path) : fd_(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)), path_(path)
{
    if (fd_.get() < 0)
        throw FileError::fromErrno(errno, false, path_);
}

Folder::Folder(const Folder& parent, const std::string& name)
    : fd_(::openat(parent.fd_.get(), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)),
      path_(parent.path_ / name)
{
    if (fd_.get() < 0)
        throw FileError::fromErrno(errno, false, path_);
}

std::vector<FolderItem> Folder::items() const { return itemsOf(fd_.get(), path_); }

FileFacts Folder::describe(const std::string& name) const { return describeAt(fd_.get(), name.c_str(), path_); }

std::optional<std::string> Folder::readSmallFile(const std::string& name, std::size_t byteLimit) const
{
    return readSmallFileAt(fd_.get(), name.c_str(), byteLimit);
}

std::vector<FoundFile> findFiles(const fs::path& root, const FileSearch& search)
{
    std::vector<FoundFile> found;
    std::optional<Folder> folder;
    std::vector<FolderItem> items;
    try {
        folder.emplace(root);
        items = folder->items();
    } catch (const FileError&) {
        return found;
    }
    // Each export costs the kernel some nine calls (its folder opened, read
    // and closed, its MP3 described, its fingerprint opened, checked, read
    // and closed), far more than anything done with them here, and a library
    // of years holds one folder per export: a large root is shared out among
    // several threads that reach it through the one descriptor. They claim
    // runs of consecutive items one at a time, so that a thread the machine
    // holds up delays only the run it is on rather than a fixed share. The
    // runs are joined in order, and the first failure in that order is the
    // one thrown, so the outcome is the one walk's.
    const unsigned threads =
        search.walkers > 0 ? search.walkers : std::min(mostWalkers, std::max(1u, std::thread::hardware_concurrency()));
    const unsigned walkers = static_cast<unsigned>(std::min<std::size_t>(threads, items.size() / itemsPerWalker));
    if (walkers <= 1) {
        std::optional<std::optional<std::string>> sibling;
        for (const auto& item : items)
            findFilesAt(*folder, item, search, sibling, found);
        return found;
    }
    struct Run {
        std::vector<FoundFile> found;
        std::exception_ptr error;
    };
    std::vector<Run> runs((items.size() + itemsPerRun - 1) / itemsPerRun);
    std::atomic<std::size_t> nextRun = 0;
    const auto walk = [&] {
        for (std::size_t index; (index = nextRun.fetch_add(1, std::memory_order_relaxed)) < runs.size();) {
            Run& run = runs[index];
            const std::size_t end = std::min(items.size(), (index + 1) * itemsPerRun);
            std::optional<std::optional<std::string>> sibling;
            try {
                for (std::size_t i = index * itemsPerRun; i < end; ++i)
                    findFilesAt(*folder, items[i], search, sibling, run.found);
            } catch (...) {
                run.error = std::current_exception();
            }
        }
    };
    {
        std::vector<std::jthread> threads;
        for (unsigned index = 1; index < walkers; ++index)
            threads.emplace_back(walk);
        walk();
    }
    std::size_t total = 0;
    for (const Run& run : runs) {
        if (run.error)
            std::rethrow_exception(run.error);
        total += run.found.size();
    }
    found.reserve(total);
    for (Run& run : runs)
        std::move(run.found.begin(), run.found.end(), std::back_inserter(found));
    return found;
}

std::string readWholeFile(const fs::path& path)
{
    ReadHandle handle(path);
    std::string content;
    char buffer[16'384];
    while (std::size_t count = handle.read(buffer, sizeof buffer))
        content.append(buffer, count);
    return content;
}

void createFolders(const fs::path& folder)
{
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        throw FileError::fromErrorCode(error, true, folder);
}

int64_t fileSize(const fs::path& path)
{
    struct stat facts { };
    if (::stat(path.c_str(), &facts) != 0)
        throw FileError::fromErrno(errno, false, path);
    return static_cast<int64_t>(facts.st_size);
}

FileFacts describeTarget(const fs::path& path)
{
    struct stat facts { };
    if (::stat(path.c_str(), &facts) != 0)
        throw FileError::fromErrno(errno, false, path);
    FileFacts result;
    result.isRegularFile = S_ISREG(facts.st_mode);
    result.bytes = static_cast<int64_t>(facts.st_size);
    return result;
}

void copyToPrivateFile(const fs::path& source, const fs::path& destination)
{
    const mode_t mode = S_IRUSR | S_IWUSR;
    const ReadHandle input(source);
    FileDescriptor output(::open(destination.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
    if (output.get() < 0)
        throw FileError::fromErrno(errno, true, destination);
    try {
        bool kernelCopy = true;
        std::vector<char> buffer;
        for (;;) {
            if (kernelCopy) {
                ssize_t copied = ::copy_file_range(input.descriptor(), nullptr, output.get(), nullptr, 1 << 30, 0);
                if (copied > 0)
                    continue;
                if (copied == 0)
                    break;
                if (errno == EINTR)
                    continue;
                if (errno != EXDEV && errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
                    throw FileError::fromErrno(errno, true, destination);
                // Not possible between these two files: copy through memory
                // from where the kernel stopped.
                kernelCopy = false;
                buffer.resize(1 << 20);
            }
            const std::size_t count = readSome(input.descriptor(), buffer.data(), buffer.size(), source);
            if (count == 0)
                break;
            writeAll(output.get(), buffer.data(), count, destination);
        }
        if (output.close() != 0)
            throw FileError::fromErrno(errno, true, destination);
    } catch (...) {
        ::unlink(destination.c_str());
        throw;
    }
}

void setOwnerOnlyAccess(const fs::path& path)
{
    if (::chmod(path.c_str(), S_IRUSR | S_IWUSR) != 0)
        throw FileError::fromErrno(errno, true, path);
}

void moveWithoutReplacing(const fs::path& from, const fs::path& to)
{
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return;
    if (errno != EINVAL && errno != ENOSYS)
        throw FileError::fromErrno(errno, true, to);
    // A file system without the no-replace flag: a hard link refuses an
    // existing target just as well, then the old name goes.
    if (::link(from.c_str(), to.c_str()) != 0)
        throw FileError::fromErrno(errno, true, to);
    if (::unlink(from.c_str()) != 0) {
        int error = errno;
        ::unlink(to.c_str());
        throw FileError::fromErrno(error, true, from);
    }
}

} // namespace tavrel::libraryfiles
