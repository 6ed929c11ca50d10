#pragma once

#include "base/Cancellation.h"
#include "base/DateTime.h"

namespace Brackenvow
{

/// The one source of time: frame time, time-outs and the calendar all come from it, so that a test can step them
/// together. It must outlive its users. Any thread may call it.
class Clock
{
public:
    virtual ~Clock() = default;

    /// The machine's own clock, which lives as long as the process.
    static Clock& System();

    /// Time since some fixed moment. Never goes back.
    virtual TimeSpan Elapsed() const = 0;
    virtual DateTime UtcNow() const = 0;

    /// Holds the calling thread until `Elapsed` reaches `deadline`. False if it was cancelled first.
    virtual bool SleepUntil(TimeSpan deadline, const CancellationToken& token) = 0;
    bool Sleep(TimeSpan duration, const CancellationToken& token) { return SleepUntil(Elapsed() + duration, token); }
};

} // namespace Brackenvow
