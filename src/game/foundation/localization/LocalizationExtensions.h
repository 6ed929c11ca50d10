#pragma once

#include "shared-data/records/Enumerations.h"

#include <string_view>

namespace Brackenvow::LocalizationExtensions
{

/// The key of a rarity's name in the string table.
constexpr std::string_view GetLocalizationString(RarityType rarity)
{
    switch (rarity)
    {
    case RarityType::Common:
        return "ID_RARITY_COMMON";
    case RarityType::Rare:
        return "ID_RARITY_RARE";
    case RarityType::Legendary:
        return "ID_RARITY_EPIC";
    default:
        return "ID_RARITY_UNKNOWN";
    }
}

} // namespace Brackenvow::LocalizationExtensions
