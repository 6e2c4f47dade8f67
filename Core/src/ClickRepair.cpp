#include "TavrelCore/ClickRepair.h"

#include "TavrelCore/AudioConversion.h"
#include "TavrelCore/FileLibrary.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stop_token>
#include <thread>

// Every comparison below is in 32-bit float and relies on IEEE rules for NaN
// (a comparison with NaN is false); this file must never be built with
// -ffast-math.

namespace tavrel {

std::vector<double> ClickRepairPlan::positions() const
{
    std::vector<double> seconds;
    seconds.reserve(edits.size());
    for (const auto& edit : edits)
        seconds.push_back(static_cast<double>(edit.frame) / sampleRate);
    return seconds;
}

void ClickRepairPlan::checkBelongsTo(const std::filesystem::path& input, CancellationToken token) const
{
    if (!isComplete)
        throw ConversionError(ConversionError::unreadableAudio);
    if (FileLibrary::fingerprint(input, std::move(token)) != fingerprint)
        throw ConversionError(ConversionError::unreadableAudio);
}

void ClickRepairPlan::apply(PCMBuffer& buffer, int64_t start) const
{
    if (buffer.channels() < 1)
        return;
    const int64_t end = start + buffer.frameLength();

    // An edit holds at most 4 samples, so one that starts up to 3 frames
    // before the buffer may still reach into it.
    const int64_t first = start - 3;
    size_t lo = 0;
    size_t hi = edits.size();
    while (lo < hi) {
        const size_t mid = (lo + hi) / 2;
        if (edits[mid].frame < first)
            lo = mid + 1;
        else
            hi = mid;
    }

    for (size_t index = lo; index < edits.size(); ++index) {
        const Edit& edit = edits[index];
        if (edit.frame >= end)
            break;
        if (edit.channel < 0 || edit.channel >= buffer.channels())
            continue;
        float* samples = buffer.channel(edit.channel);
        const int64_t from = std::max(start, edit.frame);
        const int64_t to = std::min(edit.frame + static_cast<int64_t>(edit.samples.size()), end);
        for (int64_t i = from; i < to; ++i)
            samples[i - start] = edit.samples[static_cast<size_t>(i - edit.frame)];
    }
}

namespace ClickRepair {

namespace {

constexpr float jumpThreshold = 0.12f;
constexpr float slopeRatio = 12.0f;
constexpr float returnTolerance = 0.015f;
constexpr int longestClick = 4;
constexpr int64_t holdOffFrames = 16;
constexpr int64_t screenFrames = 256;

// The largest |x[k] - x[k-1]| for k in [from, to], starting from `largest`.
// All differences are >= 0, so a NaN difference (whose comparison is false)
// is simply ignored.
inline float largestDifference(const float* x, int64_t from, int64_t to, float largest)
{
    for (int64_t k = from; k <= to; ++k) {
        const float d = std::fabs(x[k] - x[k - 1]);
        if (d > largest)
            largest = d;
    }
    return largest;
}

// Whether any |x[k] - x[k-1]| for k in [0, screenFrames) exceeds the jump
// threshold. Branch-free over a fixed count, so the compiler vectorises it;
// NaN fails the comparison here as in the detector.
inline bool anyJump(const float* x)
{
    int hits = 0;
    for (int64_t k = 0; k < screenFrames; ++k)
        hits |= std::fabs(x[k] - x[k - 1]) > jumpThreshold;
    return hits != 0;
}

enum class Detection { none, lengthsTried, repaired };

// Looks for a click that starts at x[o]; reads x[o-16 ... o+20]. On a repair
// fills `replacement` and `length`. `lengthsTried` means the jump in passed
// and the lengths 1 to 4 were tested (the edit limit is checked then).
Detection detect(const float* x, int64_t o, std::vector<float>& replacement, int& length)
{
    // The cheap test that rejects almost every sample.
    const float d0 = x[o] - x[o - 1];
    if (!(std::fabs(d0) > jumpThreshold) || !std::isfinite(d0))
        return Detection::none;

    const float before = largestDifference(x, o - 15, o - 1, 0.0f);
    if (!(std::fabs(d0) > slopeRatio * before))
        return Detection::none;

    for (int L = 1; L <= longestClick; ++L) {
        const float d1 = x[o + L] - x[o + L - 1];
        if (!(d0 * d1 < 0.0f) || !(std::fabs(d1) > jumpThreshold))
            continue;

        const float around = largestDifference(x, o + L + 1, o + L + 16, before);

        float threshold = slopeRatio * around;
        if (threshold >= jumpThreshold) {
            if (!(threshold < std::fabs(d0)) || !(threshold < std::fabs(d1)))
                continue;
        } else {
            threshold = jumpThreshold;
        }

        const float p = x[o - 1];
        const float q = x[o + L];
        const float spread = around * static_cast<float>(L + 1);
        const float tolerance = std::max(2.0f * spread, returnTolerance);
        if (std::fabs(q - p) > tolerance)
            continue;

        bool standsOut = true;
        replacement.clear();
        for (int k = 1; k <= L && standsOut; ++k) {
            const float r = p + ((q - p) * static_cast<float>(k)) / static_cast<float>(L + 1);
            const float fault = x[o + k - 1] - r;
            standsOut = std::isfinite(r) && fault * d0 > 0.0f && std::fabs(fault) > threshold;
            replacement.push_back(r);
        }
        if (!standsOut)
            continue;

        length = L;
        return Detection::repaired;
    }
    return Detection::lengthsTried;
}

} // namespace

namespace detail {

ScanResult scan(int channels, int64_t length, const BlockReader& read, const std::function<void(double)>& progress,
                const CancellationToken& token)
{
    ScanResult result;
    PCMBuffer buffer(channels, readFrames);
    std::vector<int64_t> next(static_cast<size_t>(std::max(channels, 0)), 0);
    std::vector<float> replacement;
    replacement.reserve(longestClick);
    double lastReported = -1;

    auto finish = [&] {
        if (progress)
            progress(1.0);
        result.isComplete = true;
        return std::move(result);
    };

    for (int64_t a = 0;; a += blockFrames) {
        checkCancellation(token);
        if (a >= length)
            return finish();

        const int64_t r = std::max<int64_t>(a - historyFrames, 0);
        const int64_t n = read(r, std::min(length - r, readFrames), buffer);
        // The decodable audio ended before the stated length (a cut-off
        // file): the conversion stops at the same place, so the scan covers
        // everything that will ever be repaired.
        if (n <= 0)
            return finish();

        const int64_t b = std::min(length, a + blockFrames);
        // Frames examinable in this buffer: 16 of history before, 20 after.
        const int64_t firstFrame = std::max(a, r + historyFrames);
        const int64_t endFrame = std::min(b, r + n - lookaheadFrames);
        for (int64_t chunk = firstFrame; chunk < endFrame; chunk += screenFrames) {
            const int64_t chunkEnd = std::min(chunk + screenFrames, endFrame);
            // Almost every chunk has no jump above the threshold on any
            // channel: the cheap screen settles those, and only the others
            // go frame by frame. A chunk shorter than the screen (the end of
            // a block) always goes frame by frame.
            if (chunkEnd - chunk == screenFrames) {
                bool jumps = false;
                for (int c = 0; c < channels && !jumps; ++c)
                    jumps = anyJump(buffer.channel(c) + (chunk - r));
                if (!jumps)
                    continue;
            }

            for (int64_t e = chunk; e < chunkEnd; ++e) {
                const int64_t o = e - r;
                for (int c = 0; c < channels; ++c) {
                    if (e < next[static_cast<size_t>(c)])
                        continue;
                    int clickLength = 0;
                    const Detection found = detect(buffer.channel(c), o, replacement, clickLength);
                    if (found == Detection::none)
                        continue;
                    if (found == Detection::repaired) {
                        result.edits.push_back({e, c, replacement});
                        next[static_cast<size_t>(c)] = e + clickLength + holdOffFrames;
                    }
                    if (static_cast<int>(result.edits.size()) >= editLimit) {
                        result.isComplete = false;
                        return result;
                    }
                }
            }
        }

        const double t = static_cast<double>(b) / static_cast<double>(length);
        if (t - lastReported >= 0.01) {
            if (progress)
                progress(t);
            lastReported = t;
        }
    }
}

FingerprintedScan scanBesideFingerprint(const ScanRun& scan, const FingerprintRun& fingerprint,
                                        const CancellationToken& token)
{
    // Each side stops the other when it fails; a failure of the fingerprint
    // comes first, as if it had run before the scan.
    std::stop_source stopFingerprint;
    std::stop_source stopScan;
    const std::stop_callback forwardToFingerprint(token, [&] { stopFingerprint.request_stop(); });
    const std::stop_callback forwardToScan(token, [&] { stopScan.request_stop(); });
    FingerprintedScan result;
    std::exception_ptr fingerprintError;
    std::thread hashing([&] {
        try {
            result.fingerprint = fingerprint(stopFingerprint.get_token());
        } catch (...) {
            fingerprintError = std::current_exception();
            stopScan.request_stop();
        }
    });

    std::exception_ptr scanError;
    try {
        result.scan = scan(stopScan.get_token());
    } catch (...) {
        scanError = std::current_exception();
        stopFingerprint.request_stop();
    }
    hashing.join();
    // A fingerprint stopped because the scan failed ends with the scan's error.
    const auto stoppedByTheScan = [&] {
        try {
            std::rethrow_exception(fingerprintError);
        } catch (const CancellationError&) {
            return scanError != nullptr;
        } catch (...) {
            return false;
        }
    };
    if (fingerprintError && !stoppedByTheScan())
        std::rethrow_exception(fingerprintError);
    if (scanError)
        std::rethrow_exception(scanError);
    return result;
}

} // namespace detail

ClickRepairPlan analyze(const std::filesystem::path& url, const std::function<void(double)>& progress,
                        CancellationToken token)
{
    AudioConversion::InspectedInput inspected = AudioConversion::openInspected(url);
    const AudioInfo& info = inspected.info;
    AudioReader& reader = inspected.reader;
    const int channels = reader.channels();

    // Each block re-reads the 36 frames it shares with the one before; the
    // reader serves such small moves back from what it decoded last.
    auto read = [&](int64_t start, int64_t frames, PCMBuffer& buffer) {
        reader.setFramePosition(start);
        return reader.read(buffer, frames);
    };
    // The fingerprint reads every byte of the file, as the scan's decode
    // does: it runs beside the scan on a thread of its own, so the file is
    // gone through once in the time of the decode alone.
    detail::FingerprintedScan done = detail::scanBesideFingerprint(
        [&](const CancellationToken& scanToken) {
            return detail::scan(channels, reader.length(), read, progress, scanToken);
        },
        [&](const CancellationToken& hashToken) { return FileLibrary::fingerprint(url, hashToken); }, token);

    ClickRepairPlan plan;
    plan.fingerprint = std::move(done.fingerprint);
    plan.sampleRate = info.sampleRate;
    plan.channels = info.channels;
    plan.edits = std::move(done.scan.edits);
    plan.isComplete = done.scan.isComplete;
    return plan;
}

} // namespace ClickRepair

} // namespace tavrel
