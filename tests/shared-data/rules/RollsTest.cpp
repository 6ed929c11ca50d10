/*
 * Compares random rolls with a stored table, one row per salt and range, by rebuilding each row as
 * text.
 */
#include "Vectors.h"
#include "shared-data/rules/GamePlayRandomHelper.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <bit>

namespace Brackenvow
{

using GamePlayRandomHelper::GetValue;

TEST(Rolls, MatchTheVectorsToTheBit)
{
    std::ifstream table(Testing::VectorsDirectory() / "rolls.tsv");
    std::string line;
    std::getline(table, line); // the heading
    int rows = 0;
    for (; std::getline(table, line); ++rows)
    {
        int salt = 0, min = 0, max = 0;
        std::istringstream(line) >> salt >> min >> max;
        SubtractiveRandom random(salt);
        random.Next(min, max);
        // The draw before this is thrown away, so these are the second to the fifth. Braces
        // guarantee evaluation from left to right.
        const int next[] = {random.Next(min, max), random.Next(min, max), random.Next(min, max), random.Next(min, max)};
        const double wide = GetValue(static_cast<double>(min), static_cast<double>(max), salt);
        const float narrow = GetValue(static_cast<float>(min), static_cast<float>(max), salt);

        // The floating-point results are written as raw bits, so a difference in the last bit
        // fails the row.
        EXPECT_EQ(fmt::format("{}\t{}\t{}\t{}\t{:016x}\t{:08x}\t{}", salt, min, max, GetValue(min, max, salt),
                              std::bit_cast<std::uint64_t>(wide), std::bit_cast<std::uint32_t>(narrow),
                              fmt::join(next, ",")),
                  line);
    }
    // Without this, an absent or empty table would pass.
    EXPECT_GT(rows, 0);
}

TEST(Rolls, AnUpsideDownRangeIsAnError)
{
    EXPECT_THROW(GetValue(2, 1, 0), std::invalid_argument);
}

} // namespace Brackenvow
