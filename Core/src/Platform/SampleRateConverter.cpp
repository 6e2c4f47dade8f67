/*
 * Pulls planar float blocks from a caller's callback and writes interleaved float frames at
 * another rate. When the rates match it copies samples; otherwise it runs a soxr resampler at very
 * high quality. All stream state lives in Impl: the current block and the offset into it, frame
 * counts on both sides, and flags for input ended, finished and error. Once finished or in error,
 * later convert calls return at once. The constructor checks the format and creates the resampler.
 * Each convert call then loops: fetch a block when the current one is used up, copy or resample
 * it, and after the input ends drain the filter and pad to the predicted length.
 */
#include "Platform/SampleRateConverter.h"

#include <soxr.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace tavrel {

struct SampleRateConverter::Impl {
    double inputRate = 0;
    double outputRate = 0;
    int channels = 0;
    soxr_t soxr = nullptr;
    // Once set, this text makes every later convert call return error without touching the input.
    std::string error;

    // The input block being consumed and how far into it we are. The block
    // stays valid until the input is asked again, so it is finished first.
    const PCMBuffer* block = nullptr;
    int64_t blockOffset = 0;
    std::vector<const float*> planes;

    bool inputEnded = false;
    bool finished = false;
    int64_t inputFrames = 0;
    int64_t outputFrames = 0;

    // soxr stays null only for equal rates, because the constructor returns before creating it.
    bool passThrough() const { return soxr == nullptr; }

    // The honest length of the output once the input has ended.
    int64_t expectedOutput() const
    {
        // For example, 1000 input frames going from 48000 to 44100 give 1000 × 44100 / 48000 =
        // 918.75, which rounds to 919 output frames.
        return static_cast<int64_t>(std::llround(static_cast<double>(inputFrames) * outputRate / inputRate));
    }

    // With no block, nothing remains, and that is what makes convert fetch the next block.
    int64_t remainingInBlock() const { return block ? block->frameLength() - blockOffset : 0; }

    void interleave(float* output, int64_t frames)
    {
        // Only the first `channels` planes are read, so any extra channels in the block are
        // ignored.
        for (int64_t i = 0; i < frames; ++i)
            for (int c = 0; c < channels; ++c)
                output[i * channels + c] = block->channel(c)[blockOffset + i];
    }
};

SampleRateConverter::SampleRateConverter(double inputRate, double outputRate, int channels)
    : impl_(std::make_unique<Impl>())
{
    // The comparisons are negated so that a NaN rate also fails.
    if (!(inputRate > 0) || !(outputRate > 0) || !std::isfinite(inputRate) || !std::isfinite(outputRate) ||
        channels < 1)
        throw SampleRateConverterError("bad sample-rate converter format");
    impl_->inputRate = inputRate;
    impl_->outputRate = outputRate;
    impl_->channels = channels;
    impl_->planes.resize(static_cast<size_t>(channels));
    if (inputRate == outputRate)
        return;
    soxr_error_t error = nullptr;
    // The input is split float32 (one pointer per channel, matching `planes`) and the output is
    // interleaved float32, matching the caller's buffer.
    const soxr_io_spec_t io = soxr_io_spec(SOXR_FLOAT32_S, SOXR_FLOAT32_I);
    const soxr_quality_spec_t quality = soxr_quality_spec(SOXR_VHQ, 0);
    impl_->soxr = soxr_create(inputRate, outputRate, static_cast<unsigned>(channels), &error, &io, &quality, nullptr);
    if (error || !impl_->soxr)
        throw SampleRateConverterError(std::string("cannot create the resampler: ") + (error ? error : "unknown"));
}

SampleRateConverter::~SampleRateConverter()
{
    if (impl_ && impl_->soxr)
        soxr_delete(impl_->soxr);
}

double SampleRateConverter::inputRate() const noexcept { return impl_->inputRate; }
double SampleRateConverter::outputRate() const noexcept { return impl_->outputRate; }
int SampleRateConverter::channels() const noexcept { return impl_->channels; }
const char* SampleRateConverter::errorText() const noexcept { return impl_->error.c_str(); }

SampleRateConverter::OutputStatus SampleRateConverter::convert(float* output, int64_t capacityFrames,
                                                               int64_t& framesWritten, const InputBlock& input)
{
    Impl& s = *impl_;
    framesWritten = 0;
    if (!s.error.empty())
        return OutputStatus::error;
    if (s.finished)
        return OutputStatus::endOfStream;

    const int channels = s.channels;
    while (framesWritten < capacityFrames) {
        const int64_t room = capacityFrames - framesWritten;
        float* out = output + framesWritten * channels;

        // For example, room for 1024 frames converting 44100 to 48000 asks for ceil(1024 × 44100 /
        // 48000) = 941 frames. The request is never below 1.
        if (s.remainingInBlock() == 0 && !s.inputEnded) {
            s.block = nullptr;
            s.blockOffset = 0;
            // Ask for about what fills the room, at the input's rate.
            const int64_t wanted = std::max<int64_t>(
                1, static_cast<int64_t>(std::ceil(static_cast<double>(room) * s.inputRate / s.outputRate)));
            const PCMBuffer* block = nullptr;
            const InputStatus status = input(wanted, block);
            // An empty block is no data yet, not a reason to ask again at once.
            const bool empty = status == InputStatus::haveData && block && block->frameLength() <= 0;
            // Frames already written are reported as haveData so the caller keeps them;
            // inputRanDry means this call produced nothing.
            if (status == InputStatus::noDataNow || empty)
                return framesWritten > 0 ? OutputStatus::haveData : OutputStatus::inputRanDry;
            // A haveData answer with a null block is taken as the end of the input.
            if (status == InputStatus::endOfStream || !block) {
                s.inputEnded = true;
            } else {
                if (block->channels() < channels) {
                    s.error = "input block with too few channels";
                    return OutputStatus::error;
                }
                s.block = block;
                s.inputFrames += block->frameLength();
                // Looping again uses the new block; empty blocks were turned away above, so it has
                // frames left.
                continue;
            }
        }

        if (s.passThrough()) {
            const int64_t n = std::min(room, s.remainingInBlock());
            if (n > 0) {
                s.interleave(out, n);
                s.blockOffset += n;
                framesWritten += n;
                s.outputFrames += n;
                continue;
            }
            // Only the end of the input gets here.
            s.finished = true;
            return OutputStatus::endOfStream;
        }

        size_t consumed = 0;
        size_t produced = 0;
        soxr_error_t error = nullptr;
        if (!s.inputEnded) {
            for (int c = 0; c < channels; ++c)
                s.planes[static_cast<size_t>(c)] = s.block->channel(c) + s.blockOffset;
            // soxr may consume input without producing output while its filter fills; the offset
            // advances by what it consumed.
            error = soxr_process(s.soxr, s.planes.data(), static_cast<size_t>(s.remainingInBlock()), &consumed, out,
                                 static_cast<size_t>(room), &produced);
        } else {
            // Draining what the filter holds after the last input.
            const int64_t left = s.expectedOutput() - s.outputFrames;
            // Draining stops at the expected length, so filter tail beyond it is never written.
            if (left > 0)
                error = soxr_process(s.soxr, nullptr, 0, nullptr, out, static_cast<size_t>(std::min(room, left)),
                                     &produced);
        }
        if (error) {
            s.error = error;
            return OutputStatus::error;
        }
        // With input pending and no progress on either side, looping again would never end.
        if (!s.inputEnded && consumed == 0 && produced == 0) {
            s.error = "the resampler takes no input";
            return OutputStatus::error;
        }
        s.blockOffset += static_cast<int64_t>(consumed);
        framesWritten += static_cast<int64_t>(produced);
        s.outputFrames += static_cast<int64_t>(produced);

        if (s.inputEnded && produced == 0) {
            // The filter is empty: the output ends at exactly the length the
            // input's duration gives (silence makes up a short fall, which
            // soxr does not leave in practice).
            const int64_t missing = std::min(s.expectedOutput() - s.outputFrames, capacityFrames - framesWritten);
            if (missing > 0) {
                std::fill_n(output + framesWritten * channels, missing * channels, 0.0f);
                framesWritten += missing;
                s.outputFrames += missing;
            }
            // If the buffer filled before the padding was complete, finished stays false and the
            // next call pads the rest.
            if (s.outputFrames >= s.expectedOutput()) {
                s.finished = true;
                return OutputStatus::endOfStream;
            }
        }
    }
    // Reached only when the output buffer is full.
    return OutputStatus::haveData;
}

} // namespace tavrel
