#include "net/server/ConnectionTable.h"

#include <gmock/gmock.h>

#include <vector>

namespace Brackenvow::Net
{
namespace
{

using testing::ElementsAre;
using Id = ConnectionTable::Id;

/// What a cut connection had read stays in memory until its owner lets it go. Until then it counts towards twice the
/// bound, and past that a connection that grows costs the one that holds the most, not every one that holds less.
TEST(ConnectionTable, WhatACutConnectionHeldCountsUntilItIsRemoved)
{
    ConnectionTable table({.Total = 8, .PerAddress = 8, .HeldBytes = 100}, [](TimeSpan) {});
    std::vector<Id> cut;
    const auto add = [&] {
        const Id id = table.Add(std::nullopt, {});
        table.SetCut(id, [&cut, id] { cut.push_back(id); });
        return id;
    };
    const Id first = add();
    const Id second = add();
    const Id third = add();
    const Id fourth = add();
    table.Hold(first, 90);
    table.Hold(second, 5);
    table.Hold(second, 20);
    EXPECT_THAT(cut, ElementsAre(first));
    EXPECT_EQ(table.HeldBytes(), 20u);

    // Within the bound, what the cut one still holds stops nobody.
    table.Hold(third, 75);
    table.Hold(fourth, 20);
    EXPECT_THAT(cut, ElementsAre(first, third));
    // 40 held, and 165 that the cut ones still hold: past twice the bound, growth costs the largest holder alone.
    table.Hold(second, 25);
    EXPECT_THAT(cut, ElementsAre(first, third, second));
    // What does not grow cuts nothing.
    table.Hold(fourth, 20);
    EXPECT_THAT(cut, ElementsAre(first, third, second));

    for (const Id gone : cut)
        table.Remove(gone);
    table.Hold(fourth, 95);
    EXPECT_THAT(cut, ElementsAre(first, third, second));
    EXPECT_EQ(table.Count(), 1u);
}

/// Room for what a connection is about to read: granted within the bound; past it, the one that holds more than the
/// asker would gives way; otherwise the asker waits, unread, until room comes back in its turn, or until its deadline.
TEST(ConnectionTable, OneThatWouldHoldTheMostWaitsForRoomAndOneThatWantsLessCutsTheMost)
{
    ConnectionTable table({.Total = 8, .PerAddress = 8, .HeldBytes = 100}, [](TimeSpan) {});
    std::vector<Id> cut;
    std::vector<Id> granted;
    const auto add = [&] {
        const Id id = table.Add(std::nullopt, {});
        table.SetCut(id, [&cut, id] { cut.push_back(id); });
        return id;
    };
    const auto reserve = [&](Id id, std::size_t more, TimeSpan deadline) {
        return table.Reserve(id, more, deadline, [&granted, id] { granted.push_back(id); });
    };
    const Id big = add();
    const Id first = add();
    const Id small = add();
    const Id last = add();
    EXPECT_EQ(table.HeldBytes(), 0u);
    EXPECT_TRUE(reserve(big, 50, TimeSpan(90)));
    EXPECT_TRUE(reserve(first, 30, TimeSpan(90)));

    // Past the bound, neither has another that holds more than it would: both wait, and nothing is cut.
    EXPECT_FALSE(reserve(big, 40, TimeSpan(90)));
    EXPECT_FALSE(reserve(first, 30, TimeSpan(50)));
    EXPECT_TRUE(reserve(small, 15, TimeSpan(90)));
    EXPECT_TRUE(cut.empty());
    EXPECT_EQ(table.HeldBytes(), 95u);

    // One that would hold less than the most has it cut, and the room goes to the first still waiting.
    EXPECT_TRUE(reserve(small, 10, TimeSpan(90)));
    EXPECT_THAT(cut, ElementsAre(big));
    EXPECT_THAT(granted, ElementsAre(first));
    EXPECT_EQ(table.HeldBytes(), 60u + 25);

    // One that waits past its deadline is cut; one that was granted room keeps no deadline for it.
    EXPECT_FALSE(reserve(last, 70, TimeSpan(90)));
    table.CutOverdue(TimeSpan(90));
    EXPECT_THAT(cut, ElementsAre(big, last));
    EXPECT_TRUE(table.Has(first));
}

/// The room that a cut leaves goes to those that waited first; one that still does not fit then waits its turn, and
/// none is ever granted more than the bound could hold.
TEST(ConnectionTable, RoomThatACutLeavesGoesToThoseWaitingFirstAndNoneIsGrantedPastTheBound)
{
    ConnectionTable table({.Total = 8, .PerAddress = 8, .HeldBytes = 100}, [](TimeSpan) {});
    std::vector<Id> cut;
    std::vector<Id> granted;
    const auto add = [&](std::size_t held) {
        const Id id = table.Add(std::nullopt, {});
        table.SetCut(id, [&cut, id] { cut.push_back(id); });
        table.Hold(id, held);
        return id;
    };
    const auto reserve = [&](Id id, std::size_t more) {
        return table.Reserve(id, more, TimeSpan(90), [&granted, id] { granted.push_back(id); });
    };
    const Id most = add(60);
    const Id asker = add(10);
    const Id waiting = add(5);
    EXPECT_FALSE(reserve(waiting, 70));

    EXPECT_FALSE(reserve(asker, 30));
    EXPECT_THAT(cut, ElementsAre(most));
    EXPECT_THAT(granted, ElementsAre(waiting));
    EXPECT_EQ(table.HeldBytes(), 85u);

    // More than the bound itself could ever be granted, and would stand first in line for ever.
    EXPECT_FALSE(reserve(waiting, 101));
    EXPECT_THAT(cut, ElementsAre(most, waiting));
    EXPECT_THAT(granted, ElementsAre(waiting, asker));
    EXPECT_EQ(table.HeldBytes(), 40u);

    // A cut makes room within the bound only. Past twice the bound with what the cut ones still hold, none is cut
    // for an asker that the bound itself has room for: it waits until what was cut is gone.
    ConnectionTable fading({.Total = 8, .PerAddress = 8, .HeldBytes = 100}, [](TimeSpan) {});
    std::vector<Id> fadingCut;
    const auto hold = [&](std::size_t held) {
        const Id id = fading.Add(std::nullopt, {});
        fading.SetCut(id, [&fadingCut, id] { fadingCut.push_back(id); });
        fading.Hold(id, held);
        return id;
    };
    const Id gone = hold(95);
    hold(5);
    const Id alsoGone = hold(50);
    const Id large = hold(40);
    hold(10);
    ASSERT_THAT(fadingCut, ElementsAre(gone, alsoGone));
    bool isGranted = false;
    EXPECT_FALSE(fading.Reserve(hold(0), 10, TimeSpan(90), [&] { isGranted = true; }));
    EXPECT_THAT(fadingCut, ElementsAre(gone, alsoGone));
    fading.Remove(gone);
    EXPECT_TRUE(isGranted);
    EXPECT_TRUE(fading.Has(large));
}

} // namespace
} // namespace Brackenvow::Net
