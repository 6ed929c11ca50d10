#pragma once

#include <chrono>
#include <thread>

namespace Brackenvow::Testing
{

/// Polls until another thread or process has made `condition` true. The limit only turns a hang into a failure.
[[nodiscard]] bool Eventually(auto condition, std::chrono::seconds limit = std::chrono::seconds(60))
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

} // namespace Brackenvow::Testing
