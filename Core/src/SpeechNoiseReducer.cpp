#include "TavrelCore/SpeechNoiseReducer.h"

#include "TavrelCore/AudioConversion.h"

#include <rnnoise.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

namespace tavrel {

namespace {

constexpr int block = SpeechNoiseReducer::blockFrames;
// RNNoise works in the 16-bit sample range.
constexpr float inputScale = 32768.0f;
constexpr float outputLimit = 0.98f;
// The model's output lags its input by one block, measured by
// cross-correlating speech in and out; dropping that much realigns them.
constexpr int64_t modelDelayFrames = block;

[[noreturn]] void programmingError(const char* what)
{
    std::fprintf(stderr, "SpeechNoiseReducer: %s\n", what);
    std::abort();
}

float toLibraryRange(float x)
{
    // Written so that not-a-number takes the else branch.
    return x >= -1.0f ? std::min(x, 1.0f) * inputScale : -inputScale;
}

float fromLibraryRange(float y)
{
    const float v = y * (1.0f / inputScale);
    if (!std::isfinite(v))
        return 0.0f;
    return std::clamp(v, -outputLimit, outputLimit);
}

// Runs one job at a time on its own thread; used for the second channel.
class Worker {
public:
    Worker() : thread_([this] { loop(); }) { }
    ~Worker()
    {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    template <class Job>
    void start(Job& job)
    {
        std::lock_guard lock(mutex_);
        job_ = [&job] { job(); };
        error_ = nullptr;
        busy_ = true;
        wake_.notify_all();
    }

    // Waits for the job; rethrows what it threw.
    void wait()
    {
        std::unique_lock lock(mutex_);
        done_.wait(lock, [this] { return !busy_; });
        if (error_)
            std::rethrow_exception(std::exchange(error_, nullptr));
    }

private:
    void loop()
    {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stopping_ || busy_; });
            if (stopping_)
                return;
            lock.unlock();
            std::exception_ptr error;
            try {
                job_();
            } catch (...) {
                error = std::current_exception();
            }
            lock.lock();
            error_ = error;
            busy_ = false;
            done_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::function<void()> job_;
    std::exception_ptr error_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace

struct SpeechNoiseReducer::Impl {
    int channels = 0;
    std::vector<DenoiseState*> states;
    // Interleaved samples received but not yet denoised: less than one block.
    std::vector<float> pending;
    int64_t totalFrames = 0;
    int64_t emittedFrames = 0;
    int64_t skipFrames = modelDelayFrames;
    bool finished = false;
    bool failed = false;
    // Per channel: the blocks of one call, in the library's range, denoised
    // in place.
    std::array<std::vector<float>, 2> planar;
    std::unique_ptr<Worker> worker;

    ~Impl()
    {
        // The worker touches the states; stop it first.
        worker.reset();
        for (DenoiseState* state : states)
            rnnoise_destroy(state);
    }

    void denoiseChannel(int channel, size_t blocks)
    {
        float* data = planar[channel].data();
        for (size_t b = 0; b < blocks; ++b)
            rnnoise_process_frame(states[channel], data + b * block, data + b * block);
    }

    // Denoises `blocks` whole blocks of interleaved samples and appends the
    // frames that are due to `output`.
    void denoise(const float* interleaved, size_t blocks, std::vector<float>& output)
    {
        if (blocks == 0)
            return;
        const size_t frames = blocks * block;
        for (int c = 0; c < channels; ++c) {
            std::vector<float>& samples = planar[c];
            samples.resize(frames);
            for (size_t i = 0; i < frames; ++i)
                samples[i] = toLibraryRange(interleaved[i * channels + c]);
        }
        runChannels(blocks);

        for (size_t b = 0; b < blocks; ++b) {
            if (skipFrames > 0) {
                skipFrames -= block;
                continue;
            }
            const int64_t n = std::min<int64_t>(totalFrames - emittedFrames, block);
            emittedFrames += n;
            const size_t start = output.size();
            output.resize(start + static_cast<size_t>(n) * channels);
            for (int64_t i = 0; i < n; ++i)
                for (int c = 0; c < channels; ++c)
                    output[start + i * channels + c] = fromLibraryRange(planar[c][b * block + i]);
        }
    }

    void runChannels(size_t blocks)
    {
        try {
            if (channels == 2 && worker) {
                auto second = [this, blocks] { denoiseChannel(1, blocks); };
                worker->start(second);
                std::exception_ptr firstError;
                try {
                    denoiseChannel(0, blocks);
                } catch (...) {
                    firstError = std::current_exception();
                }
                // The worker uses this object's buffers: wait before leaving.
                worker->wait();
                if (firstError)
                    std::rethrow_exception(firstError);
            } else {
                for (int c = 0; c < channels; ++c)
                    denoiseChannel(c, blocks);
            }
        } catch (const RNNoiseTrap&) {
            failed = true;
            throw ConversionError(ConversionError::encoderFailed);
        }
    }
};

SpeechNoiseReducer::SpeechNoiseReducer(int channels) : impl_(std::make_unique<Impl>())
{
    if (channels != 1 && channels != 2)
        throw ConversionError(ConversionError::unsupportedChannels);
    // 0: the library could not even be instantiated.
    const int frameSize = rnnoise_get_frame_size();
    if (frameSize == 0)
        throw ConversionError(ConversionError::encoderFailed);
    if (frameSize != block)
        throw ConversionError(ConversionError::unsupportedChannels);
    impl_->channels = channels;
    for (int c = 0; c < channels; ++c) {
        DenoiseState* state = rnnoise_create(nullptr);
        if (state == nullptr)
            throw ConversionError(ConversionError::encoderFailed); // Impl's destructor frees the others
        impl_->states.push_back(state);
    }
    if (channels == 2) {
        try {
            impl_->worker = std::make_unique<Worker>();
        } catch (const std::system_error&) {
            // No second thread: both channels run here, with the same result.
        }
    }
}

SpeechNoiseReducer::~SpeechNoiseReducer() = default;

std::vector<float> SpeechNoiseReducer::process(std::span<const float> samples)
{
    Impl& s = *impl_;
    if (s.finished)
        programmingError("process after finish");
    if (samples.size() % s.channels != 0)
        programmingError("a partial frame");
    if (s.failed)
        throw ConversionError(ConversionError::encoderFailed);

    const size_t blockSamples = static_cast<size_t>(block) * s.channels;
    s.totalFrames += static_cast<int64_t>(samples.size() / s.channels);
    std::vector<float> output;

    // Complete the pending block first, then take whole blocks straight from
    // `samples`; only the remainder is copied into `pending`.
    if (!s.pending.empty()) {
        const size_t take = std::min(blockSamples - s.pending.size(), samples.size());
        s.pending.insert(s.pending.end(), samples.begin(), samples.begin() + take);
        samples = samples.subspan(take);
        if (s.pending.size() < blockSamples)
            return output;
        s.denoise(s.pending.data(), 1, output);
        s.pending.clear();
    }
    const size_t blocks = samples.size() / blockSamples;
    output.reserve(output.size() + blocks * blockSamples);
    s.denoise(samples.data(), blocks, output);
    s.pending.assign(samples.begin() + blocks * blockSamples, samples.end());
    return output;
}

std::vector<float> SpeechNoiseReducer::finish()
{
    Impl& s = *impl_;
    if (s.finished)
        return {};
    s.finished = true;
    if (s.failed)
        throw ConversionError(ConversionError::encoderFailed);

    // Enough blocks to get past the delay and out to the last input frame:
    // the padded pending block, then silence.
    const size_t blockSamples = static_cast<size_t>(block) * s.channels;
    const int64_t missing = s.totalFrames - s.emittedFrames;
    const int64_t blocks = missing <= 0 ? 0 : s.skipFrames / block + (missing + block - 1) / block;
    std::vector<float> tail(static_cast<size_t>(blocks) * blockSamples, 0.0f);
    std::copy(s.pending.begin(), s.pending.end(), tail.begin());
    s.pending.clear();

    std::vector<float> output;
    output.reserve(static_cast<size_t>(missing > 0 ? missing : 0) * s.channels);
    s.denoise(tail.data(), static_cast<size_t>(blocks), output);
    return output;
}

} // namespace tavrel
