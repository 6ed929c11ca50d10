#include "stand-in/node/Party.h"

namespace Brackenvow::StandIn
{

namespace
{

RoomPlayerCreatureAbilitySnapshotDto ToSnapshot(const CreatureAbilityDto& ability)
{
    return {.Id = ability.Id,
            .Rarity = ability.Rarity,
            .Loops = ability.Loops,
            .FrameVisualId = ability.FrameVisualId,
            .IconVisualId = ability.IconVisualId,
            .DescriptionVisualId = ability.DescriptionVisualId,
            .Name = ability.Name,
            .NameTranslations = ability.NameTranslations,
            .Description = ability.Description,
            .DescriptionTranslations = ability.DescriptionTranslations,
            .CoolDown = ability.CoolDown,
            .Index = ability.Index,
            .IsAvailableForUse = ability.IsAvailableForUse,
            .Phases = ability.Phases};
}

} // namespace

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
    for (const CreatureAbilityDto& ability : tables.AbilitiesOf(creature))
    {
        snapshot.Abilities.push_back(ToSnapshot(ability));
        state.Abilities.push_back(
            {.Id = ability.Id, .Index = ability.Index, .IsAvailableForUse = ability.IsAvailableForUse});
    }
    Snapshot.Creatures.push_back(std::move(snapshot));
    State.Creatures.push_back(std::move(state));
}

Party NewParty(const std::string& userId, const std::string& name, DateTime joinedAt)
{
    return {.Snapshot = {.UserId = userId, .UserName = name, .JoinedAt = joinedAt}, .State = {.UserId = userId}};
}

} // namespace Brackenvow::StandIn
