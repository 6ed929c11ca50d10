#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

// The machinery behind Task.h. Nothing here is for use elsewhere.
namespace Brackenvow::Detail
{

/// The state that every task's coroutine has, whatever its result.
///
/// Tasks that await each other form a chain, owned from the top and running, if at all, at the bottom. A chain cannot
/// be destroyed while it runs, which happens whenever a routine ends its own owner; it is then only marked as
/// abandoned, and destroys itself at its next suspension.
class PromiseBase
{
public:
    PromiseBase() = default;
    PromiseBase(const PromiseBase&) = delete;
    ~PromiseBase();

    /// The owner lets go: destroys the coroutine, now or as soon as its chain stops running.
    void Release() noexcept;

    /// Continues a suspended coroutine, unless that happened already or it was destroyed.
    static void Wake(const std::shared_ptr<PromiseBase*>& ticket);

    /// A way to wake this coroutine that stays safe after it has gone.
    std::shared_ptr<PromiseBase*> IssueTicket();

    void AwaitChild(PromiseBase& child);
    bool IsFinished() const { return _isFinished; }
    bool HasFailed() const { return _failure != nullptr; }
    void RethrowFailure();

    /// Nobody is going to await this task, so its failure is logged as soon as there is one.
    void ReportFailures();

    std::suspend_never initial_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { _failure = std::current_exception(); }

    auto final_suspend() noexcept
    {
        struct Final : std::suspend_always
        {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<>) noexcept { return Promise.Finish(); }
            PromiseBase& Promise;
        };
        return Final{{}, *this};
    }

    /// An awaitable has `IsReady()`, `Suspend(PromiseBase&)` and `Resume()`. It is a temporary of the `co_await`
    /// expression or a variable of the coroutine, so the reference holds.
    template <class Awaitable>
    auto await_transform(Awaitable&& awaitable) noexcept
    {
        struct Awaiter
        {
            bool await_ready() const { return !Promise.Top()._isAbandoned && Awaited.IsReady(); }

            void await_suspend(std::coroutine_handle<>)
            {
                if (Promise.Pause())
                    Awaited.Suspend(Promise);
            }

            decltype(auto) await_resume()
            {
                Promise._isRunning = true;
                return Awaited.Resume();
            }

            PromiseBase& Promise;
            std::remove_reference_t<Awaitable>& Awaited;
        };
        return Awaiter{*this, awaitable};
    }

protected:
    std::coroutine_handle<> _handle;

private:
    PromiseBase& Top();
    bool IsChainRunning() const;

    /// False if the chain was abandoned and has now been destroyed.
    bool Pause() noexcept;
    std::coroutine_handle<> Finish() noexcept;
    void LogFailure() noexcept;

    PromiseBase* _parent = nullptr;
    PromiseBase* _child = nullptr;
    std::shared_ptr<PromiseBase*> _ticket;
    std::exception_ptr _failure;
    bool _isRunning = true;
    bool _isFinished = false;
    bool _isAbandoned = false;
    bool _isFailureSeen = false;
    bool _reportsFailures = false;
};

} // namespace Brackenvow::Detail
