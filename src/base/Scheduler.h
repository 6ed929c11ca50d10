#pragma once

#include "base/Clock.h"
#include "base/WaitList.h"
#include "base/WorkerPool.h"

#include <cstdint>

namespace Brackenvow
{

/// The main loop as tasks see it: frame time, the waits of `Waits.h`, and the way to worker threads and back.
///
/// The thread that creates it is its main thread, and finds it through `Current` for as long as it lives. Whoever
/// runs the loop calls `BeginFrame`, `ResumeFrameWaiters` and `ResumeEndOfFrameWaiters` once a frame, in that order.
/// Only `Post`, `Workers` and `GetClock` may be called from other threads.
class Scheduler
{
public:
    explicit Scheduler(Clock& clock);
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    static Scheduler& Current();

    /// Reads the clock and runs the work that was posted since the last frame.
    void BeginFrame();
    /// Continues the tasks that began to wait for a frame before this one began.
    void ResumeFrameWaiters() { _thisFrame.WakeAll(); }
    void ResumeEndOfFrameWaiters() { _endOfFrame.WakeAll(); }

    WaitList& NextFrameWaiters() { return _nextFrame; }
    WaitList& EndOfFrameWaiters() { return _endOfFrame; }

    /// Runs `action` on the main thread at the start of the next frame, in the order of posting.
    void Post(std::function<void()> action);

    WorkerPool& Workers() { return _workers; }

    /// Whether a worker is busy or a result waits for the next frame.
    bool HasPendingWork() const;

    Clock& GetClock() const { return _clock; }

    /// Game time in seconds: the clock's, multiplied by the time scale, with any one frame counting for at most a
    /// third of a second so that nothing leaps after a stall.
    double Time() const { return _time; }
    float DeltaTime() const { return _deltaTime; }
    float UnscaledDeltaTime() const { return _unscaledDeltaTime; }

    float TimeScale = 1;

private:
    Clock& _clock;
    Scheduler* _outer;
    TimeSpan _lastReading;
    double _time = 0;
    float _deltaTime = 0;
    float _unscaledDeltaTime = 0;
    WaitList _nextFrame;
    WaitList _thisFrame;
    WaitList _endOfFrame;
    mutable std::mutex _postedMutex;
    std::vector<std::function<void()>> _posted;
    WorkerPool _workers;
};

} // namespace Brackenvow
