#pragma once

#include "base/Clock.h"
#include "base/Event.h"

#include <condition_variable>
#include <mutex>
#include <set>

namespace Brackenvow
{

/// A clock that moves only when told to, for tests and for tools that need not wait for real.
class SteppedClock final : public Clock
{
public:
    explicit SteppedClock(DateTime start = DateTime::FromUtc(2025, 3, 5, 12)) : _start(start) {}

    TimeSpan Elapsed() const override;
    DateTime UtcNow() const override { return _start + Elapsed(); }
    bool SleepUntil(TimeSpan deadline, const CancellationToken& token) override;

    /// Moves time on and wakes the sleepers that are due. It does not wait for them to run.
    void Advance(TimeSpan step);

    /// How long each thread that sleeps on this clock still has to go, shortest first. A test waits for a sleeper to
    /// show up here before it steps past its deadline.
    std::vector<TimeSpan> PendingSleeps() const;

    /// Raised after every step, on the stepping thread.
    Event<> OnAdvanced;

private:
    const DateTime _start;
    mutable std::mutex _mutex;
    std::condition_variable _changed;
    TimeSpan _elapsed{};
    std::multiset<TimeSpan> _deadlines;
};

} // namespace Brackenvow
