/*
 * Wraps one seeded generator, so that the same seed and the same order of calls give the same
 * choices.
 */
#pragma once

#include "shared-data/rules/SubtractiveRandom.h"

namespace Brackenvow::Testing
{

/// The random choices of one actor in a run.
class Dice
{
public:
    explicit Dice(int seed) : _random(seed) {}

    int NewSeed() { return _random.Next(); }
    // From 0 up to, but not including, the limit.
    int Below(std::size_t limit) { return _random.Next(static_cast<int>(limit)); }
    float Between(float low, float high) { return low + (high - low) * static_cast<float>(_random.NextDouble()); }
    bool OneIn(std::size_t count) { return Below(count) == 0; }

    // The items must not be empty, and the reference points into them.
    const auto& Pick(const auto& items) { return items[Below(std::size(items))]; }

private:
    SubtractiveRandom _random;
};

} // namespace Brackenvow::Testing
