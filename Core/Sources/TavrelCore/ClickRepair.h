#pragma once

#include "TavrelCore/Platform/Cancellation.h"
#include "TavrelCore/Platform/PCMBuffer.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace tavrel {

// The clicks found in one file, tied to it by its SHA-256 fingerprint. Nothing
// writes the repairs back into the file: they are applied block by block.
struct ClickRepairPlan {
    struct Edit {
        int64_t frame = 0;          // first replaced frame, at the file's own rate
        int channel = 0;            // 0-based
        std::vector<float> samples; // 1 to 4 replacement values
        bool operator==(const Edit&) const = default;
    };

    std::string fingerprint;
    double sampleRate = 0; // Hz
    int channels = 0;
    std::vector<Edit> edits; // ascending frame, then channel
    bool isComplete = false;

    int count() const noexcept { return static_cast<int>(edits.size()); }
    // Each edit's time in seconds.
    std::vector<double> positions() const;

    // Writes the replacement samples that fall inside `buffer`, whose first
    // frame is frame `start` of the file.
    void apply(PCMBuffer& buffer, int64_t start) const;

    bool operator==(const ClickRepairPlan&) const = default;
};

namespace ClickRepair {

// Scans a whole file for clicks. Throws the fingerprint's and the reader's
// errors, ConversionError, or CancellationError.
ClickRepairPlan analyze(const std::filesystem::path& url,
                        const std::function<void(double)>& progress,
                        CancellationToken token = {});

} // namespace ClickRepair

} // namespace tavrel
