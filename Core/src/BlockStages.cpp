/*
 * Runs each block through noise reduction, enhancement, encoding and the file append, either
 * inline on the caller's thread or overlapped on two jthreads joined by bounded BlockQueues. In
 * overlapped mode, submit feeds the first queue and finish closes it, and each worker closes the
 * next queue once its input ends. Any stage that throws records the error in FirstFailure and
 * aborts both queues, which wakes every waiting push and pop. The caller then sees the first
 * failure on its next submit or finish. The calls go submit repeatedly, then finish once, or fail
 * after a caller-side error.
 */
#include "BlockStages.h"

#include "TavrelCore/ExclusiveFile.h"
#include "TavrelCore/MP3EncodingSession.h"
#include "TavrelCore/SpeechNoiseReducer.h"
#include "TavrelCore/VoiceEnhancer.h"

namespace tavrel {

void FirstFailure::record(std::exception_ptr error)
{
    std::lock_guard lock(mutex_);
    // Only the first error is kept; later ones are dropped.
    if (!error_)
        error_ = std::move(error);
}

std::exception_ptr FirstFailure::get()
{
    std::lock_guard lock(mutex_);
    return error_;
}

bool BlockQueue::push(std::vector<float>&& block)
{
    std::unique_lock lock(mutex_);
    notFull_.wait(lock, [&] { return aborted_ || blocks_.size() < queuedBlocks; });
    if (aborted_)
        return false;
    blocks_.push_back(std::move(block));
    notEmpty_.notify_one();
    return true;
}

std::optional<std::vector<float>> BlockQueue::pop()
{
    std::unique_lock lock(mutex_);
    notEmpty_.wait(lock, [&] { return aborted_ || closed_ || !blocks_.empty(); });
    // After an abort the queue is empty, so queued blocks are never handed out once a stage has
    // failed.
    if (aborted_ || blocks_.empty())
        return std::nullopt;
    std::vector<float> block = std::move(blocks_.front());
    blocks_.pop_front();
    // Freeing a slot wakes one pusher blocked on a full queue.
    notFull_.notify_one();
    return block;
}

void BlockQueue::close()
{
    std::lock_guard lock(mutex_);
    closed_ = true;
    notEmpty_.notify_all();
}

void BlockQueue::abort()
{
    std::lock_guard lock(mutex_);
    aborted_ = true;
    blocks_.clear();
    notEmpty_.notify_all();
    notFull_.notify_all();
}

bool BlockQueue::aborted()
{
    std::lock_guard lock(mutex_);
    return aborted_;
}

BlockStages::BlockStages(SpeechNoiseReducer* reducer, VoiceEnhancer* enhancer, MP3EncodingSession& encoder,
                         ExclusiveFile& file, AudioConversion::StageSchedule schedule)
    : reducer_(reducer), enhancer_(enhancer), encoder_(encoder), file_(file),
      overlapped_(schedule == AudioConversion::StageSchedule::overlapped)
{
    if (!overlapped_)
        return;
    // Should the second thread fail to start, the first one is stopped
    // and joined as this constructor unwinds: its stop callback aborts
    // the queue it waits on.
    encoding_ = std::jthread([this](std::stop_token stop) { runEncoding(stop); });
    // With no processor there is no processing thread, and submit pushes straight to encodeQueue_.
    if (reducer_ || enhancer_)
        processing_ = std::jthread([this](std::stop_token stop) { runProcessing(stop); });
}

void BlockStages::submit(std::vector<float> samples)
{
    if (!overlapped_) {
        encode(process(std::move(samples)));
        return;
    }
    BlockQueue& next = processing_.joinable() ? processQueue_ : encodeQueue_;
    // push fails only after an abort by a failing stage. The check after a successful push
    // surfaces a failure at the caller's next block.
    if (!next.push(std::move(samples)) || failure_.get())
        rethrowFailure();
}

void BlockStages::finish()
{
    if (!overlapped_) {
        // Inline, the reducer's held-back tail still passes through the enhancer and encoder.
        if (reducer_)
            encode(enhance(reducer_->finish()));
        return;
    }
    // Closing the first queue starts the drain; the processing thread closes encodeQueue_ itself
    // once it has flushed the reducer.
    if (processing_.joinable())
        processQueue_.close();
    else
        encodeQueue_.close();
    if (processing_.joinable())
        processing_.join();
    if (encoding_.joinable())
        encoding_.join();
    rethrowFailure();
}

void BlockStages::fail(std::exception_ptr error)
{
    failure_.record(std::move(error));
    // Joining the workers settles which failure came first before it is rethrown.
    stop();
    std::rethrow_exception(failure_.get());
}

std::vector<float> BlockStages::enhance(std::vector<float> samples)
{
    return enhancer_ ? enhancer_->process(std::move(samples)) : samples;
}

std::vector<float> BlockStages::process(std::vector<float> samples)
{
    if (reducer_)
        samples = reducer_->process(samples);
    return enhance(std::move(samples));
}

void BlockStages::encode(const std::vector<float>& samples)
{
    const std::vector<uint8_t> bytes = encoder_.encode(samples);
    file_.append(bytes);
}

void BlockStages::runProcessing(std::stop_token stop)
{
    // A stop request from the jthread destructor aborts the queues, waking this thread if it is
    // blocked in push or pop.
    const std::stop_callback abort(stop, [this] { abortQueues(); });
    try {
        while (auto block = processQueue_.pop())
            if (!encodeQueue_.push(process(std::move(*block))))
                return;
        // pop also returns none on abort, and the reducer tail must be flushed only after a clean
        // close.
        if (processQueue_.aborted())
            return;
        if (reducer_ && !encodeQueue_.push(enhance(reducer_->finish())))
            return;
        encodeQueue_.close();
    } catch (...) {
        failure_.record(std::current_exception());
        // Aborting wakes both the caller blocked in submit and the encoding thread.
        abortQueues();
    }
}

void BlockStages::runEncoding(std::stop_token stop)
{
    const std::stop_callback abort(stop, [this] { abortQueues(); });
    try {
        while (auto block = encodeQueue_.pop())
            encode(*block);
    } catch (...) {
        failure_.record(std::current_exception());
        abortQueues();
    }
}

void BlockStages::abortQueues()
{
    processQueue_.abort();
    encodeQueue_.abort();
}

// Shared by the destructor and fail; safe to call again, as joined threads are no longer joinable.
void BlockStages::stop()
{
    abortQueues();
    if (processing_.joinable())
        processing_.join();
    if (encoding_.joinable())
        encoding_.join();
}

void BlockStages::rethrowFailure()
{
    if (auto error = failure_.get())
        std::rethrow_exception(error);
}

} // namespace tavrel
