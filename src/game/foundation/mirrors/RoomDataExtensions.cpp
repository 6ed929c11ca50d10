/*
 * Builds shared records of creatures and abilities from the forms they have in a room, an account
 * or authoring. Whole creatures go through MakeCreature, which takes the id, the traits and the
 * abilities separately because they can come from different sources. Ability definitions go
 * through ConvertDefinition, while a room's ability is built on its own because its cooldown comes
 * from the state.
 */
#include "game/foundation/mirrors/RoomDataExtensions.h"

#include <algorithm>

namespace Brackenvow
{

namespace
{

// Fields not set here, such as the metadata, keep the record's defaults.
CreatureDto MakeCreature(const NullableString& id, const auto& traits, std::vector<CreatureAbilityDto> abilities)
{
    CreatureDto creature;
    CopyCreatureTraits(creature, traits);
    creature.Id = id;
    creature.Abilities = std::move(abilities);
    return creature;
}

// The translations are not carried over: CopyAbilityFace leaves them out and nothing here adds
// them.
template <class To>
To ConvertDefinition(const AbilityDto& from)
{
    To to;
    CopyAbilityFace(to, from);
    to.Phases = from.Phases;
    to.IsAvailableForReshuffle = from.IsAvailableForReshuffle;
    to.ApplyToCreatureTypes = from.ApplyToCreatureTypes;
    return to;
}

} // namespace

AccountCreatureDto RoomDataExtensions::From(const RoomPlayerCreatureSnapshotDto& snapshot,
                                            const RoomPlayerCreatureStateDto& state, const std::string& accountId)
{
    // Current health comes from the state, while the maximum comes from the snapshot with the
    // other traits.
    return {{}, snapshot.Id, accountId, From(snapshot, state), state.HealthCurrent};
}

CreatureDto RoomDataExtensions::From(const RoomPlayerCreatureSnapshotDto& snapshot,
                                     const RoomPlayerCreatureStateDto& state)
{
    const auto withCooldown = [&](const RoomPlayerCreatureAbilitySnapshotDto& ability) {
        // Matches by id, and the first match counts. If the snapshot says 3 and the state says 1
        // for the same ability, the result is 1.
        const auto current = std::ranges::find(state.Abilities, ability.Id, &RoomPlayerCreatureAbilityStateDto::Id);
        return From(ability, current == state.Abilities.end() ? 0 : current->CoolDown);
    };
    return MakeCreature(snapshot.Id, snapshot, ConvertAll(snapshot.Abilities, withCooldown));
}

CreatureDto RoomDataExtensions::From(const AccountCreatureDto& dto)
{
    const CreatureDto& creature = dto.CreatureRef.value();
    // The id is the one in the account's record, not the one in the creature it refers to. Without
    // a creature, value() above throws.
    return MakeCreature(dto.CreatureId, creature, creature.Abilities);
}

CreatureDto RoomDataExtensions::From(const AccountCreatureDtoWrapper& dto)
{
    const CreatureDtoWrapper& creature = dto.CreatureRef.value();
    return MakeCreature(dto.CreatureId, creature, creature.AbilitiesToDto());
}

CreatureDto RoomDataExtensions::From(const RoomPlayerCreature& dto)
{
    // These are ability records already, but the conversion reduces them to their definition,
    // without translations.
    return MakeCreature(dto.Id, dto, ConvertAll(dto.Abilities, CreatureAbilityDtoFrom));
}

CreatureAbilityDto RoomDataExtensions::CreatureAbilityDtoFrom(const AbilityDto& abilityDto)
{
    return ConvertDefinition<CreatureAbilityDto>(abilityDto);
}

CreatureAbilityDto RoomDataExtensions::From(const RoomPlayerCreatureAbilitySnapshotDto& dto, int cooldown)
{
    CreatureAbilityDto ability;
    CopyAbilityFace(ability, dto);
    // This has to follow CopyAbilityFace, which has just written the snapshot's own cooldown.
    ability.CoolDown = cooldown;
    ability.Phases = dto.Phases;
    ability.IsAvailableForUse = dto.IsAvailableForUse;
    ability.Index = dto.Index;
    return ability;
}

AbilityEditDto RoomDataExtensions::From(const AbilityDto& dto)
{
    return ConvertDefinition<AbilityEditDto>(dto);
}

CreatureEditDto RoomDataExtensions::From(const CreatureDto& dto)
{
    CreatureEditDto edit{.Id = dto.Id,
                         .Name = "",
                         .Description = "",
                         .ForTutorialMode = dto.ForTutorialMode,
                         .IsBot = dto.IsBot,
                         .MissionType = dto.MissionType};
    CopyCreatureTraits(edit, dto);
    // The edit record names its abilities by id only, so their content does not travel with it.
    edit.AbilityIds = ConvertAll(dto.Abilities, [](const AbilityDto& ability) { return std::string(ability.Id); });
    return edit;
}

} // namespace Brackenvow
