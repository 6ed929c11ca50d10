#pragma once

#include "base/TaskPromise.h"

#include <vector>

namespace Brackenvow
{

/// The tasks that wait for one thing to happen: `co_await list` suspends until the next `WakeAll`. A task that was
/// stopped meanwhile is passed over, and one that outlives the list is never woken. Main thread only.
class WaitList
{
public:
    /// Continues the tasks that wait now, in order. They may wait again, or destroy the list.
    void WakeAll() { Wake(std::exchange(_tickets, {})); }

    /// Moves every waiter of `other` to the end of this list.
    void TakeFrom(WaitList& other)
    {
        _tickets.insert(_tickets.end(), std::move_iterator(other._tickets.begin()),
                        std::move_iterator(other._tickets.end()));
        other._tickets.clear();
    }

private:
    friend class Detail::PromiseBase;
    using Tickets = std::vector<std::shared_ptr<Detail::PromiseBase*>>;

    static void Wake(const Tickets& tickets)
    {
        for (const auto& ticket : tickets)
            Detail::PromiseBase::Wake(ticket);
    }

    bool IsReady() const { return false; }
    void Suspend(Detail::PromiseBase& waiter) { _tickets.push_back(waiter.IssueTicket()); }
    void Resume() {}

    Tickets _tickets;
};

} // namespace Brackenvow
