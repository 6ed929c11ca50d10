#pragma once

namespace Brackenvow::CreatureAbilityHelper
{

/// Whether a creature of that level has unlocked the ability slot.
constexpr bool IsAvailableForUse(float level, int index)
{
    return index == 0 || index == 1 || (index == 2 && level >= 4) || (index == 3 && level >= 9);
}

} // namespace Brackenvow::CreatureAbilityHelper
