#include "base/DateTime.h"

#include <gtest/gtest.h>

namespace Brackenvow
{
namespace
{

TEST(DateTime, ReadsAndWritesIso8601)
{
    const std::pair<const char*, const char*> cases[] = {
        {"2025-03-05T09:18:22.1619505Z", "2025-03-05T09:18:22.1619505Z"},
        {"2025-03-05T09:18:20.500000099Z", "2025-03-05T09:18:20.5Z"},
        {"2024-03-01T01:30:00+02:00", "2024-02-29T23:30:00Z"},
        {"0001-01-01", "0001-01-01T00:00:00"},
        {"9999-12-31T23:59:59-05:00", "9999-12-31T23:59:59.9999999Z"},
    };
    for (const auto& [text, written] : cases)
        EXPECT_EQ(DateTime::Parse(text).value().ToIso8601(), written);

    for (const char* text :
         {"", "2025-02-29", "2025-3-5", "2025-03-05T24:00:00", "2025-03-05T09:18:22.", "2025-03-05x"})
        EXPECT_FALSE(DateTime::Parse(text)) << text;
}

TEST(DateTime, KnowsItsCalendarAndStopsAtItsEdges)
{
    const DateTime moment = *DateTime::Parse("2025-03-05T09:18:22.1619505Z");
    EXPECT_EQ(moment.Ticks(), 638'767'631'021'619'505);
    EXPECT_EQ(moment.Millisecond(), 161);
    EXPECT_EQ(moment.DayOfWeek(), 3);
    EXPECT_EQ(moment.Date(), DateTime::FromUtc(2025, 3, 5));
    EXPECT_EQ((moment + TimeSpan::max()).Ticks(), DateTime::MaxTicks);
    EXPECT_EQ((moment - TimeSpan::max()).Ticks(), 0);
}

} // namespace
} // namespace Brackenvow
