#pragma once

#include "shared-data/progression/ArgumentError.h"

namespace Brackenvow::RandomHelper
{

/// A random index below `count`, where index i has the weight (i + 1) to the power of the factor: 0.01 makes the
/// chances nearly equal, and 1 favours the high indices most. Throws ArgumentError outside that range.
int GetIndex(int count, double uniquenessFactor);

} // namespace Brackenvow::RandomHelper
