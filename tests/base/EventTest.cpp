#include "base/Event.h"
#include "common/LogCapture.h"

#include <gmock/gmock.h>

namespace Brackenvow
{
namespace
{

TEST(Event, CallsASnapshotInOrderAndSkipsWhoLeft)
{
    Event<int> event;
    std::string calls;
    Subscription first, second, third, late;
    first = event.Subscribe([&](int) {
        calls += 'a';
        first.Reset();
        second.Reset();
        late = event.Subscribe([&](int) { calls += 'l'; });
    });
    second = event.Subscribe([&](int) { calls += 'b'; });
    third = event.Subscribe([&](int value) { calls += std::to_string(value); });

    event.Raise(1);
    event.Raise(2);

    EXPECT_EQ(calls, "a12l");
}

TEST(Event, MayBeDestroyedByItsOwnSubscriber)
{
    auto event = std::make_unique<Event<>>();
    Subscriptions held;
    held += event->Subscribe([&] { event.reset(); });
    held += event->Subscribe([] { FAIL() << "The event is gone"; });

    event->Raise();
}

TEST(Event, LogsAFailingSubscriberUnlessUnguarded)
{
    const Testing::LogCapture log;
    Event<> event;
    int laterCalls = 0;
    event.Subscribe([] { throw std::runtime_error("broken"); }).Detach();
    event.Subscribe([&] { ++laterCalls; }).Detach();

    event.Raise();
    EXPECT_THROW(event.RaiseUnguarded(), std::runtime_error);

    EXPECT_EQ(laterCalls, 1);
    EXPECT_THAT(log.Problems(), testing::ElementsAre("std::runtime_error: broken"));
}

} // namespace
} // namespace Brackenvow
