#pragma once

#include "base/TaskPromise.h"

#include <optional>
#include <stdexcept>
#include <vector>

namespace Brackenvow
{

namespace Detail
{

template <class T>
struct PromiseResult : PromiseBase
{
    void return_value(T value) { Value.emplace(std::move(value)); }
    std::optional<T> Value;
};

template <>
struct PromiseResult<void> : PromiseBase
{
    void return_void() {}
};

} // namespace Detail

/// A coroutine and its result. Tasks live on the main thread; blocking work goes through `RunOnWorker`.
///
/// A task starts at once and runs until its first wait. This object owns it: destroying it or assigning over it stops
/// the coroutine where it waits, together with whatever it awaits, and runs the destructors of its locals. A task that
/// is stopped while it runs goes on to its next `co_await` and ends there. So a task is either awaited or kept by the
/// object that it works for, usually in a `TaskScope`.
///
/// A failure is thrown into whoever awaits the task, and logged if nobody does.
/// Coroutines take their parameters by value, and no capturing lambda is a coroutine.
template <class T = void>
class [[nodiscard]] Task
{
public:
    struct promise_type : Detail::PromiseResult<T>
    {
        Task get_return_object()
        {
            this->_handle = std::coroutine_handle<promise_type>::from_promise(*this);
            return Task(this);
        }
    };

    /// No task: it counts as done.
    Task() = default;
    Task(Task&& other) noexcept : _promise(std::exchange(other._promise, nullptr)) {}
    ~Task() { Stop(); }

    Task& operator=(Task&& other) noexcept
    {
        const Task replaced(std::exchange(_promise, std::exchange(other._promise, nullptr)));
        return *this;
    }

    void Stop()
    {
        if (promise_type* promise = std::exchange(_promise, nullptr))
            promise->Release();
    }

    bool IsDone() const { return !_promise || _promise->IsFinished(); }
    bool HasFailed() const { return _promise && _promise->HasFailed(); }

    /// Takes the result of a task that is done, or throws its failure.
    T Result()
    {
        if (!IsDone() || (!_promise && !std::is_void_v<T>))
            throw std::logic_error("The task has no result yet. Await it, or wait until it is done.");
        if (_promise)
            _promise->RethrowFailure();
        if constexpr (!std::is_void_v<T>)
            return std::move(*_promise->Value);
    }

    /// For a task that is kept but never awaited: logs its failure when it happens, not when the task is dropped.
    Task Unawaited() &&
    {
        if (_promise)
            _promise->ReportFailures();
        return std::move(*this);
    }

private:
    friend class Detail::PromiseBase;

    explicit Task(promise_type* promise) : _promise(promise) {}

    bool IsReady() const { return IsDone(); }
    void Suspend(Detail::PromiseBase& waiter) { waiter.AwaitChild(*_promise); }
    T Resume() { return Result(); }

    promise_type* _promise = nullptr;
};

/// A task without a result that is stepped by frames.
using Routine = Task<>;

/// Waits for every task, then throws the first failure if there was one.
Task<> WhenAll(std::vector<Task<>> tasks);

/// Awaits `task` and drops its result.
template <class T>
Task<> IgnoreResult(Task<T> task)
{
    co_await task;
}

} // namespace Brackenvow
