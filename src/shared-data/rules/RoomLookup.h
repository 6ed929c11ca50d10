#pragma once

#include "shared-data/rules/IGamePlayRoom.h"

namespace Brackenvow
{

/// Every creature, player by player.
std::vector<CreaturePtr> AllCreatures(const IGamePlayRoom& room);

// The first with that id, or null.

PlayerPtr FindPlayer(const IGamePlayRoom& room, const NullableString& userId);
CreaturePtr FindCreature(const IGamePlayRoom& room, const NullableString& id);
CreaturePtr FindCreature(const IGamePlayPlayer& player, const NullableString& id);
AbilityPtr FindAbility(const IGamePlayCreature& creature, const NullableString& id);

/// Searches the phases of the creatures' abilities: first their own lists, then the definitions nested in those.
EffectorDataPtr FindEffectorData(const TargetList& creatures, const NullableString& id);

} // namespace Brackenvow
