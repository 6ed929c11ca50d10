/*
 * A thread sleeps until the stored deadline, starts over when `Set` changes it, and rings once it
 * is reached.
 */
#include "net/server/DeadlineWatch.h"

namespace Brackenvow::Net
{

DeadlineWatch::DeadlineWatch(Clock& clock, std::function<void()> ring)
    : _clock(clock), _ring(std::move(ring)), _thread([this](const CancellationToken& ending) { Watch(ending); })
{}

void DeadlineWatch::Set(TimeSpan deadline)
{
    const std::lock_guard lock(_mutex);
    if (std::exchange(_deadline, deadline) != deadline)
        _unchanged.Cancel();
}

void DeadlineWatch::Watch(const CancellationToken& ending)
{
    while (!ending.IsCancellationRequested())
    {
        std::unique_lock lock(_mutex);
        // Renewed under the same lock as the deadline is read, so a later change ends this sleep.
        _unchanged = {};
        const std::optional<TimeSpan> deadline = _deadline;
        const CancellationSource woken = CancellationSource::Linked({ending, _unchanged.Token()});
        lock.unlock();

        if (!_clock.SleepUntil(deadline.value_or(TimeSpan::max()), woken.Token()))
            continue;

        lock.lock();
        // One set since the sleep ended stays for the next pass.
        if (_deadline == deadline)
            _deadline.reset();
        // Released first, so that `Set` never waits for `_ring`.
        lock.unlock();
        _ring();
    }
}

} // namespace Brackenvow::Net
