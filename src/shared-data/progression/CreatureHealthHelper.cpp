/*
 * Gives a newborn creature's random base health by type and rarity, and derives maximum health
 * from a base and a level. CalcBaseHealth searches the fixed table that HealthConfigs exposes.
 */
#include "shared-data/progression/CreatureHealthHelper.h"

#include "base/EnumNames.h"
#include "shared-data/rules/SubtractiveRandom.h"

#include <cmath>

namespace Brackenvow::CreatureHealthHelper
{

std::span<const CreatureHealthModelDto> HealthConfigs()
{
    using enum CreatureType;
    using Rarity = RarityType;
    static constexpr CreatureHealthModelDto table[] = {
        {Tidefang, Rarity::Common, 90, 100},     {Tidefang, Rarity::Rare, 95, 105},
        {Tidefang, Rarity::Legendary, 100, 110}, {Brimlet, Rarity::Common, 70, 80},
        {Brimlet, Rarity::Rare, 75, 85},         {Brimlet, Rarity::Legendary, 80, 90},
        {Glimmerkin, Rarity::Common, 70, 80},    {Glimmerkin, Rarity::Rare, 75, 85},
        {Glimmerkin, Rarity::Legendary, 80, 90}, {Marrowick, Rarity::Common, 80, 90},
        {Marrowick, Rarity::Rare, 85, 95},       {Marrowick, Rarity::Legendary, 90, 100},
    };
    return table;
}

float CalcBaseHealth(CreatureType type, RarityType rarity)
{
    // One generator per thread, so concurrent calls share no generator state and need no lock.
    thread_local SubtractiveRandom random;
    for (const CreatureHealthModelDto& row : HealthConfigs())
    {
        // The draw is scaled to the range and rounded: 0.37 in 90 to 100 gives 93.7, so 94.
        if (row.Type == type && row.Rarity == rarity)
            return static_cast<float>(
                std::nearbyint(random.NextDouble() * (row.HealthMax - row.HealthMin) + row.HealthMin));
    }
    throw std::invalid_argument("There is no health range for a " + EnumName(rarity) + " " + EnumName(type) + ".");
}

float CalcMaxHealth(float baseHealth, float level)
{
    // Base 94 at level 4 gives 106.
    return level * 3 + baseHealth;
}

} // namespace Brackenvow::CreatureHealthHelper
