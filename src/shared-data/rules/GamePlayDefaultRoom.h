#pragma once

#include "shared-data/rules/GamePlayDefaultPlayer.h"

#include <functional>

namespace Brackenvow
{

/// A room by the rules that the server shares. Whoever feeds it records owns it, and the battle that shows it shares
/// it.
///
/// The callbacks run inside SetState, in the order init, event, room state, forward player; any may be empty. One that
/// throws ends that SetState.
class GamePlayDefaultRoom final : public IGamePlayRoom
{
public:
    explicit GamePlayDefaultRoom(std::function<void()> onGamePlayRoomInit = {},
                                 std::function<void(const PlayerPtr&)> onChangeForwardPlayerRef = {},
                                 std::function<void(GameRoomState)> onChangeRoomState = {},
                                 std::function<void(RoomStateEventType)> onRoomEvent = {});

    /// Both are null until the first SetState.
    SnapshotPtr Snapshot() const override { return _snapshot; }
    StatePtr State() const override { return _state; }

    void SetState(SnapshotPtr snapshot, StatePtr state) override;
    /// Takes the records' values over. If the forward player has changed, the turn's ticks then run on top of them.
    /// Throws std::invalid_argument, and changes nothing, when the state is null.
    void SetState(SnapshotPtr snapshot, StatePtr state, std::optional<RoomStateEventType> event) override;

    std::vector<PlayerPtr> Players() const override { return {_players.begin(), _players.end()}; }
    PlayerPtr ForwardPlayerRef() const override;
    void UseCreatureAbility(IGamePlayCreature& caster, const CastTargets& phaseTargets,
                            IGamePlayCreatureAbility& ability, int salt) override;

    /// Ticks the forward player.
    void PreTurnTick() override;
    /// These two tick the other player, whose turn has just ended.
    void TurnTick() override;
    void AfterTurnTick() override;

private:
    void SyncPlayers(const SnapshotPtr& snapshot, const StatePtr& state);
    void ChangeTurn();
    NullableString ForwardPlayerId() const;
    PlayerPtr WaitingPlayer() const;

    SnapshotPtr _snapshot;
    StatePtr _state;
    std::vector<std::shared_ptr<GamePlayDefaultPlayer>> _players;
    std::function<void()> _onGamePlayRoomInit;
    std::function<void(const PlayerPtr&)> _onChangeForwardPlayerRef;
    std::function<void(GameRoomState)> _onChangeRoomState;
    std::function<void(RoomStateEventType)> _onRoomEvent;
    std::optional<GameRoomState> _oldRoomState;
    bool _initRoomExecuted = false;
};

} // namespace Brackenvow
