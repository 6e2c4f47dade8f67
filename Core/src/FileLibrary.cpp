#include "TavrelCore/FileLibrary.h"

#include "Platform/LibraryFiles.h"
#include "Platform/SHA256.h"
#include "Platform/UnicodeText.h"
#include "TavrelCore/AudioConversion.h"
#include "TavrelCore/ExclusiveFile.h"
#include "TavrelCore/FileError.h"
#include "TavrelCore/FileIO.h"

#include <algorithm>
#include <system_error>

namespace tavrel {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t fingerprintChunkBytes = 262'144;

// A fingerprint is 64 bytes; anything far larger is not one, and reading it
// whole for every listing would let one stray file slow the history down.
constexpr std::size_t fingerprintFileReadLimit = 65'536;

bool containsNul(const fs::path& path) { return path.native().find('\0') != std::string::npos; }

// Removes each direct item of `folder`, hidden ones included, stopping at the
// first failure.
void removeContents(const fs::path& folder)
{
    std::vector<fs::path> items;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        items.push_back(it->path());
    if (error)
        throw FileError::fromErrorCode(error, false, folder);
    for (const auto& item : items) {
        fs::remove_all(item, error);
        if (error)
            throw FileError::fromErrorCode(error, true, item);
    }
}

// The extension as std::filesystem takes it (from the last dot of a name
// that does not begin with it), lower-cased.
bool hasMP3Name(std::string_view name)
{
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0)
        return false;
    return unicode::lowercased(name.substr(dot)) == ".mp3";
}

// What fingerprint.txt must hold for its export to be listed: 64 characters.
bool isFingerprintText(std::string_view content)
{
    return unicode::isValidUTF8(content) && unicode::characterCount(content) == 64;
}

// `<UUID>.partial.mp3`, the name a conversion writes its MP3 under.
bool isPartialName(const std::string& name)
{
    static constexpr std::string_view suffix = ".partial.mp3";
    if (name.size() != 36 + suffix.size() || !name.ends_with(suffix))
        return false;
    for (size_t i = 0; i < 36; ++i) {
        const char c = name[i];
        const bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
        if (hyphen ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')))
            return false;
    }
    return true;
}

// The partial MP3s that conversions killed before their end (a crash, a
// kill, a power loss) left in their export folders, and the folders that
// this leaves empty. A partial file that a conversion of any process still
// writes is locked and stays; every other item, empty folders included,
// stays as it is.
void removeAbandonedConversionsIn(const fs::path& exports)
{
    std::optional<libraryfiles::Folder> folder;
    std::vector<libraryfiles::FolderItem> folders;
    try {
        folder.emplace(exports);
        folders = folder->items();
    } catch (const FileError&) {
        return;
    }
    for (const auto& item : folders) {
        if (item.kind != libraryfiles::FolderItem::Kind::directory || item.name.front() == '.')
            continue;
        std::vector<libraryfiles::FolderItem> items;
        std::optional<libraryfiles::Folder> inner;
        try {
            inner.emplace(*folder, item.name);
            items = inner->items();
        } catch (const FileError&) {
            continue;
        }
        bool removed = false;
        for (const auto& file : items)
            if (file.kind == libraryfiles::FolderItem::Kind::regularFile && isPartialName(file.name))
                removed |= ExclusiveFile::removeAbandoned(inner->path() / file.name);
        // Removes only an empty folder; anything else in it stays with it.
        std::error_code ignored;
        if (removed)
            fs::remove(inner->path(), ignored);
    }
}

} // namespace

LibraryDataError::LibraryDataError(const fs::path& path, const std::string& reason)
    : std::runtime_error(path.string() + ": " + reason), path_(path)
{
}

FileLibrary::FileLibrary(fs::path root, AbandonedConversions abandoned) : root_(std::move(root))
{
    libraryfiles::createFolders(imports());
    libraryfiles::createFolders(exports());
    if (abandoned == AbandonedConversions::now)
        removeAbandonedConversions();
}

void FileLibrary::removeAbandonedConversions() const { removeAbandonedConversionsIn(exports()); }

fs::path FileLibrary::importFile(const fs::path& source) const { return importInspected(source).copy; }

FileLibrary::ImportedFile FileLibrary::importInspected(const fs::path& source) const
{
    if (!AudioConversion::hasSupportedExtension(source))
        throw ConversionError(ConversionError::unsupportedFile);
    // The C file calls would stop at a NUL and read some other file.
    if (containsNul(source))
        throw FileError(FileError::fileReadInvalidFileName, 0, source);

    const fs::path folder = imports() / newUUIDString();
    libraryfiles::createFolders(folder);
    const fs::path destination = folder / source.filename();
    try {
        if (libraryfiles::fileSize(source) > AudioConversion::maximumBytes)
            throw ConversionError(ConversionError::tooLarge);
        libraryfiles::copyToPrivateFile(source, destination);
        libraryfiles::setOwnerOnlyAccess(destination);
        AudioInfo info = AudioConversion::inspect(destination);
        return ImportedFile{destination, info};
    } catch (...) {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
        throw;
    }
}

std::string FileLibrary::fingerprint(const fs::path& url, CancellationToken token)
{
    ReadHandle file(url);
    SHA256 hash;
    std::vector<unsigned char> chunk(fingerprintChunkBytes);
    while (std::size_t count = file.read(chunk.data(), chunk.size())) {
        checkCancellation(token);
        hash.update(chunk.data(), count);
    }

    static constexpr char hex[] = "0123456789abcdef";
    std::string text;
    text.reserve(64);
    for (uint8_t byte : hash.finish()) {
        text.push_back(hex[byte >> 4]);
        text.push_back(hex[byte & 0x0f]);
    }
    return text;
}

std::vector<StoredMP3> FileLibrary::recent() const
{
    libraryfiles::FileSearch search;
    search.wanted = hasMP3Name;
    search.sibling = "fingerprint.txt";
    search.siblingByteLimit = fingerprintFileReadLimit;
    search.siblingAccepted = isFingerprintText;
    std::vector<libraryfiles::FoundFile> found = libraryfiles::findFiles(exports(), search);

    // Newest first, equal dates in the listing's order: the dates are sorted
    // with their positions, and each entry is then moved once into place.
    std::vector<std::pair<std::chrono::system_clock::time_point, std::size_t>> order;
    order.reserve(found.size());
    for (std::size_t i = 0; i < found.size(); ++i)
        order.emplace_back(found[i].facts.created.value_or(std::chrono::system_clock::time_point::min()), i);
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
        return a.first > b.first || (a.first == b.first && a.second < b.second);
    });

    std::vector<StoredMP3> entries;
    entries.reserve(found.size());
    for (const auto& [created, index] : order) {
        libraryfiles::FoundFile& file = found[index];
        entries.push_back(StoredMP3{std::move(file.path), file.facts.bytes, created, std::move(*file.sibling)});
    }
    return entries;
}

void FileLibrary::record(const fs::path& url, std::string_view fingerprint) const
{
    // The same guard as rename and delete: a location handed in from outside
    // can never make the library write beyond its own export folders.
    const fs::path resolved = checkedExportLocation(url);
    writeFileAtomically(resolved.parent_path() / "fingerprint.txt", fingerprint);
}

void FileLibrary::clearAudio() const
{
    removeContents(imports());
    removeContents(exports());
}

void FileLibrary::clearImports() const { removeContents(imports()); }

} // namespace tavrel
