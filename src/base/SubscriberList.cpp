/*
 * Holds an event's subscribers as an immutable vector that is replaced whole on each change. A
 * raise takes the current vector and walks it unlocked, so callbacks may subscribe or unsubscribe
 * meanwhile. Someone added during a raise is first called by the next one, while someone removed
 * is skipped through the entry's active flag.
 */
#include "base/SubscriberList.h"

#include "base/Log.h"

#include <mutex>
#include <utility>

namespace Brackenvow::Detail
{

/// The entries are copied on every change, so that a raise needs neither a copy nor the lock.
struct SubscriberList::Shared
{
    using Entries = std::vector<std::shared_ptr<Entry>>;

    std::shared_ptr<const Entries> Snapshot()
    {
        const std::lock_guard lock(Mutex);
        return Current;
    }

    // The mutex is held from copy to exchange, so two concurrent changes cannot lose one another.
    // `change` runs under it and must not call back into the list.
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

SubscriberList::Entry::~Entry() = default;

void SubscriberList::Entry::Unsubscribe()
{
    // Cleared first, because a raise in progress may still hold a vector containing this entry.
    // The owner is held weakly, so unsubscribing after the list has gone does only this.
    _isActive = false;
    if (const auto owner = _owner.lock())
        owner->Change([this](Shared::Entries& entries) {
            std::erase_if(entries, [this](const auto& entry) { return entry.get() == this; });
        });
}

SubscriberList::SubscriberList() : _shared(std::make_shared<Shared>()) {}

SubscriberList::~SubscriberList()
{
    Clear();
}

Subscription SubscriberList::Add(std::unique_ptr<Entry> entry) const
{
    entry->_owner = _shared;
    const std::shared_ptr<Entry> added = std::move(entry);
    _shared->Change([&](Shared::Entries& entries) { entries.push_back(added); });
    return Subscription(added);
}

SubscriberList::Snapshot SubscriberList::Current() const
{
    return _shared->Snapshot();
}

void SubscriberList::CallAll(void* arguments, bool logFailures) const
{
    CallAll(Current(), arguments, logFailures);
}

void SubscriberList::CallAll(const Snapshot& entries, void* arguments, bool logFailures)
{
    // Null until the first change, as no vector is made before then.
    if (!entries)
        return;

    for (const auto& entry : *entries)
    {
        if (!entry->_isActive)
            continue;
        if (logFailures)
            Log::Guard([&] { entry->Call(arguments); });
        else
            entry->Call(arguments);
    }
}

bool SubscriberList::IsEmpty() const
{
    const auto entries = _shared->Snapshot();
    return !entries || entries->empty();
}

void SubscriberList::Clear()
{
    if (IsEmpty())
        return;
    _shared->Change([](Shared::Entries& entries) {
        // Emptying the new vector does not touch older snapshots; the flags stop those from
        // calling the entries they have yet to reach.
        for (const auto& entry : entries)
            entry->_isActive = false;
        entries.clear();
    });
}

} // namespace Brackenvow::Detail
