#pragma once

#include "TavrelCore/Cancellation.h"
#include "TavrelCore/PCMBuffer.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace tavrel {

// The clicks found in one file, tied to it by its SHA-256 fingerprint. Nothing
// writes the repairs back into the file: they are applied block by block.
struct ClickRepairPlan {
    // One repair: 1 to 4 replacement samples from `frame` on (at the file's
    // own rate) on one channel, counted from 0.
    struct Edit {
        int64_t frame = 0;
        int channel = 0;
        std::vector<float> samples;
        bool operator==(const Edit&) const = default;
    };

    std::string fingerprint;
    double sampleRate = 0;
    int channels = 0;
    // Ascending frame, then channel.
    std::vector<Edit> edits;
    bool isComplete = false;

    int count() const noexcept { return static_cast<int>(edits.size()); }
    // Each edit's time in seconds.
    std::vector<double> positions() const;

    // Writes the replacement samples that fall inside `buffer`, whose first
    // frame is frame `start` of the file. Edits of channels the buffer lacks
    // are skipped; the plan itself is never changed, so one plan may be
    // applied to any number of buffers in any order. Cannot fail.
    void apply(PCMBuffer& buffer, int64_t start) const;

    // Refuses (ConversionError unreadableAudio) a plan whose analysis did not
    // finish or that was made for other content than the file at `input`.
    void checkBelongsTo(const std::filesystem::path& input, CancellationToken token) const;

    bool operator==(const ClickRepairPlan&) const = default;
};

namespace ClickRepair {

inline constexpr int64_t blockFrames = 8'192;
// 16 frames of history before each block and 20 after it: the detector's
// slope windows reach that far.
inline constexpr int64_t historyFrames = 16;
inline constexpr int64_t lookaheadFrames = 20;
inline constexpr int64_t readFrames = historyFrames + blockFrames + lookaheadFrames;
inline constexpr int editLimit = 256;

// Scans a whole file for clicks on every channel. `progress` gets growing
// fractions on this thread (1.0 only when the whole file was scanned).
// A plan that reached 256 edits comes back with isComplete false.
//
// Throws the ConversionError of inspect, the fingerprint's FileError, the
// reader's FileError / AudioReaderError, or CancellationError; no partial plan
// is returned and nothing is written anywhere.
ClickRepairPlan analyze(const std::filesystem::path& url, const std::function<void(double)>& progress,
                        CancellationToken token = {});

namespace detail {

// The scan behind `analyze`, over frames delivered by `read`, which fills the
// buffer (capacity readFrames) with up to `frames` frames from frame `start`
// and returns how many it holds. Exposed so the detector can be tested on
// signals that never touch a file.
struct ScanResult {
    std::vector<ClickRepairPlan::Edit> edits;
    bool isComplete = false;
};
using BlockReader = std::function<int64_t(int64_t start, int64_t frames, PCMBuffer& buffer)>;
ScanResult scan(int channels, int64_t length, const BlockReader& read, const std::function<void(double)>& progress,
                const CancellationToken& token);

// Runs `scan` on this thread and `fingerprint` beside it on a thread of its
// own, as analyze does with the file's scan and its hash. Each is handed a
// token that `token` stops, and that is stopped as soon as the other side
// fails. Exposed so the errors can be tested with either side failing.
//
// Throws the fingerprint's error when it has one, unless that is only the
// CancellationError of a stop caused by the scan's failure; then the scan's
// error. Returns both results once both have ended.
struct FingerprintedScan {
    std::string fingerprint;
    ScanResult scan;
};
using ScanRun = std::function<ScanResult(const CancellationToken& token)>;
using FingerprintRun = std::function<std::string(const CancellationToken& token)>;
FingerprintedScan scanBesideFingerprint(const ScanRun& scan, const FingerprintRun& fingerprint,
                                        const CancellationToken& token);

} // namespace detail

} // namespace ClickRepair

} // namespace tavrel
