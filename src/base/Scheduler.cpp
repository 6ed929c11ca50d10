/*
 * Advances game time once a frame and runs on the main thread what other threads have posted. The
 * mutex guards the posted queue; the time fields belong to the main thread.
 */
#include "base/Scheduler.h"

#include "base/Log.h"

namespace Brackenvow
{

namespace
{

constexpr double MaxFrameSeconds = 1.0 / 3;

thread_local Scheduler* current = nullptr;

} // namespace

Scheduler::Scheduler(Clock& clock) : _clock(clock), _outer(std::exchange(current, this)), _lastReading(clock.Elapsed())
{}

Scheduler::~Scheduler()
{
    _workers.Stop();
    current = _outer;
}

Scheduler& Scheduler::Current()
{
    if (!current)
        throw std::logic_error("This thread has no scheduler. Start tasks on the main thread.");
    return *current;
}

void Scheduler::BeginFrame()
{
    const TimeSpan now = _clock.Elapsed();
    // A 2 second stall counts as a third of a second; at a time scale of 0.5, game time then moves
    // by a sixth.
    const double seconds = std::min(TotalSeconds(now - std::exchange(_lastReading, now)), MaxFrameSeconds);
    _time += seconds * TimeScale;
    _unscaledDeltaTime = static_cast<float>(seconds);
    _deltaTime = _unscaledDeltaTime * TimeScale;
    _thisFrame.TakeFrom(_nextFrame);

    std::vector<std::function<void()>> posted;
    {
        const std::lock_guard lock(_postedMutex);
        // Swapped out so that actions run without the lock. One that posts again does not
        // deadlock, and its action waits for the next frame.
        posted.swap(_posted);
    }
    for (const auto& action : posted)
        Log::Guard(action);
}

void Scheduler::Post(std::function<void()> action)
{
    const std::lock_guard lock(_postedMutex);
    _posted.push_back(std::move(action));
}

bool Scheduler::HasPendingWork() const
{
    // In this order: a worker posts its result before it stops being busy.
    if (_workers.IsBusy())
        return true;
    const std::lock_guard lock(_postedMutex);
    return !_posted.empty();
}

} // namespace Brackenvow
