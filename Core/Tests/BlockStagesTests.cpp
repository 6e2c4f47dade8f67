#include "BlockStages.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <optional>
#include <vector>

using namespace tavrel;

namespace {

std::vector<float> block(int index) { return {static_cast<float>(index)}; }

} // namespace

// A producer far ahead of its consumer waits for room, the blocks arrive in
// the order pushed, and a closed queue hands out what it still holds before
// it ends.
TEST(BlockQueue, KeepsOrderUnderBackPressureAndDrainsAfterClose)
{
    constexpr int count = static_cast<int>(queuedBlocks) * 4;
    BlockQueue queue;
    auto producer = std::async(std::launch::async, [&] {
        for (int i = 0; i < count; ++i)
            if (!queue.push(block(i)))
                return false;
        queue.close();
        return true;
    });
    std::vector<float> received;
    while (auto next = queue.pop())
        received.insert(received.end(), next->begin(), next->end());
    EXPECT_TRUE(producer.get());
    ASSERT_EQ(received.size(), static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        EXPECT_EQ(received[static_cast<size_t>(i)], static_cast<float>(i));
    EXPECT_EQ(queue.pop(), std::nullopt);
}

// An abort wakes a producer waiting on a full queue and a consumer waiting
// on an empty one, drops what was queued and refuses what comes after.
TEST(BlockQueue, AbortReleasesWaitersAndDropsBlocks)
{
    BlockQueue full;
    for (size_t i = 0; i < queuedBlocks; ++i)
        ASSERT_TRUE(full.push(block(static_cast<int>(i))));
    auto producer = std::async(std::launch::async, [&] { return full.push(block(-1)); });
    BlockQueue empty;
    auto consumer = std::async(std::launch::async, [&] { return empty.pop(); });

    // Both are still waiting a moment later, so the abort finds them waiting.
    EXPECT_EQ(producer.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    EXPECT_EQ(consumer.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);

    full.abort();
    empty.abort();
    EXPECT_FALSE(producer.get());
    EXPECT_EQ(consumer.get(), std::nullopt);
    EXPECT_TRUE(full.aborted());
    EXPECT_EQ(full.pop(), std::nullopt);
    EXPECT_FALSE(full.push(block(0)));
}
