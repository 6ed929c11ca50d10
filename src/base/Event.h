#pragma once

#include "base/Log.h"
#include "base/SubscriberList.h"

#include <functional>
#include <tuple>

namespace Brackenvow
{

/// A list of callbacks, called in the order in which they subscribed.
///
/// A raise works on a snapshot: one who subscribes meanwhile is not called, and one who unsubscribes meanwhile is
/// skipped. A callback may destroy itself, its subscription or the event.
///
/// Any thread may subscribe, unsubscribe and raise. Callbacks run on the raising thread, and unsubscribing does not
/// wait for a call that another thread has already begun.
template <class... Args>
class Event
{
public:
    using Callback = std::function<void(Args...)>;

    /// Const, so that an owner can hand out `const Event&` and keep raising to itself.
    Subscription Subscribe(Callback callback) const
    {
        return _subscribers.Add(std::unique_ptr<List::Entry>(new Entry(std::move(callback))));
    }

    template <class Owner, class Base, class... Parameters>
    Subscription Subscribe(Owner* owner, void (Base::*method)(Parameters...)) const
    {
        return Subscribe([owner, method](Args... args) { (owner->*method)(args...); });
    }

    /// A callback that throws is logged, and the later ones are still called.
    void Raise(Args... args) { CallAll(true, {args...}); }

    /// A callback that throws ends the raise, and the exception reaches the caller.
    void RaiseUnguarded(Args... args) { CallAll(false, {args...}); }

    /// A callback that calls, as `RaiseUnguarded` does, only those who are subscribed now and still are by then.
    Callback CurrentSubscribers() const
    {
        return [entries = _subscribers.Current()](Args... args) {
            Arguments arguments{args...};
            List::CallAll(entries, &arguments, false);
        };
    }

    bool HasSubscribers() const { return !_subscribers.IsEmpty(); }

    /// Removes every subscriber.
    void Clear() { _subscribers.Clear(); }

private:
    using List = Detail::SubscriberList;
    using Arguments = std::tuple<Args&...>;

    struct Entry final : List::Entry
    {
        explicit Entry(Callback callback) : Target(std::move(callback)) {}
        void Call(void* arguments) override { std::apply(Target, *static_cast<Arguments*>(arguments)); }

        Callback Target;
    };

    void CallAll(bool logFailures, Arguments arguments) { _subscribers.CallAll(&arguments, logFailures); }

    List _subscribers;
};

} // namespace Brackenvow
