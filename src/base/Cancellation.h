#pragma once

#include "base/Subscription.h"

#include <functional>
#include <initializer_list>
#include <stdexcept>

namespace Brackenvow
{

/// How a cancelled operation ends. A task that ends with it and that nobody awaits is not logged.
class OperationCanceled : public std::runtime_error
{
public:
    OperationCanceled() : std::runtime_error("The operation was canceled.") {}
};

namespace Detail
{
class CancellationState;
}

/// Tells an operation whether to give up. Cheap to copy, safe on any thread, and good for ever.
/// A default token is never cancelled.
class CancellationToken
{
public:
    CancellationToken() = default;

    bool IsCancellationRequested() const;
    void ThrowIfCancellationRequested() const;

    /// Calls `callback` once, on the thread that cancels, or at once if that has happened. When the subscription has
    /// ended the callback is neither running on another thread nor going to, so it may point at locals.
    Subscription OnCancel(std::function<void()> callback) const;

private:
    friend class CancellationSource;
    explicit CancellationToken(std::shared_ptr<Detail::CancellationState> state) : _state(std::move(state)) {}

    std::shared_ptr<Detail::CancellationState> _state;
};

/// The owner's end of a token. It cancels when told to, when it is destroyed, and when it is assigned over, so
/// `_source = {}` cancels what is under way and starts afresh. Any thread may call `Cancel` and `Token`.
class CancellationSource
{
public:
    CancellationSource();
    CancellationSource(CancellationSource&&) noexcept = default;
    CancellationSource& operator=(CancellationSource&& other) noexcept;
    ~CancellationSource();

    /// A source that is also cancelled by any of `tokens`.
    static CancellationSource Linked(std::initializer_list<CancellationToken> tokens);

    void Cancel();
    bool IsCancellationRequested() const { return Token().IsCancellationRequested(); }
    CancellationToken Token() const { return CancellationToken(_state); }

private:
    std::shared_ptr<Detail::CancellationState> _state;
    Subscriptions _links;
};

/// Wraps `callback` so that `OperationCanceled` is an ordinary end of it, for handlers that nobody waits for.
template <class Callback>
auto IgnoringCancellation(Callback callback)
{
    return [call = std::move(callback)]<class... Args>(Args&&... args) {
        try
        {
            call(std::forward<Args>(args)...);
        }
        catch (const OperationCanceled&)
        {}
    };
}

} // namespace Brackenvow
