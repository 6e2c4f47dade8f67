#include "TavrelCore/ConversionControl.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace tavrel;
using namespace std::chrono;

TEST(ConversionControl, PassesWhenNotPausedAndStopsWhileCancelled)
{
    ConversionControl control;
    std::stop_source source;
    EXPECT_NO_THROW(control.checkpoint(source.get_token()));
    source.request_stop();
    EXPECT_THROW(control.checkpoint(source.get_token()), CancellationError);
}

TEST(ConversionControl, PausedCheckpointWaitsForResume)
{
    ConversionControl control;
    control.pause();
    control.resume();
    control.resume();
    EXPECT_NO_THROW(control.checkpoint({}));

    control.pause();
    auto start = steady_clock::now();
    std::thread resumer([&] {
        std::this_thread::sleep_for(milliseconds(50));
        control.resume();
    });
    control.checkpoint({});
    resumer.join();
    EXPECT_GE(steady_clock::now() - start, milliseconds(50));
}

TEST(ConversionControl, CancelEndsAPausedWaitWithoutResume)
{
    ConversionControl control;
    control.pause();
    std::stop_source source;
    std::thread canceller([&] {
        std::this_thread::sleep_for(milliseconds(30));
        source.request_stop();
    });
    EXPECT_THROW(control.checkpoint(source.get_token()), CancellationError);
    canceller.join();
}
