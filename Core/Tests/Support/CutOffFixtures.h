#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tavrel::fixtures {

struct CutOffFile {
    std::string name;
    std::filesystem::path path;
    // Whether the reader can still open it: an m4a whose index sits at the
    // end loses the index with the cut.
    bool readable = false;
};

// A 44.1 kHz stereo sine of `frames` frames as an m4a with its index in
// front, an m4a with its index at the end and an ADTS file, each cut off at
// 60 % of its size, written into `folder`.
std::vector<CutOffFile> writeCutOffFiles(const std::filesystem::path& folder, int64_t frames);

} // namespace tavrel::fixtures
