/*
 * Indexes a stream's packets without storing them: add counts them, tracks whether their starts
 * stay evenly spaced, and saves the walk state of every spacing-th packet as a mark. Lookups
 * compute starts directly for even streams, or move one cursor from the nearest mark (or from
 * where it stands) by stepping the walk. StoredPackets is a walk over offsets and sizes held in
 * memory, keeping starts only once they stop being even. walkWith must come first, since add uses
 * its spacing and lookups use its walk.
 */
#include "Platform/Reader/PacketIndex.h"

#include "Platform/AudioFileReader.h"

#include <algorithm>

namespace tavrel::reader {

void PacketIndex::walkWith(std::unique_ptr<PacketWalk> walk, std::string name)
{
    walk_ = std::move(walk);
    spacing_ = walk_->spacing();
    name_ = std::move(name);
}

void PacketIndex::add(const WalkState& state)
{
    // The second packet fixes the step; any later start off first_ + count_ * step_ stops the
    // computed starts for good.
    if (count_ == 0)
        first_ = state.start;
    else if (count_ == 1)
        step_ = state.start - first_;
    else if (even_ && state.start != first_ + count_ * step_)
        even_ = false;
    // Marks land on packets 0, spacing, 2·spacing…, so marks_[k / spacing_] is at or before packet
    // k.
    if (count_ == nextMark_) {
        marks_.push_back(state);
        nextMark_ += spacing_;
    }
    ++count_;
    end_ = state.start + state.frames;
    most_ = std::max(most_, state.frames);
}

int64_t PacketIndex::start(int64_t k) { return even_ ? (first_ + k * step_) * ratio_ : seek(k).start * ratio_; }

Packet PacketIndex::at(int64_t k)
{
    const WalkState& state = seek(k);
    // Frames are scaled, then capped at 1 << 20 so the int32 field cannot overflow.
    return Packet{state.offset, state.start * ratio_, state.size,
                  static_cast<int32_t>(std::min<int64_t>(int64_t(state.frames) * ratio_, 1 << 20))};
}

int64_t PacketIndex::countStartingBy(int64_t frame)
{
    if (empty() || frame < first_ * ratio_)
        return 0;
    if (even_) {
        const int64_t step = step_ * ratio_;
        // With first 0 and step 1024, frame 2048 gives 2048 / 1024 + 1 = 3 packets (starts 0,
        // 1024, 2048); a step of 0 means one packet, so all are counted.
        return step > 0 ? std::min(count_, (frame - first_ * ratio_) / step + 1) : count_;
    }
    // From the last remembered packet that starts by then, or from the
    // cursor where it is nearer.
    const auto after = std::upper_bound(marks_.begin(), marks_.end(), frame,
                                        [&](int64_t f, const WalkState& m) { return f < m.start * ratio_; });
    // Never before begin: frame is at least packet 0's start, and marks_[0] is packet 0.
    const WalkState& mark = *(after - 1);
    // The cursor is reused only when it lies between the mark and frame.
    if (cursor_.index < mark.index || cursor_.start * ratio_ > frame)
        cursor_ = mark;
    while (cursor_.index + 1 < count_) {
        WalkState next = cursor_;
        step(next);
        if (next.start * ratio_ > frame)
            break;
        cursor_ = next;
    }
    return cursor_.index + 1;
}

const WalkState& PacketIndex::seek(int64_t k)
{
    // A walk that can jump skips the marks altogether.
    if (cursor_.index == k || walk_->jump(cursor_, k))
        return cursor_;
    const WalkState& mark = marks_[static_cast<size_t>(k / spacing_)];
    // Stepping goes only forward, so a cursor past k or behind the mark restarts from the mark.
    if (cursor_.index > k || cursor_.index < mark.index)
        cursor_ = mark;
    while (cursor_.index < k)
        step(cursor_);
    return cursor_;
}

void PacketIndex::step(WalkState& state)
{
    // The walk went this way when the file was opened.
    if (walk_->next(state) != Step::packet)
        throw AudioReaderError("the file changed while it was read: " + name_);
}

void StoredPackets::add(int64_t offset, int32_t size, int64_t start, int32_t frames)
{
    const size_t n = offsets_.size();
    if (n == 0) {
        first_ = start;
    } else if (n == 1 && starts_.empty()) {
        step_ = start - first_;
    } else if (starts_.empty() && start != first_ + static_cast<int64_t>(n) * step_) {
        starts_.reserve(offsets_.capacity());
        for (size_t i = 0; i < n; ++i)
            starts_.push_back(first_ + static_cast<int64_t>(i) * step_);
    }
    if (!starts_.empty())
        starts_.push_back(start);
    offsets_.push_back(offset);
    sizes_.push_back(size);
    lastFrames_ = frames;
}

void StoredPackets::reserve(size_t count)
{
    offsets_.reserve(count);
    sizes_.reserve(count);
}

bool StoredPackets::jump(WalkState& state, int64_t k)
{
    const int64_t count = static_cast<int64_t>(offsets_.size());
    if (k < 0 || k >= count)
        return false;
    state.index = k;
    state.offset = offsets_[static_cast<size_t>(k)];
    state.size = sizes_[static_cast<size_t>(k)];
    state.start = start(k);
    // The last packet has no successor to measure against, so it reports the frames passed to add.
    state.frames =
        k + 1 < count ? static_cast<int32_t>(std::min<int64_t>(start(k + 1) - state.start, 1 << 20)) : lastFrames_;
    return true;
}

} // namespace tavrel::reader
