/*
 * Gives an empty ability asset its starting content and writes a filled one as JSON.
 */
#include "game/foundation/mirrors/AbilityData.h"

#include "base/Json.h"
#include "base/Log.h"

namespace Brackenvow
{

void AbilityData::InitializeDefaults()
{
    // Existing content is left alone, so a second call keeps the first id.
    if (Data)
        return;

    Data = {
        .Id = NewGuid(),
        .Rarity = RarityType::Common,
        .Name = "New Ability",
        .Description = "Default description.",
        .IsAvailableForReshuffle = true,
        .CreatureTypeWhichCanReceive = {CreatureType::Brimlet, CreatureType::Glimmerkin},
        .Loops = 1,
    };
    Log::Info("Initialized new AbilityData with ID: " + Data->Id);
}

std::string AbilityData::ToJson() const
{
    // An asset without data makes value() throw.
    return Brackenvow::ToJson(Data.value().ToDto(), 2);
}

} // namespace Brackenvow
