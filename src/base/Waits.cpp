/*
 * Builds the waits for frames, times and conditions on one loop that suspends until the next
 * frame, checks the token and then asks a condition. Cancellation therefore wins over a condition
 * that comes true in the same frame. `EndOfFrame` has its own list of waiters and looks at the
 * token only after it is woken.
 */
#include "base/Waits.h"

#include "base/Scheduler.h"

namespace Brackenvow
{

namespace
{

// Frame times add up with rounding errors, which must not cost a delay a whole frame more.
constexpr double TimeTolerance = 1e-5;

Task<> FramesUntil(std::function<bool()> condition, CancellationToken token)
{
    token.ThrowIfCancellationRequested();
    do
    {
        co_await Scheduler::Current().NextFrameWaiters();
        token.ThrowIfCancellationRequested();
    } while (!condition());
}

} // namespace

Task<> NextFrame(CancellationToken token)
{
    return FramesUntil([] { return true; }, std::move(token));
}

Task<> WaitFrames(int count, CancellationToken token)
{
    // The condition is asked once before the first frame: a count of 2 is refused at 2 and at 1
    // and passes at 0, two frames later. Zero or less ends at once.
    return WaitUntil([count]() mutable { return count-- <= 0; }, std::move(token));
}

Task<> EndOfFrame(CancellationToken token)
{
    co_await Scheduler::Current().EndOfFrameWaiters();
    token.ThrowIfCancellationRequested();
}

Task<> Delay(double seconds, CancellationToken token)
{
    const Scheduler& scheduler = Scheduler::Current();
    const double end = scheduler.Time() + seconds - TimeTolerance;
    // Written as a negated "less than" so that a NaN delay ends at the next frame instead of
    // never.
    return FramesUntil([&scheduler, end] { return !(scheduler.Time() < end); }, std::move(token));
}

Task<> DelayRealTime(double seconds, CancellationToken token)
{
    const Clock& clock = Scheduler::Current().GetClock();
    const TimeSpan end = clock.Elapsed() + FromSeconds(seconds);
    return FramesUntil([&clock, end] { return clock.Elapsed() >= end; }, std::move(token));
}

Task<> WaitUntil(std::function<bool()> condition, CancellationToken token)
{
    token.ThrowIfCancellationRequested();
    if (!condition())
        co_await FramesUntil(std::move(condition), std::move(token));
}

Task<> WaitWhile(std::function<bool()> condition, CancellationToken token)
{
    return WaitUntil([holds = std::move(condition)] { return !holds(); }, std::move(token));
}

} // namespace Brackenvow
