/*
 * Reads audio files for previews: waveform turns evenly spaced windows into normalised, shaped bar
 * heights, writeClip copies a time range into a new file (optionally patched by a click repair
 * plan), and duration gives the length in seconds. Each call opens its own reader.
 */
#include "TavrelCore/AudioPreview.h"

#include "Platform/AudioFileReader.h"
#include "Platform/AudioFileWriter.h"
#include "TavrelCore/AudioConversion.h"
#include "TavrelCore/ClickRepair.h"

#include <algorithm>
#include <cmath>

namespace tavrel::AudioPreview {

namespace {

constexpr double shapingExponent = 0.65;
constexpr double silenceThreshold = 0.00001;

} // namespace

std::vector<double> waveform(const std::filesystem::path& url, int count, CancellationToken token)
{
    AudioFileReader reader(url);
    const int64_t length = reader.length();
    if (length < 1 || count < 1 || count > largestBarCount)
        return {};

    PCMBuffer buffer(reader.channels(), framesPerBar);
    std::vector<double> levels;
    levels.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        checkCancellation(token);
        // Bar starts spread evenly over the file: with count 4 and length 1000 frames, bar 1
        // starts at frame 250. The clamp keeps any rounding inside the file.
        const double at = static_cast<double>(i) / static_cast<double>(count) * static_cast<double>(length);
        const int64_t position = std::min(length - 1, static_cast<int64_t>(at));
        reader.setFramePosition(position);
        const int64_t frames = reader.read(buffer, std::min(length - position, framesPerBar));

        double sum = 0;
        for (int c = 0; c < buffer.channels(); ++c) {
            const float* samples = buffer.channel(c);
            for (int64_t k = 0; k < frames; ++k) {
                const double sample = samples[k];
                sum += sample * sample;
            }
        }
        // The RMS covers all channels together. A read of no frames divides by 1 and gives level 0
        // instead of NaN.
        const double held = static_cast<double>(std::max<int64_t>(frames * buffer.channels(), 1));
        const double rms = std::sqrt(sum / held);
        levels.push_back(std::isfinite(rms) ? rms : 0.0);
    }

    const double peak = *std::max_element(levels.begin(), levels.end());
    std::vector<double> bars(levels.size(), floorHeight);
    // A silent or near-silent file leaves every bar at floorHeight instead of magnifying noise.
    if (peak > silenceThreshold) {
        for (size_t i = 0; i < levels.size(); ++i) {
            // Levels are scaled to the loudest bar, then raised to 0.65 to lift quiet parts: a bar
            // at half the peak gets about 0.64 of topHeight.
            const double height = std::pow(levels[i] / peak, shapingExponent) * topHeight;
            bars[i] = std::isnan(height) ? floorHeight : std::max(height, floorHeight);
        }
    }
    return bars;
}

void writeClip(const std::filesystem::path& input, const std::filesystem::path& output, double seconds, double start,
               const ClickRepairPlan* clickRepair, CancellationToken token)
{
    AudioFileReader reader(input);
    if (!std::isfinite(seconds) || !(seconds > 0) || seconds > longestClipSeconds)
        throw ConversionError(ConversionError::unreadableAudio);
    // -0 compares equal to 0 and passes.
    if (!std::isfinite(start) || start < 0)
        throw ConversionError(ConversionError::unreadableAudio);

    const double sampleRate = reader.sampleRate();
    const int64_t length = reader.length();
    // The start must fall before the end of the file; the negated comparison also rejects a NaN
    // quotient.
    if (!(start < static_cast<double>(length) / sampleRate))
        throw ConversionError(ConversionError::unreadableAudio);

    // The plan is checked before the writer exists, so a plan for another file fails without
    // creating output.
    if (clickRepair)
        clickRepair->checkBelongsTo(input, token);

    // Created owner-only and never over an existing file; removed again on
    // any failure below, so a failed clip leaves nothing behind.
    AudioFileWriter writer(output, sampleRate, reader.channels());
    try {
        PCMBuffer buffer(reader.channels(), clipBlockFrames);
        // Frames are truncated: a start of 1.5 s at 44100 Hz is frame 66150, and 2 s adds 88200
        // frames, clamped to the file's length.
        const int64_t first = static_cast<int64_t>(start * sampleRate);
        const int64_t end = std::min(first + static_cast<int64_t>(seconds * sampleRate), length);
        reader.setFramePosition(first);
        while (reader.framePosition() < end) {
            checkCancellation(token);
            const int64_t position = reader.framePosition();
            const int64_t frames = reader.read(buffer, std::min(end - position, clipBlockFrames));
            // A read yielding nothing ends the clip early, as on a file cut off before its stated
            // length.
            if (frames <= 0)
                break;
            if (clickRepair)
                clickRepair->apply(buffer, position);
            writer.write(buffer);
        }
        // close sits inside the try, so a failure while finishing also discards the file.
        writer.close();
    } catch (...) {
        writer.discard();
        throw;
    }
}

double duration(const std::filesystem::path& url)
{
    AudioFileReader reader(url);
    return static_cast<double>(reader.length()) / reader.sampleRate();
}

} // namespace tavrel::AudioPreview
