#pragma once

#include "base/Cancellation.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace Brackenvow
{

/// Threads for work that blocks. Jobs wait on the network more than they compute, so the pool grows whenever all its
/// threads are busy. Any thread may add a job.
class WorkerPool
{
public:
    /// The token is cancelled when the pool stops; a job must then return promptly.
    using Job = std::function<void(const CancellationToken&)>;

    WorkerPool() = default;
    ~WorkerPool() { Stop(); }

    /// What the job throws is logged. After `Stop` the job is dropped.
    void Run(Job job);

    /// Whether any job is queued or running.
    bool IsBusy() const;

    /// Cancels the running jobs, drops the queued ones and joins every thread. Not to be called from a job.
    void Stop();

private:
    void Work();

    mutable std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<Job> _queue;
    std::vector<std::thread> _threads;
    std::size_t _running = 0;
    bool _isStopped = false;
    CancellationSource _stopping;
};

} // namespace Brackenvow
