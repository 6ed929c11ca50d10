/*
 * Implements the clock on the standard library: elapsed time from the steady clock, the calendar
 * from the system clock, and a sleep that cancellation can cut short.
 */
#include "base/Clock.h"

#include <condition_variable>
#include <mutex>

namespace Brackenvow
{

namespace
{

class SystemClock final : public Clock
{
public:
    TimeSpan Elapsed() const override
    {
        return std::chrono::duration_cast<TimeSpan>(std::chrono::steady_clock::now() - _start);
    }

    DateTime UtcNow() const override
    {
        const auto now = std::chrono::system_clock::now();
        return DateTime::FromUnixTime(std::chrono::duration_cast<TimeSpan>(now.time_since_epoch()));
    }

    bool SleepUntil(TimeSpan deadline, const CancellationToken& token) override
    {
        std::mutex mutex;
        std::condition_variable cancelled;
        const Subscription wake = token.OnCancel([&] {
            // Without the lock, the notice could fall between the sleeper's check and its wait,
            // and be lost.
            const std::lock_guard lock(mutex);
            cancelled.notify_all();
        });

        // The standard clock counts nanoseconds, which a far deadline would overflow.
        const TimeSpan latest = std::chrono::years(100);
        // Locked after subscribing, because OnCancel may run the callback on this very thread. It
        // is also released before `wake` ends, which may wait for a callback that needs the mutex.
        std::unique_lock lock(mutex);
        return !cancelled.wait_until(lock, _start + std::min(deadline, latest),
                                     [&] { return token.IsCancellationRequested(); });
    }

private:
    const std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

} // namespace

Clock& Clock::System()
{
    static SystemClock clock;
    return clock;
}

} // namespace Brackenvow
