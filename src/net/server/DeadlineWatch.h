#pragma once

#include "base/BackgroundThread.h"
#include "base/Clock.h"

#include <mutex>
#include <optional>

namespace Brackenvow::Net
{

/// Rings once, on a thread of its own, when a clock's `Elapsed` reaches the deadline last set, so that timers may
/// follow a clock that a test steps. Any thread may set it; it stops ringing when it is destroyed.
class DeadlineWatch
{
public:
    DeadlineWatch(Clock& clock, std::function<void()> ring);

    void Set(TimeSpan deadline);

private:
    void Watch(const CancellationToken& ending);

    Clock& _clock;
    const std::function<void()> _ring;
    std::mutex _mutex;
    std::optional<TimeSpan> _deadline;
    CancellationSource _unchanged;
    /// Last, since it uses what is above.
    BackgroundThread _thread;
};

} // namespace Brackenvow::Net
