#pragma once

#include "base/Subscription.h"

#include <memory>
#include <vector>

namespace Brackenvow
{
/// The components of one kind that a system serves, in the order in which they joined. A component joins with
/// `WhileEnabled += roster.Join(*this)`. Nobody may join or leave during a loop over it. Main thread only.
template <class T>
class Roster
{
public:
    Subscription Join(T& member)
    {
        auto entry = std::make_shared<Entry>(member, *this);
        _entries.push_back(entry);
        _members.push_back(&member);
        return Subscription(entry);
    }

    const std::vector<T*>& Members() const { return _members; }

private:
    struct Entry final : Detail::Subscriber
    {
        Entry(T& member, Roster& roster) : Member(&member), Owner(&roster) {}

        void Unsubscribe() override
        {
            std::erase(Owner->_members, Member);
            std::erase_if(Owner->_entries, [this](const auto& entry) { return entry.get() == this; });
        }

        T* Member;
        Roster* Owner;
    };

    std::vector<std::shared_ptr<Entry>> _entries;
    std::vector<T*> _members;
};
} // namespace Brackenvow
