#include "base/Subscription.h"

namespace Brackenvow
{

Subscription& Subscription::operator=(Subscription&& other) noexcept
{
    if (this != &other)
    {
        Reset();
        _subscriber = std::move(other._subscriber);
    }
    return *this;
}

Subscription::~Subscription()
{
    Reset();
}

void Subscription::Reset()
{
    // Taken first: ending the callback may end whoever holds this object.
    const auto subscriber = _subscriber.lock();
    _subscriber.reset();
    if (subscriber)
        subscriber->Unsubscribe();
}

Subscriptions& Subscriptions::operator+=(Subscription subscription)
{
    // Dropping the dead ones only when the storage is full keeps a long-lived holder both small and quick.
    if (_subscriptions.size() == _subscriptions.capacity())
        std::erase_if(_subscriptions, [](const Subscription& held) { return !held; });
    _subscriptions.push_back(std::move(subscription));
    return *this;
}

void Subscriptions::Clear()
{
    const auto ending = std::move(_subscriptions);
}

} // namespace Brackenvow
