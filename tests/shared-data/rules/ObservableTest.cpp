/*
 * Tests when a value tells its subscribers of a change, what a throwing subscriber does to the
 * others and to the value, and which sender they hear.
 */
#include "shared-data/rules/GamePlayMinMax.h"

#include <gmock/gmock.h>

#include <cmath>

namespace Brackenvow
{

TEST(Observable, NotifiesOnAChangeOrWhenForced)
{
    GamePlayObservableVariable<float> value(nullptr, 1);
    std::vector<std::string> heard;
    const Subscription subscription = value.OnValueChanged().Subscribe([&](const void*, float from, float to) {
        heard.push_back(testing::PrintToString(from) + ">" + testing::PrintToString(to));
    });
    // Going from NAN to NAN is silent, although NAN never equals itself and a plain comparison
    // would report it. ForceValue notifies even for 3 to 3.
    for (const float next : {1.0f, 2.0f, NAN, NAN, 3.0f})
        value.SetValue(next);
    value.ForceValue(3);
    EXPECT_THAT(heard, testing::ElementsAre("1>2", "2>nan", "nan>3", "3>3"));
}

TEST(Observable, AFailingSubscriberStopsTheRestButNotTheChange)
{
    GamePlayObservableVariable<int> value(nullptr, 1);
    const Subscription first = value.OnValueChanged().Subscribe([](auto...) { throw std::runtime_error("broken"); });
    const Subscription second = value.OnValueChanged().Subscribe([](auto...) { ADD_FAILURE(); });
    EXPECT_THROW(value.SetValue(2), std::runtime_error);
    // The new value stands although a subscriber threw; the second one, later in line, is not
    // called.
    EXPECT_EQ(value.Value(), 2);
}

TEST(Observable, ASharedValueKeepsItsSenderInsideBounds)
{
    const int owner = 0;
    const GamePlayMinMax<int> bounded(std::make_shared<GamePlayObservableVariable<int>>(&owner, 5), 0, 9);
    std::vector<const void*> senders;
    const auto note = [&](const void* sender, int, int) { senders.push_back(sender); };
    const Subscription value = bounded.GetValue().OnValueChanged().Subscribe(note);
    const Subscription max = bounded.GetMax().OnValueChanged().Subscribe(note);
    bounded.CurrentValue->SetValue(50);
    bounded.Max->SetValue(10);
    // The variable passed in keeps reporting owner, while the maximum, given as a plain number,
    // reports the bounds object.
    EXPECT_EQ(senders, (std::vector<const void*>{&owner, &bounded}));
}

} // namespace Brackenvow
