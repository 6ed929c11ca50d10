#pragma once

#include "client-sdk/services/SdkService.h"
#include "shared-data/records/RoomMessageRecords.h"
#include "shared-data/records/ServerRecords.h"
#include "shared-data/rules/IGamePlayRoom.h"

namespace Brackenvow::Sdk
{

/// The targets of a confirmed cast, by loop and then by phase. It owns them, so it may wait in a queue.
using PhaseTargets = std::vector<std::vector<std::vector<CreaturePtr>>>;

/// Runs `unit` on the thread that owns the room model, and holds the calling thread until it has run; what the unit
/// throws it throws too. It must stop waiting once `token` is cancelled. The unit owns all it uses, so it may still be
/// run or dropped afterwards.
using StateDispatcher = std::function<void(std::function<void()> unit, const CancellationToken& token)>;

/// The client's side of one battle room, for as long as one node connection lasts.
///
/// The room model changes only inside the units that go through the state dispatcher, one message at a time; without a
/// dispatcher they run on the hub thread. Set it, and subscribe, before the Connected report returns.
class IGameClientService : public ISdkService
{
public:
    /// Nodes give their clients no identifier, so this is always absent.
    virtual std::optional<std::string> Id() const = 0;

    /// Null until the first state has been applied, then always the same. Only for the thread that runs the units.
    virtual std::shared_ptr<IGamePlayRoom> GamePlayRoom() const = 0;

    virtual void SetStateDispatcher(StateDispatcher dispatcher) = 0;

    /// The commands do not wait, and are lost while the connection is not active. Any thread may send them.
    virtual void UpdatePlayer(const UpdatePlayerStateDto& model) = 0;
    virtual void ApplyCreatureAbility(const GameApplyCreatureAbilityDto& model) = 0;
    virtual void NextTurn() = 0;

    /// The room model raises these four inside a unit, to those who had subscribed when it was built.
    Event<> OnGamePlayRoomInit;
    Event<const PlayerPtr&> OnChangeForwardPlayerRef;
    Event<GameRoomState> OnChangeRoomState;
    Event<RoomStateEventType> OnRoomEvent;

    /// Caster, targets, ability (null if the caster has no such one) and salt. Inside a unit, before the state that
    /// follows the cast is applied.
    Event<const CreaturePtr&, const PhaseTargets&, const AbilityPtr&, int> OnUseCreatureAbility;

    /// These two are raised on the hub thread. After a kick that somebody heard, the client disconnects.
    Event<const std::optional<ServerErrorDto>&> OnRoomError;
    Event<> OnGameInactivyKick;
};

} // namespace Brackenvow::Sdk
