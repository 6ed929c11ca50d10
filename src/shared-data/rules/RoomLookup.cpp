/*
 * Looks things up in a battle room by linear search through the lists that the room, its players
 * and its creatures hand out. The id comes from each object's snapshot, so none of them may be
 * without one. Nothing is cached: a result reflects the lists as they are at the time of the call.
 */
#include "shared-data/rules/RoomLookup.h"

#include "shared-data/rules/RecordSync.h"

namespace Brackenvow
{

namespace
{

template <class Pointer>
Pointer FindById(const std::vector<Pointer>& objects, const NullableString& id)
{
    const auto found = std::ranges::find(objects, id, [](const Pointer& each) { return IdOf(*each->Snapshot()); });
    return found == objects.end() ? nullptr : *found;
}

} // namespace

std::vector<CreaturePtr> AllCreatures(const IGamePlayRoom& room)
{
    std::vector<CreaturePtr> creatures;
    for (const PlayerPtr& player : room.Players())
        std::ranges::copy(player->Creatures(), std::back_inserter(creatures));
    return creatures;
}

PlayerPtr FindPlayer(const IGamePlayRoom& room, const NullableString& userId)
{
    return FindById(room.Players(), userId);
}

CreaturePtr FindCreature(const IGamePlayRoom& room, const NullableString& id)
{
    return FindById(AllCreatures(room), id);
}

CreaturePtr FindCreature(const IGamePlayPlayer& player, const NullableString& id)
{
    return FindById(player.Creatures(), id);
}

AbilityPtr FindAbility(const IGamePlayCreature& creature, const NullableString& id)
{
    return FindById(creature.Abilities(), id);
}

// Goes through the four lists in turn, and within each by creature, ability and phase. A
// definition to apply is therefore found before one with the same id to remove, whichever ability
// holds it.
EffectorDataPtr FindEffectorData(const TargetList& creatures, const NullableString& id)
{
    std::vector<const AbilityPhaseDto*> phases;
    for (const IGamePlayCreature* creature : creatures)
    {
        for (const AbilityPtr& ability : creature->Abilities())
        {
            for (const AbilityPhaseDto& phase : *ability->Snapshot()->Phases)
                phases.push_back(&phase);
        }
    }

    std::vector<EffectorDataPtr> candidates;
    for (const auto list :
         {&AbilityPhaseDto::EffectorsToApplyAtCaster, &AbilityPhaseDto::EffectorsToApplyAtTargets,
          &AbilityPhaseDto::EffectorsToRemoveFromCaster, &AbilityPhaseDto::EffectorsToRemoveFromTargets})
    {
        for (const AbilityPhaseDto* phase : phases)
            std::ranges::copy(phase->*list, std::back_inserter(candidates));
    }

    // Walks by index because the loop appends to the vector it reads, and a push may move the
    // storage. If A and B are candidates and A nests C, the order is A, B, C.
    for (std::size_t i = 0; i < candidates.size(); ++i)
    {
        if (candidates[i]->Id == id)
            return candidates[i];
        if (EffectorDataPtr nested = candidates[i]->EffectorData)
            candidates.push_back(std::move(nested));
    }
    return nullptr;
}

} // namespace Brackenvow
