#pragma once

#include "game/foundation/mirrors/CreatureMirrors.h"
#include "shared-data/records/RoomSnapshotRecords.h"
#include "shared-data/records/RoomStateRecords.h"

/// Conversions between the forms that a creature or an ability takes in a room, in an account and in authoring.
namespace Brackenvow::RoomDataExtensions
{

AccountCreatureDto From(const RoomPlayerCreatureSnapshotDto& snapshot, const RoomPlayerCreatureStateDto& state,
                        const std::string& accountId);

/// Each ability's cooldown is what it still has to wait: none if the state does not list it.
CreatureDto From(const RoomPlayerCreatureSnapshotDto& snapshot, const RoomPlayerCreatureStateDto& state);

CreatureDto From(const AccountCreatureDto& dto);
CreatureDto From(const AccountCreatureDtoWrapper& dto);
CreatureDto From(const RoomPlayerCreature& dto);

CreatureAbilityDto CreatureAbilityDtoFrom(const AbilityDto& abilityDto);
CreatureAbilityDto From(const RoomPlayerCreatureAbilitySnapshotDto& dto, int cooldown);

AbilityEditDto From(const AbilityDto& dto);
CreatureEditDto From(const CreatureDto& dto);

} // namespace Brackenvow::RoomDataExtensions
