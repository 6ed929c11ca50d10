#pragma once

#include "shared-data/records/Record.h"

#include <span>

namespace Brackenvow
{

/// The range of a newborn creature's health.
struct CreatureHealthModelDto
{
    CreatureType Type{};
    RarityType Rarity{};
    float HealthMin = 0;
    float HealthMax = 0;
};
BRACKENVOW_JSON_RECORD(CreatureHealthModelDto, "", (), (Type, Rarity, HealthMin, HealthMax))

/// Any thread may call these.
namespace CreatureHealthHelper
{

std::span<const CreatureHealthModelDto> HealthConfigs();

/// A random whole number in the pair's range. Throws std::invalid_argument for a pair that has none.
float CalcBaseHealth(CreatureType type, RarityType rarity);
float CalcMaxHealth(float baseHealth, float level);

} // namespace CreatureHealthHelper

} // namespace Brackenvow
