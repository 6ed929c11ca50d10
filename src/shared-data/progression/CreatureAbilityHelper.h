#pragma once

#include <optional>

namespace Brackenvow::CreatureAbilityHelper
{

/// The stored level from which the slot unlocks; none for the two that are always open and for any other.
constexpr std::optional<int> UnlockLevel(int index)
{
    if (index == 2)
        return 4;
    if (index == 3)
        return 9;
    return std::nullopt;
}

/// Whether a creature of that level has unlocked the ability slot.
constexpr bool IsAvailableForUse(float level, int index)
{
    return index == 0 || index == 1 || (UnlockLevel(index) && level >= *UnlockLevel(index));
}

} // namespace Brackenvow::CreatureAbilityHelper
