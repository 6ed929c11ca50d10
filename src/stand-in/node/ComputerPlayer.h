#pragma once

#include "shared-data/records/Records.h"
#include "shared-data/rules/IGamePlayRoom.h"
#include "shared-data/rules/SubtractiveRandom.h"
#include "shared-data/tables/ContentTables.h"

namespace Brackenvow::StandIn
{

/// The forward player's next cast as the computer would make it; none when it would end the turn.
///
/// It tries every cast on a copy of the room and takes the one that leaves its side best off, though the easier it is,
/// the more often it takes any that helps at all. It does not peek at the salt, and suffers taunts and confusion as a
/// person does.
std::optional<GameApplyCreatureAbilityDto> ChooseCast(const IGamePlayRoom& room, BotDifficulty difficulty,
                                                      SubtractiveRandom& random);

} // namespace Brackenvow::StandIn
