/*
 * Checks an input audio file and converts it to an MP3 at the output location. openInspected opens
 * and validates the input and hands its open AudioReader to convert. In convert, frames travel
 * from that reader through the pull callback (where click repairs are applied at the file's own
 * rate) into the SampleRateConverter, and each converted block is copied and submitted to
 * BlockStages, which hold the optional noise reducer and enhancer, the encoder and the locked
 * partial file. After the stages end, the encoder's tail is appended, its tag frame is written
 * over offset 0, and the file is synced, test-decoded and only then moved to the output without
 * replacing anything.
 */
#include "TavrelCore/AudioConversion.h"

#include "BlockStages.h"
#include "Platform/AudioFileReader.h"
#include "Platform/LibraryFiles.h"
#include "Platform/SampleRateConverter.h"
#include "Platform/UnicodeText.h"
#include "TavrelCore/ClickRepair.h"
#include "TavrelCore/ConversionControl.h"
#include "TavrelCore/ExclusiveFile.h"
#include "TavrelCore/FileError.h"
#include "TavrelCore/FileLibrary.h"
#include "TavrelCore/MP3EncodingSession.h"
#include "TavrelCore/SpeechNoiseReducer.h"
#include "TavrelCore/VoiceEnhancer.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace tavrel {

// Linear search of allConversionQualities for the one whose raw value equals `kbps`; a rate that
// matches none gives nullopt.
std::optional<ConversionQuality> conversionQuality(int kbps) noexcept
{
    for (auto quality : allConversionQualities)
        if (rawValue(quality) == kbps)
            return quality;
    return std::nullopt;
}

const char* ConversionError::what() const noexcept
{
    switch (case_) {
    case unsupportedFile: return "unsupportedFile";
    case emptyAudio: return "emptyAudio";
    case tooLarge: return "tooLarge";
    case tooLong: return "tooLong";
    case unsupportedChannels: return "unsupportedChannels";
    case unreadableAudio: return "unreadableAudio";
    case encoderFailed: return "encoderFailed";
    case outputExists: return "outputExists";
    }
    // Reached only for a value outside the listed cases.
    return "ConversionError";
}

namespace {

// Output frames per converter pass and input frames per read.
constexpr int64_t outputBlockFrames = 8'192;
// Twice the output block, so one read usually feeds a whole converter pass at rates near 1:1.
constexpr int64_t inputBlockFrames = 16'384;
// Keeps reported progress below 1.0 until the finished file has been moved into place.
constexpr double progressCeiling = 0.98;

// Every output is at 32, 44.1 or 48 kHz, rates MPEG-1 layer III carries.
double outputSampleRate(double source, bool noiseReduction)
{
    // The noise reducer works on 48 kHz input, so it forces that rate. Otherwise, for example,
    // 22,050 becomes 32,000 (below 32 kHz), 88,200 becomes 44,100 (a multiple of it), and 96,000
    // becomes 48,000.
    if (noiseReduction)
        return 48'000;
    for (double rate : {32'000.0, 44'100.0, 48'000.0})
        if (source == rate)
            return rate;
    if (source < 32'000)
        return 32'000;
    if (std::fmod(source, 44'100.0) == 0)
        return 44'100;
    return 48'000;
}

} // namespace

namespace AudioConversion {

bool hasSupportedExtension(const std::filesystem::path& url)
{
    const std::string extension = url.extension().string();
    // The extension includes its dot, so a size above 1 rejects a bare "."; lower-casing accepts
    // "WAV" as "wav".
    return extension.size() > 1 && supportedExtensions().contains(unicode::lowercased(extension.substr(1)));
}

AudioInfo inspect(const std::filesystem::path& url) { return openInspected(url).info; }

InspectedInput openInspected(const std::filesystem::path& url)
{
    // The name is checked first, so an unsupported file is refused without touching the disk.
    if (!hasSupportedExtension(url))
        throw ConversionError(ConversionError::unsupportedFile);

    const libraryfiles::FileFacts facts = libraryfiles::describeTarget(url);
    if (!facts.isRegularFile)
        throw ConversionError(ConversionError::unreadableAudio);
    const int64_t bytes = facts.bytes;
    if (bytes < 1)
        throw ConversionError(ConversionError::emptyAudio);
    if (bytes > maximumBytes)
        throw ConversionError(ConversionError::tooLarge);

    // Held in an optional so any failure of the reader's constructor turns into unreadableAudio,
    // and the opened reader can then be moved into the result.
    std::optional<AudioReader> reader;
    try {
        reader.emplace(url);
    } catch (const std::exception&) {
        throw ConversionError(ConversionError::unreadableAudio);
    }
    const int64_t length = reader->length();
    const double sampleRate = reader->sampleRate();
    const int channels = reader->channels();
    if (length < 1)
        throw ConversionError(ConversionError::emptyAudio);
    // Written as a negation so a not-a-number rate is refused as well.
    if (!(sampleRate > 0))
        throw ConversionError(ConversionError::emptyAudio);
    if (channels != 1 && channels != 2)
        throw ConversionError(ConversionError::unsupportedChannels);
    const double duration = static_cast<double>(length) / sampleRate;
    // For example, 48,000 frames at 48 kHz give 1 s; an infinite or not-a-number quotient counts
    // as too long.
    if (!std::isfinite(duration) || duration > maximumDuration)
        throw ConversionError(ConversionError::tooLong);
    return InspectedInput{AudioInfo{duration, channels, sampleRate, bytes}, std::move(*reader)};
}

ConversionResult convert(const std::filesystem::path& input, const std::filesystem::path& output,
                         const ConversionOptions& options, std::shared_ptr<ConversionControl> control,
                         const std::function<void(double)>& progress, CancellationToken token)
{
    checkCancellation(token);
    InspectedInput inspected = openInspected(input);
    const AudioInfo& info = inspected.info;
    AudioReader& reader = inspected.reader;

    const ClickRepairPlan* clickRepair = options.clickRepair;
    // Hashes the input, so it may throw CancellationError; it runs before anything is created on
    // disk.
    if (clickRepair)
        clickRepair->checkBelongsTo(input, token);

    // An early refusal; moveTo refuses again if something appears there later.
    if (itemExists(output))
        throw ConversionError(ConversionError::outputExists);

    const double outputRate = outputSampleRate(reader.sampleRate(), options.noiseReduction);
    const int channels = reader.channels();

    std::optional<SampleRateConverter> converter;
    try {
        converter.emplace(reader.sampleRate(), outputRate, channels);
    } catch (const SampleRateConverterError&) {
        throw ConversionError(ConversionError::unreadableAudio);
    }
    std::vector<float> outputBuffer(static_cast<size_t>(outputBlockFrames * channels));
    PCMBuffer inputBuffer(channels, inputBlockFrames);

    std::unique_ptr<VoiceEnhancer> enhancer;
    if (options.voiceEnhancement)
        enhancer = std::make_unique<VoiceEnhancer>(outputRate, info.channels);
    std::unique_ptr<SpeechNoiseReducer> reducer;
    if (options.noiseReduction)
        reducer = std::make_unique<SpeechNoiseReducer>(info.channels);
    // Built before the folder is created, so an encoder refusal leaves nothing on disk.
    MP3EncodingSession encoder(static_cast<int>(outputRate), rawValue(options.quality), info.channels);

    // A bare file name lives in the current folder. The folder stays once made,
    // also when the conversion fails or is cancelled.
    const std::filesystem::path folder = output.has_parent_path() ? output.parent_path() : ".";
    libraryfiles::createFolders(folder);

    // From here on the partial file exists; its destructor closes and removes
    // it on every way out but the final move.
    ExclusiveFile partial = ExclusiveFile::createUnique(folder, ".partial.mp3");
    {
        // Declared after the file so that every stage has stopped before the
        // file is closed.
        BlockStages stages(reducer.get(), enhancer.get(), encoder, partial, options.schedule);
        try {
            const int64_t length = reader.length();
            std::exception_ptr inputError;
            // Errors cannot cross the converter's callback, so they are stored in inputError and
            // end the stream; the loop rethrows them after convert returns. A read takes the least
            // of request, remaining frames and capacity: at position 9,000 of 10,000, a request of
            // 16,384 reads 1,000.
            const SampleRateConverter::InputBlock pull = [&](int64_t frames, const PCMBuffer*& block) {
                block = nullptr;
                if (token.stop_requested()) {
                    inputError = std::make_exception_ptr(CancellationError());
                    return SampleRateConverter::InputStatus::endOfStream;
                }
                const int64_t start = reader.framePosition();
                if (start >= length)
                    return SampleRateConverter::InputStatus::endOfStream;
                try {
                    reader.read(inputBuffer, std::min({frames, length - start, inputBuffer.capacity()}));
                } catch (...) {
                    inputError = std::current_exception();
                    return SampleRateConverter::InputStatus::endOfStream;
                }
                // `start` is the file frame of the buffer's first frame, as apply expects, and
                // repairs happen before resampling.
                if (clickRepair)
                    clickRepair->apply(inputBuffer, start);
                if (inputBuffer.frameLength() < 1)
                    return SampleRateConverter::InputStatus::endOfStream;
                block = &inputBuffer;
                return SampleRateConverter::InputStatus::haveData;
            };

            // Progress counts the frames converted, not those read: at a high
            // resampling ratio the resampler takes in the whole input long
            // before it has given out what that becomes.
            const double expectedFrames = static_cast<double>(length) * outputRate / reader.sampleRate();
            int64_t converted = 0;
            double lastProgress = -1;
            for (;;) {
                // Blocks here while paused; a cancel during the wait throws.
                if (control)
                    control->checkpoint(token);
                checkCancellation(token);

                int64_t frames = 0;
                const SampleRateConverter::OutputStatus status =
                    converter->convert(outputBuffer.data(), outputBlockFrames, frames, pull);
                // Checked before the status so the reader's or the cancellation's own error wins
                // over a generic one.
                if (inputError)
                    std::rethrow_exception(inputError);
                if (status == SampleRateConverter::OutputStatus::error)
                    throw ConversionError(ConversionError::unreadableAudio);

                if (frames > 0)
                    stages.submit(std::vector<float>(outputBuffer.begin(), outputBuffer.begin() + frames * channels));
                converted += frames;

                const double fraction = std::min(static_cast<double>(converted) / expectedFrames, progressCeiling);
                // Reports only steps of at least 0.01; lastProgress starts at -1 so the first pass
                // always reports, even 0.
                if (fraction - lastProgress >= 0.01) {
                    if (progress)
                        progress(fraction);
                    lastProgress = fraction;
                }

                if (status == SampleRateConverter::OutputStatus::endOfStream)
                    break;
            }

            checkCancellation(token);
            stages.finish();
        } catch (...) {
            stages.fail(std::current_exception());
        }
    }

    // Runs after the stages' scope has closed, so every submitted block has reached the encoder
    // and the file.
    const std::vector<uint8_t> tail = encoder.finish();
    partial.append(tail);
    // LAME reserved the first frame for the tag frame; nothing precedes it.
    const std::vector<uint8_t> tagFrame = encoder.header();
    // writeAt leaves the append position alone; the tag frame has the first frame's exact length.
    partial.writeAt(0, tagFrame);
    partial.syncAndClose();

    {
        // Decodes the written file: it must report a length and yield at least one frame,
        // otherwise encoderFailed, and the partial file's destructor removes it.
        AudioFileReader check(partial.path());
        if (check.length() < 1)
            throw ConversionError(ConversionError::encoderFailed);
        PCMBuffer block(check.channels(), 4'096);
        if (check.read(block) < 1)
            throw ConversionError(ConversionError::encoderFailed);
    }

    // The last point at which a cancel leaves nothing under the output name.
    checkCancellation(token);

    partial.moveTo(output);
    // A negative size report is shown as 0.
    const int64_t bytes = std::max<int64_t>(libraryfiles::fileSize(output), 0);

    if (progress)
        progress(1.0);
    return ConversionResult{output, info.duration, bytes};
}

} // namespace AudioConversion

} // namespace tavrel
