/*
 * Draws a weighted random index by walking the running total of the weights past a random target.
 */
#include "shared-data/progression/RandomHelper.h"

#include "shared-data/rules/SubtractiveRandom.h"

#include <cmath>

namespace Brackenvow::RandomHelper
{

int GetIndex(int count, double uniquenessFactor)
{
    if (count <= 0)
        throw ArgumentError("Count must be greater than zero.", "count");
    // Written as a negation so that NaN, which fails both comparisons, is refused too.
    if (!(uniquenessFactor >= 0.01 && uniquenessFactor <= 1.0))
        throw ArgumentError("Uniqueness factor must be between 0.01 and 1.0.", "uniquenessFactor");

    const auto weight = [&](int index) { return std::pow(index + 1, uniquenessFactor); };
    double sum = 0;
    for (int index = 0; index < count; ++index)
        sum += weight(index);

    const double target = sum * SubtractiveRandom().NextDouble();
    double total = 0;
    for (int index = 0; index < count; ++index)
    {
        total += weight(index);
        // With count 3 and factor 1, a draw of 0.5 sets the target at 3; the totals 1, 3, 6 first
        // exceed it at index 2.
        if (total > target)
            return index;
    }
    return count - 1;
}

} // namespace Brackenvow::RandomHelper
