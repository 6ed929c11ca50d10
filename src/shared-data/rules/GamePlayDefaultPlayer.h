/*
 * Declares a player that takes its counters and creatures from records, and whose tick methods all
 * go through TickCreatures, differing only in the phase they pass. Building and updating share
 * Sync, which leaves the effects of new creatures waiting for PlaceDeferredEffectors.
 */
#pragma once

#include "shared-data/rules/GamePlayDefaultCreature.h"
#include "shared-data/rules/IGamePlayRoom.h"

namespace Brackenvow
{

/// A player by the rules that the server shares. It owns the creatures that its records name.
class GamePlayDefaultPlayer final : public IGamePlayPlayer
{
public:
    // Whoever passes Defer must call PlaceDeferredEffectors once the other players' creatures
    // exist.
    GamePlayDefaultPlayer(IGamePlayRoom& room, SnapshotPtr snapshot, StatePtr state,
                          ListedEffectors effectors = ListedEffectors::PlaceNow);

    SnapshotPtr Snapshot() const override { return _snapshot; }
    // Null after a sync that brought no state record.
    StatePtr State() const override { return _state; }
    // Places waiting effects as well, even if the player was built with Defer.
    void SetState(SnapshotPtr snapshot, StatePtr state) override;
    /// Does what ListedEffectors::Defer put off, if anything.
    void PlaceDeferredEffectors();

    IGamePlayRoom* RoomRef() const override { return _room.Get(); }
    // A new list that shares the creatures, so changing it does not touch the player's own.
    std::vector<CreaturePtr> Creatures() const override { return {_creatures.begin(), _creatures.end()}; }
    int InactiveTurns() const override { return _inactiveTurns; }
    void SetInactiveTurns(int turns) override { _inactiveTurns = turns; }
    bool WasActiveThisTurn() const override { return _wasActiveThisTurn; }
    void SetWasActiveThisTurn(bool wasActive) override { _wasActiveThisTurn = wasActive; }
    bool IsAlive() const override;

    void PreTurnTick() override { TickCreatures(&IGamePlayTurnTick::PreTurnTick); }
    void TurnTick() override { TickCreatures(&IGamePlayTurnTick::TurnTick); }
    void AfterTurnTick() override { TickCreatures(&IGamePlayTurnTick::AfterTurnTick); }

private:
    void Sync(SnapshotPtr snapshot, StatePtr state);
    void TickCreatures(void (IGamePlayTurnTick::*tick)());

    RulesLink<IGamePlayRoom> _room;
    SnapshotPtr _snapshot;
    StatePtr _state;
    std::vector<std::shared_ptr<GamePlayDefaultCreature>> _creatures;
    int _inactiveTurns = 0;
    bool _wasActiveThisTurn = false;
};

} // namespace Brackenvow
