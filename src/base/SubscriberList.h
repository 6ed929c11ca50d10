#pragma once

#include "base/Subscription.h"

#include <atomic>

namespace Brackenvow::Detail
{

/// The part of an `Event` that does not depend on its arguments, compiled once for all of them.
class SubscriberList
{
    struct Shared;

public:
    class Entry : public Subscriber
    {
    public:
        ~Entry() override;
        void Unsubscribe() final;

        /// `arguments` points at the event's tuple of them.
        virtual void Call(void* arguments) = 0;

    private:
        friend class SubscriberList;

        std::weak_ptr<Shared> _owner;
        std::atomic<bool> _isActive = true;
    };

    /// The subscribers at one moment. It may outlive the list.
    using Snapshot = std::shared_ptr<const std::vector<std::shared_ptr<Entry>>>;

    SubscriberList();
    SubscriberList(const SubscriberList&) = delete;
    SubscriberList& operator=(const SubscriberList&) = delete;
    ~SubscriberList();

    Subscription Add(std::unique_ptr<Entry> entry) const;
    Snapshot Current() const;
    /// Skips those who have left since.
    static void CallAll(const Snapshot& entries, void* arguments, bool logFailures);
    void CallAll(void* arguments, bool logFailures) const;
    bool IsEmpty() const;
    void Clear();

private:
    std::shared_ptr<Shared> _shared;
};

} // namespace Brackenvow::Detail
