#pragma once

#include <chrono>
#include <thread>

namespace x11_harness {

/// Long enough for a loaded machine running several cases side by side;
/// a case that passes never waits this long.
constexpr std::chrono::milliseconds kPatience {15000};

/// Polls `done` until it holds or `timeout` has passed; true if it held.
template <class Check>
bool WaitUntil(Check done, std::chrono::milliseconds timeout = kPatience)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        if (done())
            return true;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

}  // namespace x11_harness
