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

} // namespace
} // namespace Brackenvow::Net
