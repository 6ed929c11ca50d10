#pragma once

#include "game/foundation/mirrors/AbilityData.h"
#include "shared-data/records/CreatureRecords.h"

namespace Brackenvow
{

struct CreatureDtoWrapper
{
    /// A mirror without an id gives a new one each time.
    CreatureDto ToDto() const;
    static CreatureDtoWrapper FromDto(const CreatureDto& dto);
    CreatureDtoWrapper Copy() const { return *this; }

    std::vector<CreatureAbilityDto> AbilitiesToDto() const;

    NullableString Id;
    int ModelRefId = 0;
    CreatureType Type{};
    RarityType Rarity{};
    float Level = 0;
    float HealthMax = 0;
    /// Whether the abilities are `AbilitiesLocal` and not `Abilities`.
    bool UseLocalData = false;
    std::optional<NftMetadataDto> NftMetadata = NftMetadataDto{};
    std::vector<std::shared_ptr<AbilityData>> AbilitiesLocal;
    std::vector<CreatureAbilityDtoWrapper> Abilities;
};

/// A member of a party: of a mission's enemies, a pool, or the player's choice for the next match.
struct AccountCreatureDtoWrapper
{
    /// A mirror without an id gives a new one each time.
    AccountCreatureDto ToDto() const;
    static AccountCreatureDtoWrapper FromDto(const AccountCreatureDto& dto);
    AccountCreatureDtoWrapper Copy() const { return *this; }

    NullableString CreatureId;
    NullableString AccountId;
    std::optional<CreatureDtoWrapper> CreatureRef;
    float HealthCurrent = 0;
};

/// A creature as it enters a room, under an id of its own.
struct RoomPlayerCreature
{
    RoomPlayerCreature() = default;
    explicit RoomPlayerCreature(const AccountCreatureDtoWrapper& dto);

    NullableString Id;
    int ModelRefId = 0;
    CreatureType Type{};
    RarityType Rarity{};
    float Level = 0;
    float HealthMax = 0;
    float HealthCurrent = 0;
    std::vector<CreatureAbilityDto> Abilities;
};

} // namespace Brackenvow
