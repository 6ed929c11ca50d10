#include "base/Decimal.h"
#include "base/Saturate.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace Brackenvow
{

constexpr const char* LargestDecimal = "79228162514264337593543950335";

TEST(Decimal, ParsesAndPrintsExactly)
{
    const std::pair<const char*, const char*> cases[] = {
        {"1.50", "1.50"},
        {"-0.001", "-0.001"},
        {"1.5e3", "1500"},
        {"25E-3", "0.025"},
        {"0e999999", "0"},
        {"1e-999999", "0.0000000000000000000000000000"},
        {"0.00000000000000000000000000025", "0.0000000000000000000000000002"},
        {LargestDecimal, LargestDecimal},
    };
    for (const auto& [text, printed] : cases)
        EXPECT_EQ(Decimal::Parse(text).ToString(), printed);
    for (const char* text : {"", "-", ".", "1.2.3", "1e", "12a", "79228162514264337593543950336", "1e999999"})
        EXPECT_FALSE(Decimal::TryParse(text)) << text;
}

TEST(Decimal, ArithmeticIsExactAndSaturates)
{
    EXPECT_EQ(Decimal::FromDouble(0.1) + Decimal::Parse("0.20"), Decimal::Parse("0.3"));
    EXPECT_EQ((Decimal::Parse("1.25") * 3 - 4).ToString(), "-0.25");
    EXPECT_LT(Decimal::Parse("9.99"), 10);
    EXPECT_EQ(Decimal::Parse("-2.5").Round(), -3);
    EXPECT_EQ(Decimal::Parse("-2.9").ToInt64(), -2);
    EXPECT_EQ((Decimal::Parse(LargestDecimal) * 2).ToString(), LargestDecimal);
    EXPECT_EQ(Decimal::FromDouble(-INFINITY).ToInt64(), INT64_MIN);
}

TEST(Saturate, StopsAtTheBounds)
{
    EXPECT_EQ(Saturate<int>(2147483648.0f), INT_MAX);
    EXPECT_EQ(Saturate<int>(-1e300), INT_MIN);
    EXPECT_EQ(Saturate<int>(NAN), 0);
    EXPECT_EQ(Saturate<int>(-2.9), -2);
    EXPECT_EQ(Saturate<std::uint16_t>(-1), 0);
    EXPECT_EQ(SaturatingSubtract(INT_MIN, 1), INT_MIN);
}

} // namespace Brackenvow
