#pragma once

#include "TavrelCore/AudioConversion.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>
#include <vector>

// The stages a conversion runs each block through after reading and
// resampling it, and the queues between them when they run on threads of
// their own.
namespace tavrel {

class ExclusiveFile;
class MP3EncodingSession;
class SpeechNoiseReducer;
class VoiceEnhancer;

// Blocks waiting between two stages (about 3 s of audio, 1 MiB of stereo):
// enough to ride out a stage being descheduled on a busy machine, while memory
// stays independent of the file's length.
constexpr size_t queuedBlocks = 16;

// The first failure of any stage of one conversion; later ones are dropped.
class FirstFailure {
public:
    void record(std::exception_ptr error);
    std::exception_ptr get();

private:
    std::mutex mutex_;
    std::exception_ptr error_;
};

// Blocks of interleaved samples between two stages, in file order, at most
// queuedBlocks of them. Any thread may push and pop.
class BlockQueue {
public:
    // Waits while the queue is full. False when the queue was aborted: the
    // block is dropped.
    bool push(std::vector<float>&& block);

    // None once closed and empty, or at once when aborted.
    std::optional<std::vector<float>> pop();

    // No more blocks come: pop hands out those queued, then none.
    void close();

    // Drops the queued blocks and wakes every waiting push and pop.
    void abort();

    bool aborted();

private:
    std::mutex mutex_;
    std::condition_variable notEmpty_;
    std::condition_variable notFull_;
    std::deque<std::vector<float>> blocks_;
    bool closed_ = false;
    bool aborted_ = false;
};

// What happens to each converted block after the caller's thread has read,
// repaired and resampled it: noise reduction, then voice enhancement, then
// encoding and appending to the partial file. Overlapped, the processors run
// on one worker thread and the encoder with the file on another; the blocks
// keep their order, so the file is the same as when everything runs inline.
class BlockStages {
public:
    BlockStages(SpeechNoiseReducer* reducer, VoiceEnhancer* enhancer, MP3EncodingSession& encoder, ExclusiveFile& file,
                AudioConversion::StageSchedule schedule);

    ~BlockStages() { stop(); }

    BlockStages(const BlockStages&) = delete;
    BlockStages& operator=(const BlockStages&) = delete;

    // Hands on the next block. Throws the first failure of any stage.
    void submit(std::vector<float> samples);

    // Drains the noise reducer and waits until every block is in the file.
    // Throws the first failure of any stage.
    void finish();

    // After a failure on the caller's side: records it unless a stage failed
    // first, stops every stage and throws whichever failure came first.
    [[noreturn]] void fail(std::exception_ptr error);

private:
    std::vector<float> enhance(std::vector<float> samples);
    std::vector<float> process(std::vector<float> samples);
    void encode(const std::vector<float>& samples);
    void runProcessing(std::stop_token stop);
    void runEncoding(std::stop_token stop);
    void abortQueues();
    void stop();
    void rethrowFailure();

    SpeechNoiseReducer* reducer_;
    VoiceEnhancer* enhancer_;
    MP3EncodingSession& encoder_;
    ExclusiveFile& file_;
    const bool overlapped_;
    FirstFailure failure_;
    BlockQueue processQueue_;
    BlockQueue encodeQueue_;
    std::jthread processing_;
    std::jthread encoding_;
};

} // namespace tavrel
