/*
 * Sleeps on a background thread until the set time, then clears it and calls back; a changed time
 * replaces the token that the sleep watches.
 */
#include "stand-in/Alarm.h"

namespace Brackenvow::StandIn
{

Alarm::Alarm(Clock& clock, std::function<void()> ring)
    : _clock(clock), _ring(std::move(ring)), _thread([this](const CancellationToken& ending) { Watch(ending); })
{}

void Alarm::Set(std::optional<DateTime> time)
{
    const std::lock_guard lock(_mutex);
    if (std::exchange(_time, time) != time)
        _unchanged = {};
}

void Alarm::Watch(const CancellationToken& ending)
{
    while (!ending.IsCancellationRequested())
    {
        std::unique_lock lock(_mutex);
        // Time and token are read under one lock, so that they belong together.
        const std::optional<DateTime> time = _time;
        const CancellationToken unchanged = _unchanged.Token();
        lock.unlock();

        // Read in this order, a clock that is stepped in between shortens the sleep and does not lengthen it.
        const TimeSpan elapsed = _clock.Elapsed();
        // If 100 s have elapsed and the time is 30 s away, the deadline is 130 s.
        const TimeSpan deadline = time ? elapsed + (*time - _clock.UtcNow()) : TimeSpan::max();
        if (!_clock.SleepUntil(deadline, CancellationSource::Linked({ending, unchanged}).Token()))
            continue;

        lock.lock();
        // A different time set since the sleep ended is kept for the next pass. The lock is
        // released before ringing, so the callback may call `Set`.
        if (_time == time)
            _time.reset();
        lock.unlock();
        _ring();
    }
}

} // namespace Brackenvow::StandIn
