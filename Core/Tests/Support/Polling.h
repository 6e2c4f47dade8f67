#pragma once

#include <chrono>
#include <thread>

namespace tavrel::fixtures {

// Whether `condition` holds within `timeout`, asked every few milliseconds:
// for a state that another thread or process reaches, never to wait a fixed
// time. The timeout only ends a test whose state never comes.
template <typename Condition>
bool eventually(Condition&& condition, std::chrono::milliseconds timeout = std::chrono::seconds(30))
{
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

} // namespace tavrel::fixtures
