#pragma once

#include "base/Log.h"
#include "base/Subscription.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <utility>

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

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() { Clear(); }

    /// Const, so that an owner can hand out `const Event&` and keep raising to itself.
    Subscription Subscribe(Callback callback) const
    {
        auto entry = std::make_shared<Entry>(std::move(callback), _list);
        _list->Change([&](Entries& entries) { entries.push_back(entry); });
        return Subscription(entry);
    }

    template <class Owner, class Base, class... Parameters>
    Subscription Subscribe(Owner* owner, void (Base::*method)(Parameters...)) const
    {
        return Subscribe([owner, method](Args... args) { (owner->*method)(args...); });
    }

    /// A callback that throws is logged, and the later ones are still called.
    void Raise(Args... args)
    {
        ForEachSubscriber([&](const Callback& callback) { Log::Guard([&] { callback(args...); }); });
    }

    /// A callback that throws ends the raise, and the exception reaches the caller.
    void RaiseUnguarded(Args... args)
    {
        ForEachSubscriber([&](const Callback& callback) { callback(args...); });
    }

    /// A callback that calls, as `RaiseUnguarded` does, only those who are subscribed now and still are by then.
    Callback CurrentSubscribers() const
    {
        return [entries = _list->Snapshot()](Args... args) {
            ForEachSubscriber(entries, [&](const Callback& callback) { callback(args...); });
        };
    }

    bool HasSubscribers() const
    {
        const auto entries = _list->Snapshot();
        return entries && !entries->empty();
    }

    /// Removes every subscriber.
    void Clear()
    {
        if (!HasSubscribers())
            return;
        _list->Change([](Entries& entries) {
            for (const auto& entry : entries)
                entry->IsActive = false;
            entries.clear();
        });
    }

private:
    struct Entry;
    using Entries = std::vector<std::shared_ptr<Entry>>;

    /// Copied on every change, so that a raise needs neither a copy nor the lock.
    struct List
    {
        std::shared_ptr<const Entries> Snapshot()
        {
            const std::lock_guard lock(Mutex);
            return Current;
        }

        void Change(auto change)
        {
            // Released after the lock: it may hold the last reference to a callback, whose captures run any code.
            std::shared_ptr<const Entries> previous;
            const std::lock_guard lock(Mutex);
            auto next = Current ? std::make_shared<Entries>(*Current) : std::make_shared<Entries>();
            change(*next);
            previous = std::exchange(Current, std::move(next));
        }

        std::mutex Mutex;
        std::shared_ptr<const Entries> Current;
    };

    struct Entry final : Detail::Subscriber
    {
        Entry(Callback callback, std::weak_ptr<List> owner) : Call(std::move(callback)), Owner(std::move(owner)) {}

        void Unsubscribe() override
        {
            IsActive = false;
            if (const auto list = Owner.lock())
                list->Change([this](Entries& entries) {
                    std::erase_if(entries, [this](const auto& entry) { return entry.get() == this; });
                });
        }

        Callback Call;
        std::weak_ptr<List> Owner;
        std::atomic<bool> IsActive = true;
    };

    void ForEachSubscriber(auto call) { ForEachSubscriber(_list->Snapshot(), call); }

    static void ForEachSubscriber(const std::shared_ptr<const Entries>& entries, auto call)
    {
        if (!entries)
            return;
        for (const auto& entry : *entries)
            if (entry->IsActive)
                call(entry->Call);
    }

    std::shared_ptr<List> _list = std::make_shared<List>();
};

} // namespace Brackenvow
