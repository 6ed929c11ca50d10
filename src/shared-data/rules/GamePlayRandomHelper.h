#pragma once

#include "shared-data/rules/SubtractiveRandom.h"

namespace Brackenvow::GamePlayRandomHelper
{

// The rolls of a cast, in [min, max). Each is the first draw of a fresh generator seeded with the salt, so the same
// salt and range always give the same number, here and on the server.

inline int GetValue(int min, int max, int salt)
{
    return SubtractiveRandom(salt).Next(min, max);
}

inline double GetValue(double min, double max, int salt)
{
    return (max - min) * SubtractiveRandom(salt).NextDouble() + min;
}

inline float GetValue(float min, float max, int salt)
{
    const float range = max - min;
    return static_cast<float>(range * SubtractiveRandom(salt).NextDouble() + min);
}

} // namespace Brackenvow::GamePlayRandomHelper
