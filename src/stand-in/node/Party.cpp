/*
 * Builds one side of a game as two parallel records, a snapshot with each creature's fixed facts
 * and a state with what changes during play. Each call of `Add` appends one creature to both
 * lists, so the same index means the same creature in either.
 */
#include "stand-in/node/Party.h"

namespace Brackenvow::StandIn
{

void Party::Add(const Tables& tables, const CreatureRow& creature, float health)
{
    RoomPlayerCreatureSnapshotDto snapshot{.Id = creature.Id,
                                           .ModelRefId = static_cast<int>(creature.Type),
                                           .Type = creature.Type,
                                           .Rarity = creature.Rarity,
                                           .Level = creature.Level,
                                           .HealthMax = creature.HealthMax,
                                           .NftMetadataAttributes = std::make_shared<PartMap>(creature.Parts)};
    RoomPlayerCreatureStateDto state{.Id = creature.Id, .HealthCurrent = health};
    // The snapshot's abilities must be filled first, because the state's shorter list is derived
    // from them and keeps their order and indexes.
    snapshot.Abilities = tables.AbilitySnapshotsOf(creature);
    for (const RoomPlayerCreatureAbilitySnapshotDto& ability : snapshot.Abilities)
        state.Abilities.push_back(
            {.Id = ability.Id, .Index = ability.Index, .IsAvailableForUse = ability.IsAvailableForUse});
    // The moves come last, since the loop above still reads the snapshot.
    Snapshot.Creatures.push_back(std::move(snapshot));
    State.Creatures.push_back(std::move(state));
}

Party NewParty(const std::string& userId, const std::string& name, DateTime joinedAt)
{
    return {.Snapshot = {.UserId = userId, .UserName = name, .JoinedAt = joinedAt}, .State = {.UserId = userId}};
}

} // namespace Brackenvow::StandIn
