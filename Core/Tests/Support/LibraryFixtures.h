#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tavrel::fixtures {

// A valid-looking fingerprint: `digit` repeated 64 times.
std::string fakeFingerprint(char digit);

void writeText(const std::filesystem::path& path, const std::string& content);
std::string readText(const std::filesystem::path& path);

// Exports/<folder>/<file> with a fingerprint.txt beside it, as a finished
// conversion leaves it. Returns the MP3's location.
std::filesystem::path makeExport(const std::filesystem::path& exports, const std::string& folder,
                                 const std::string& file, const std::string& fingerprint);

// The platform's upper-case 36-character UUID text.
bool isUUIDText(const std::string& text);

// Every item under `folder` (relative paths, sorted), with file contents, so
// two listings are equal only when nothing was written or removed.
std::vector<std::string> snapshot(const std::filesystem::path& folder);

} // namespace tavrel::fixtures
