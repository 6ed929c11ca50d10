/*
 * Builds state records from the live objects by walking down from the room: its overload calls the
 * one for players, which calls the one for creatures. Each takes its object as const and keeps the
 * order of the lists it walks.
 */
#include "shared-data/rules/CaptureState.h"

namespace Brackenvow
{

RoomPlayerCreatureStateDto CaptureState(const IGamePlayCreature& creature)
{
    RoomPlayerCreatureStateDto state{.Id = creature.Snapshot()->Id,
                                     .HealthCurrent = creature.HealthCurrent().Value(),
                                     .ActionPoints = creature.ActionPoints().Value()};
    for (const AbilityPtr& ability : creature.Abilities())
    {
        state.Abilities.push_back({.Id = ability->Snapshot()->Id,
                                   .CoolDown = ability->CoolDown(),
                                   .Index = ability->Index(),
                                   .IsAvailableForUse = ability->IsAvailableForUse()});
    }
    for (const EffectorPtr& effector : creature.Effectors())
    {
        // An effect may have no caster, so the pointer is tested before its snapshot is read.
        const IGamePlayCreature* caster = effector->CastedByRef();
        state.Effectors.push_back({.Id = effector->Data()->Id,
                                   .TurnsRemaining = effector->TurnsRemaining(),
                                   .CreatureRefId = state.Id,
                                   .CastedByRefId = caster ? caster->Snapshot()->Id : NullableString()});
    }
    return state;
}

RoomPlayerStateDto CaptureState(const IGamePlayPlayer& player)
{
    RoomPlayerStateDto state{.UserId = player.Snapshot()->UserId,
                             .InactiveTurns = player.InactiveTurns(),
                             .WasActiveThisTurn = player.WasActiveThisTurn()};
    for (const CreaturePtr& creature : player.Creatures())
        state.Creatures.push_back(CaptureState(*creature));
    return state;
}

RoomStateDto CaptureState(const IGamePlayRoom& room)
{
    // The turn, salt and similar values are taken from the last record, so a copy of it is the
    // starting point. A room that has none yet starts from the defaults, with turn 0.
    RoomStateDto state = room.State() ? *room.State() : RoomStateDto();
    // The copied record brings its own players along. Without this step a room of two would report
    // four, the outdated ones first.
    state.Players.clear();
    for (const PlayerPtr& player : room.Players())
        state.Players.push_back(CaptureState(*player));
    return state;
}

} // namespace Brackenvow
