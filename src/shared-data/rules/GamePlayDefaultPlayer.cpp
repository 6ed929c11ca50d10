/*
 * Keeps a player's creatures in line with its records and passes each turn phase on to them.
 * Creatures are synced first and deferred effects placed afterwards, because an effect may name a
 * creature further down the list as its caster.
 */
#include "shared-data/rules/GamePlayDefaultPlayer.h"

#include "shared-data/rules/RecordSync.h"

namespace Brackenvow
{

GamePlayDefaultPlayer::GamePlayDefaultPlayer(IGamePlayRoom& room, SnapshotPtr snapshot, StatePtr state,
                                             ListedEffectors effectors)
    : _room(&room)
{
    if (!snapshot)
        throw std::invalid_argument("A player needs a snapshot.");
    Sync(std::move(snapshot), std::move(state));
    if (effectors == ListedEffectors::PlaceNow)
        PlaceDeferredEffectors();
}

void GamePlayDefaultPlayer::SetState(SnapshotPtr snapshot, StatePtr state)
{
    Sync(std::move(snapshot), std::move(state));
    PlaceDeferredEffectors();
}

void GamePlayDefaultPlayer::Sync(SnapshotPtr snapshot, StatePtr state)
{
    if (snapshot)
        _snapshot = snapshot;
    // Unlike a creature, a player does not keep its old values on a null state: the record and
    // both counters are cleared.
    _state = state;
    _inactiveTurns = state ? state->InactiveTurns : 0;
    _wasActiveThisTurn = state && state->WasActiveThisTurn;

    const auto creatures =
        PairRecords(snapshot, &RoomPlayerSnapshotDto::Creatures, state, &RoomPlayerStateDto::Creatures);
    DropUnlisted(_creatures, creatures);
    UpdateOrCreate(_creatures, creatures, [this](const auto& records) {
        return std::make_shared<GamePlayDefaultCreature>(*this, records.Snapshot, records.State,
                                                         ListedEffectors::Defer);
    });
}

void GamePlayDefaultPlayer::PlaceDeferredEffectors()
{
    // Does nothing for creatures whose effects are already placed.
    for (const auto& creature : _creatures)
        creature->PlaceDeferredEffectors();
}

bool GamePlayDefaultPlayer::IsAlive() const
{
    // False for a player without creatures.
    return std::ranges::any_of(_creatures, &IGamePlayCreature::IsAlive);
}

void GamePlayDefaultPlayer::TickCreatures(void (IGamePlayTurnTick::*tick)())
{
    // Walks a copy, so a tick may change the player's list.
    for (const CreaturePtr& creature : Creatures())
        (*creature.*tick)();
}

} // namespace Brackenvow
