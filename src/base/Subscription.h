#pragma once

#include <memory>
#include <vector>

namespace Brackenvow
{

namespace Detail
{

/// What a publisher keeps of one subscriber.
struct Subscriber
{
    virtual ~Subscriber() = default;
    /// Takes the subscriber off its publisher's list, if the publisher is still there.
    virtual void Unsubscribe() = 0;
};

} // namespace Detail

/// One callback's place on an event. The callback is removed when this object ends or is assigned over, so whoever
/// the callback points at should hold it. It may outlive the event.
class [[nodiscard]] Subscription
{
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<Detail::Subscriber> subscriber) : _subscriber(std::move(subscriber)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription();

    void Reset();

    /// Leaves the callback in place for as long as the event lives. Only for callbacks that point at nothing
    /// shorter-lived than the event's owner.
    void Detach() { _subscriber.reset(); }

    explicit operator bool() const { return !_subscriber.expired(); }

private:
    std::weak_ptr<Detail::Subscriber> _subscriber;
};

/// Any number of subscriptions that end together.
class Subscriptions
{
public:
    Subscriptions& operator+=(Subscription subscription);
    void Clear();

private:
    std::vector<Subscription> _subscriptions;
};

} // namespace Brackenvow
