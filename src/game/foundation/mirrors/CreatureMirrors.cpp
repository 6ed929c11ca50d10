/*
 * Converts creatures and party members between mirrors and records, and builds the creature that
 * enters a room. A party member converts the creature it refers to, and that creature converts its
 * abilities from one of two lists.
 */
#include "game/foundation/mirrors/CreatureMirrors.h"

namespace Brackenvow
{

namespace
{

// The new id goes into the result only; the mirror is not changed.
NullableString OrNewId(const NullableString& id)
{
    return id.empty() ? NullableString(NewGuid()) : id;
}

} // namespace

CreatureDto CreatureDtoWrapper::ToDto() const
{
    CreatureDto dto;
    CopyCreatureTraits(dto, *this);
    dto.Id = OrNewId(Id);
    // Absent metadata becomes a default object, so it does not stay absent over a round trip.
    dto.NftMetadata = NftMetadata.value_or(NftMetadataDto{});
    dto.Abilities = AbilitiesToDto();
    return dto;
}

CreatureDtoWrapper CreatureDtoWrapper::FromDto(const CreatureDto& dto)
{
    CreatureDtoWrapper mirror;
    CopyCreatureTraits(mirror, dto);
    mirror.Id = dto.Id;
    mirror.NftMetadata = dto.NftMetadata;
    // UseLocalData stays false in the new mirror, so this list is the one read back.
    mirror.Abilities = ConvertAll(dto.Abilities, &CreatureAbilityDtoWrapper::FromDto);
    return mirror;
}

std::vector<CreatureAbilityDto> CreatureDtoWrapper::AbilitiesToDto() const
{
    // Each asset must be set and filled; value() throws on one without data.
    if (UseLocalData)
        return ConvertAll(AbilitiesLocal, [](const auto& asset) { return asset->Data.value().ToDto(); });
    return ConvertAll(Abilities, &CreatureAbilityDtoWrapper::ToDto);
}

AccountCreatureDto AccountCreatureDtoWrapper::ToDto() const
{
    return {{}, OrNewId(CreatureId), AccountId, ConvertPresent(CreatureRef, &CreatureDtoWrapper::ToDto), HealthCurrent};
}

AccountCreatureDtoWrapper AccountCreatureDtoWrapper::FromDto(const AccountCreatureDto& dto)
{
    return {dto.CreatureId, dto.AccountId, ConvertPresent(dto.CreatureRef, &CreatureDtoWrapper::FromDto),
            dto.HealthCurrent};
}

RoomPlayerCreature::RoomPlayerCreature(const AccountCreatureDtoWrapper& dto)
    : Id(NewGuid()), HealthCurrent(dto.HealthCurrent), Abilities(dto.CreatureRef.value().AbilitiesToDto())
{
    // The initialiser list has already called value(), which throws without a creature, so this
    // dereference has one.
    CopyCreatureTraits(*this, *dto.CreatureRef);
}

} // namespace Brackenvow
