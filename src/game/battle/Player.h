#pragma once

#include "game/battle/creatures/CreatureTypes.h"
#include "shared-data/rules/IGamePlayPlayer.h"

namespace Brackenvow
{

class TeamsContainer;

struct CreatureGroup
{
    /// In the order of the hand, the creature bar and the ticks.
    CreatureList Creatures;
};

/// One side of the battle: the room's player, with the creatures that stand in the world for it. Its team owns it.
class Player final : public IGamePlayPlayer, public std::enable_shared_from_this<Player>
{
public:
    Player(Brackenvow::TeamsContainer& teamsContainer, PlayerPtr player, bool isLocalPlayer);

    /// The room's player, which the node keeps up to date.
    const PlayerPtr Core;
    Brackenvow::TeamsContainer& TeamsContainer;
    const std::string UserId;
    const bool IsLocalPlayer;
    Brackenvow::CreatureGroup CreatureGroup;

    SnapshotPtr Snapshot() const override { return Core->Snapshot(); }
    StatePtr State() const override { return Core->State(); }
    /// Does nothing: each creature is resynchronised by itself.
    void SetState(SnapshotPtr, StatePtr) override {}

    IGamePlayRoom* RoomRef() const override { return Core->RoomRef(); }
    /// The scene owns them, so these pointers keep nothing alive.
    std::vector<CreaturePtr> Creatures() const override;
    int InactiveTurns() const override { return _inactiveTurns; }
    void SetInactiveTurns(int turns) override { _inactiveTurns = turns; }
    bool WasActiveThisTurn() const override { return _wasActiveThisTurn; }
    void SetWasActiveThisTurn(bool wasActive) override { _wasActiveThisTurn = wasActive; }
    bool IsAlive() const override;

    void PreTurnTick() override;
    void TurnTick() override;
    void AfterTurnTick() override;
    /// The same without resynchronising the creatures.
    void PlayAfterTurnTick();

private:
    void TickCreatures(void (WorldCreature::*tick)());

    int _inactiveTurns = 0;
    bool _wasActiveThisTurn = false;
};

} // namespace Brackenvow
