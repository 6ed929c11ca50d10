/*
 * Sleepers wait on a condition variable until `Advance` moves the time to their deadline or their
 * token is cancelled. One mutex guards the time and the set of deadlines.
 */
#include "base/SteppedClock.h"

namespace Brackenvow
{

TimeSpan SteppedClock::Elapsed() const
{
    const std::lock_guard lock(_mutex);
    return _elapsed;
}

bool SteppedClock::SleepUntil(TimeSpan deadline, const CancellationToken& token)
{
    const Subscription wake = token.OnCancel([this] {
        // The lock keeps a cancellation from falling between the sleeper's check and its wait,
        // where the notification would be lost.
        const std::lock_guard lock(_mutex);
        _changed.notify_all();
    });

    std::unique_lock lock(_mutex);
    const auto entry = _deadlines.insert(deadline);
    _changed.wait(lock, [&] { return _elapsed >= deadline || token.IsCancellationRequested(); });
    _deadlines.erase(entry);
    return !token.IsCancellationRequested();
}

void SteppedClock::Advance(TimeSpan step)
{
    {
        const std::lock_guard lock(_mutex);
        _elapsed += std::max(step, TimeSpan::zero());
        if (!_deadlines.empty() && *_deadlines.begin() <= _elapsed)
            _changed.notify_all();
    }
    // Raised after the lock is released, so listeners can read this clock.
    OnAdvanced.Raise();
}

std::vector<TimeSpan> SteppedClock::PendingSleeps() const
{
    const std::lock_guard lock(_mutex);
    std::vector<TimeSpan> remaining;
    // Skips deadlines already reached: at 5, deadlines 5 and 8 give just 3.
    for (auto deadline = _deadlines.upper_bound(_elapsed); deadline != _deadlines.end(); ++deadline)
        remaining.push_back(*deadline - _elapsed);
    return remaining;
}

} // namespace Brackenvow
