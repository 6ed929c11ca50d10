#pragma once

#include "base/Cancellation.h"
#include "base/Task.h"
#include "base/WaitList.h"

#include <variant>

namespace Brackenvow
{

/// A result that is yet to come: the bridge from a callback to a task. Copies share one result, the first outcome
/// holds, and any number of tasks may wait for it. They continue inside the call that sets it. Main thread only.
template <class T = void>
class Completion
{
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

public:
    bool IsDone() const { return _state->IsDone(); }

    void SetResult(Value value = {}) const
    {
        if (IsDone())
            return;
        _state->Result.emplace(std::move(value));
        _state->Waiters.WakeAll();
    }

    void SetFailure(std::exception_ptr failure) const
    {
        if (IsDone())
            return;
        _state->Failure = std::move(failure);
        _state->Waiters.WakeAll();
    }

    /// The result, or the failure thrown. Cancelling `token`, on the main thread, ends this wait only.
    Task<T> Wait(CancellationToken token = {}) const { return WaitFor(_state, std::move(token)); }

private:
    struct State
    {
        bool IsDone() const { return Result || Failure; }

        std::optional<Value> Result;
        std::exception_ptr Failure;
        WaitList Waiters;
    };

    static Task<T> WaitFor(std::shared_ptr<State> state, CancellationToken token)
    {
        const Subscription wake = token.OnCancel([waited = state.get()] { waited->Waiters.WakeAll(); });
        while (!state->IsDone())
        {
            token.ThrowIfCancellationRequested();
            co_await state->Waiters;
        }
        if (state->Failure)
            std::rethrow_exception(state->Failure);
        if constexpr (!std::is_void_v<T>)
            co_return *state->Result;
    }

    std::shared_ptr<State> _state = std::make_shared<State>();
};

} // namespace Brackenvow
