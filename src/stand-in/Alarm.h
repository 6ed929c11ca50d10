#pragma once

#include "base/BackgroundThread.h"
#include "base/Clock.h"

#include <mutex>
#include <optional>

namespace Brackenvow::StandIn
{

/// Rings once, on a thread of its own, when a clock reaches the time last set. Any thread may set it.
class Alarm
{
public:
    Alarm(Clock& clock, std::function<void()> ring);

    /// None switches it off. It may ring a little early, but never late.
    void Set(std::optional<DateTime> time);

private:
    void Watch(const CancellationToken& ending);

    Clock& _clock;
    const std::function<void()> _ring;
    std::mutex _mutex;
    std::optional<DateTime> _time;
    CancellationSource _unchanged;
    BackgroundThread _thread;
};

} // namespace Brackenvow::StandIn
