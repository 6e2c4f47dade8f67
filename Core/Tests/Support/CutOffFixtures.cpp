#include "Support/CutOffFixtures.h"

#include "Support/AACFixtures.h"
#include "Support/WavFixtures.h"

namespace tavrel::fixtures {

std::vector<CutOffFile> writeCutOffFiles(const std::filesystem::path& folder, int64_t frames)
{
    struct {
        const char* name;
        const char* file;
        EncodedContainer container;
        bool faststart;
        bool readable;
    } kinds[] = {
        {"m4a, index in front", "cut-front.m4a", EncodedContainer::m4a, true, true},
        {"m4a, index at the end", "cut-end.m4a", EncodedContainer::m4a, false, false},
        {"adts", "cut.aac", EncodedContainer::adts, false, true},
    };
    const std::vector<float> samples = sine(44'100, 2, frames, 440);
    std::vector<CutOffFile> files;
    for (const auto& kind : kinds) {
        const auto path = folder / kind.file;
        writeEncoded(path, {44'100, 2, 128'000, kind.container, kind.faststart}, samples);
        std::filesystem::resize_file(path, std::filesystem::file_size(path) * 6 / 10);
        files.push_back({kind.name, path, kind.readable});
    }
    return files;
}

} // namespace tavrel::fixtures
