/*
 * Runs blocking jobs on threads that are started on demand and share one queue. The mutex guards
 * the queue, the running count and the stop flag, so a worker that sees the flag leaves without
 * taking another job.
 */
#include "base/WorkerPool.h"

#include "base/Log.h"

#include <utility>

namespace Brackenvow
{

namespace
{
constexpr std::size_t MaxThreads = 32;
}

void WorkerPool::Run(Job job)
{
    const std::lock_guard lock(_mutex);
    if (_isStopped)
        return;
    _queue.push_back(std::move(job));
    // Two threads, both running, and one queued job give 2 < 3 and start a third thread; with an
    // idle one, 3 < 3 starts none.
    if (_threads.size() < std::min(_running + _queue.size(), MaxThreads))
        _threads.emplace_back([this] { Work(); });
    _changed.notify_one();
}

bool WorkerPool::IsBusy() const
{
    const std::lock_guard lock(_mutex);
    return _running > 0 || !_queue.empty();
}

void WorkerPool::Stop()
{
    // Swapped into locals so that joining happens without the mutex, which the workers need in
    // order to leave.
    std::deque<Job> dropped;
    std::vector<std::thread> threads;
    {
        const std::lock_guard lock(_mutex);
        _isStopped = true;
        dropped.swap(_queue);
        threads.swap(_threads);
    }
    _changed.notify_all();
    _stopping.Cancel();
    for (std::thread& thread : threads)
        thread.join();
}

void WorkerPool::Work()
{
    const CancellationToken token = _stopping.Token();
    std::unique_lock lock(_mutex);
    while (true)
    {
        _changed.wait(lock, [this] { return _isStopped || !_queue.empty(); });
        if (_isStopped)
            return;

        Job job = std::move(_queue.front());
        _queue.pop_front();
        ++_running;
        lock.unlock();
        Log::Guard([&] { std::exchange(job, nullptr)(token); });
        lock.lock();
        --_running;
    }
}

} // namespace Brackenvow
