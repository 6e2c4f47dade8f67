// How exports are named, numbered, renamed and deleted (FileLibrary's members
// that deal with export names).

#include "TavrelCore/FileLibrary.h"

#include "Platform/LibraryFiles.h"
#include "Platform/UnicodeText.h"
#include "TavrelCore/FileError.h"
#include "TavrelCore/FileIO.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <map>
#include <mutex>
#include <set>

namespace tavrel {

namespace fs = std::filesystem;

namespace {

// Stem and suffix together get at most 200 bytes before ".mp3": with the 8-byte suffix "(3)-Echo"
// the stem is cut to 192 bytes.
constexpr std::ptrdiff_t stemAndSuffixBytes = 200;
// Keeps at least 21 bytes (200 − 179) for the stem; a longer suffix makes the reservation throw
// instead of shrinking the stem to nothing.
constexpr std::size_t suffixByteLimit = 179;
// Each effect's name is cut to this many bytes before it joins the tag.
constexpr std::ptrdiff_t effectByteLimit = 40;
// The limit on a name given in a rename, counted without its ".mp3".
constexpr std::size_t renameByteLimit = 200;

// One lock for every library value in the process: two reservations must never
// read the same number or choose the same name. Never destroyed, so a
// reservation on another thread during exit cannot meet a dead mutex.
std::mutex& namingLock()
{
    static auto* lock = new std::mutex;
    return *lock;
}

using Numbering = std::map<std::string, int64_t>;

// Reads the map from source fingerprint to the last number used for it. Unsigned values above the
// int64_t maximum and non-integers throw; negative numbers are accepted and treated as 0 later.
Numbering decodeNumbering(const std::string& text, const fs::path& path)
{
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& error) {
        throw LibraryDataError(path, std::string("not JSON: ") + error.what());
    }
    if (!document.is_object())
        throw LibraryDataError(path, "not a JSON object");
    Numbering numbers;
    for (const auto& [key, value] : document.items()) {
        if (value.is_number_unsigned()) {
            if (value.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
                throw LibraryDataError(path, "number out of range for " + key);
            numbers[key] = static_cast<int64_t>(value.get<uint64_t>());
        } else if (value.is_number_integer()) {
            numbers[key] = value.get<int64_t>();
        } else {
            throw LibraryDataError(path, "value for " + key + " is not an integer");
        }
    }
    return numbers;
}

std::string replacingPathSeparators(std::string text)
{
    for (char& c : text)
        if (c == '/' || c == '\\' || c == ':')
            c = '-';
    return text;
}

// Compares the last four bytes with ".mp3", folding only ASCII capitals, so "Song.MP3" matches.
bool endsWithMP3(const std::string& text)
{
    if (text.size() < 4)
        return false;
    std::string tail = text.substr(text.size() - 4);
    for (char& c : tail)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return tail == ".mp3";
}

// Rejects empty names, names starting with a dot, names over the limit, names holding a path
// separator and names holding a control character.
bool isAcceptableExportName(const std::string& candidate)
{
    if (candidate.empty() || candidate.front() == '.')
        return false;
    if (candidate.size() > renameByteLimit)
        return false;
    if (candidate.find_first_of("/:\\") != std::string::npos)
        return false;
    return !unicode::containsControlCharacter(candidate);
}

} // namespace

// Order matters: separators are replaced before trimming and leading dots are dropped after it, so
// " .x" loses both. A negative limit becomes 0, which leaves the part empty and yields
// "Recording".
std::string FileLibrary::filenameComponent(std::string_view text, std::ptrdiff_t byteLimit)
{
    std::string part = unicode::removingControlCharacters(text);
    part = replacingPathSeparators(std::move(part));
    part = unicode::trimmingWhitespace(part);
    // For a part made only of dots, find_first_not_of gives npos; the min with size erases the
    // whole part.
    part.erase(0, std::min(part.find_first_not_of('.'), part.size()));
    part = unicode::truncatedToBytes(part, static_cast<std::size_t>(std::max<std::ptrdiff_t>(byteLimit, 0)));
    return part.empty() ? "Recording" : part;
}

fs::path FileLibrary::reserveOutputURL(const fs::path& source, const std::string& fingerprint,
                                       const std::vector<std::string>& effects) const
{
    // Held from reading the numbering file through writing it back, so two reservations can never
    // both start from the same stored number.
    std::lock_guard lock(namingLock());

    const fs::path numberingFile = exports() / ".export-sequences.json";
    Numbering numbers;
    if (itemExists(numberingFile))
        numbers = decodeNumbering(libraryfiles::readWholeFile(numberingFile), numberingFile);

    const std::vector<StoredMP3> existing = recent();

    // Without a stored number, the count of existing exports with this fingerprint is the base:
    // with two such exports the first candidate is "(3)".
    int64_t base = 0;
    if (auto stored = numbers.find(fingerprint); stored != numbers.end())
        base = stored->second;
    else
        base = std::count_if(existing.begin(), existing.end(),
                             [&](const StoredMP3& entry) { return entry.fingerprint == fingerprint; });

    // Lower-cased names of all exports, whatever their fingerprint, so a candidate differing only
    // in case counts as taken.
    std::set<std::string> taken;
    for (const auto& entry : existing)
        taken.insert(unicode::lowercased(entry.url.filename().native()));

    std::string tag;
    for (const auto& effect : effects) {
        if (!tag.empty())
            tag += "-";
        tag += filenameComponent(effect, effectByteLimit);
    }

    constexpr int64_t largest = std::numeric_limits<int64_t>::max();
    if (base == largest)
        throw FileError(FileError::fileWriteInvalidFileName);
    int64_t number = std::max<int64_t>(base, 0) + 1;
    const std::string sourceStem = source.filename().stem().native();
    std::string name;
    for (;;) {
        // For number 3 and effects "Echo" and "Slow" this gives "(3)-Echo-Slow".
        std::string suffix = "(" + std::to_string(number) + ")" + (tag.empty() ? "" : "-" + tag);
        if (suffix.size() > suffixByteLimit)
            throw FileError(FileError::fileWriteInvalidFileName);
        std::string stem =
            filenameComponent(sourceStem, stemAndSuffixBytes - static_cast<std::ptrdiff_t>(suffix.size()));
        name = stem + suffix + ".mp3";
        if (!taken.contains(unicode::lowercased(name)))
            break;
        if (number == largest)
            throw FileError(FileError::fileWriteInvalidFileName);
        ++number;
    }

    // The number actually used is stored, so the next reservation starts after it even if this
    // export is never written.
    numbers[fingerprint] = number;
    std::string encoded;
    try {
        encoded = nlohmann::json(numbers).dump();
    } catch (const nlohmann::json::exception&) {
        throw LibraryDataError(numberingFile, "the fingerprint is not UTF-8 text");
    }
    writeFileAtomically(numberingFile, encoded);

    // Each export gets a fresh folder of its own; checkedExportLocation depends on this depth of
    // exports/<folder>/<name>.
    return exports() / newUUIDString() / name;
}

fs::path FileLibrary::checkedExportLocation(const fs::path& url) const
{
    // A NUL would end the path early for the system calls below.
    if (url.empty() || url.native().find('\0') != std::string::npos)
        throw FileError(FileError::fileWriteNoPermission);
    std::error_code error;
    // weakly_canonical resolves ".." and symbolic links in the parts that exist, so a path that
    // merely names the exports folder textually cannot reach outside it.
    fs::path resolved = fs::weakly_canonical(fs::absolute(url, error), error);
    if (error)
        throw FileError(FileError::fileWriteNoPermission);
    fs::path exportsFolder = fs::weakly_canonical(fs::absolute(exports(), error), error);
    if (error)
        throw FileError(FileError::fileWriteNoPermission);
    // Accepts only a lower-case ".mp3" file exactly one folder below the exports folder.
    if (resolved.extension() != ".mp3" || resolved.parent_path().parent_path() != exportsFolder)
        throw FileError(FileError::fileWriteNoPermission);
    return resolved;
}

fs::path FileLibrary::renameExport(const fs::path& url, const std::string& name) const
{
    const fs::path resolved = checkedExportLocation(url);

    if (!unicode::isValidUTF8(name))
        throw FileError(FileError::fileWriteInvalidFileName);
    std::string candidate = unicode::trimmingWhitespace(name);
    // Drops a trailing ".mp3" in any case, then trims again, so "Song .mp3" becomes "Song".
    if (endsWithMP3(candidate)) {
        candidate.resize(candidate.size() - 4);
        candidate = unicode::trimmingWhitespace(candidate);
    }
    if (!isAcceptableExportName(candidate))
        throw FileError(FileError::fileWriteInvalidFileName);

    fs::path target = resolved.parent_path() / (candidate + ".mp3");
    // Renaming to the current name returns without touching the file.
    if (target == resolved)
        return target;
    if (itemExists(target))
        throw FileError(FileError::fileWriteFileExists);
    libraryfiles::moveWithoutReplacing(resolved, target);
    return target;
}

void FileLibrary::deleteExport(const fs::path& url) const
{
    // Removes the export's whole folder, its fingerprint.txt included.
    const fs::path folder = checkedExportLocation(url).parent_path();
    if (!itemExists(folder))
        throw FileError(FileError::fileNoSuchFile, ENOENT, folder);
    std::error_code error;
    fs::remove_all(folder, error);
    if (error)
        throw FileError::fromErrorCode(error, true, folder);
}

} // namespace tavrel
