#pragma once

#include "client-sdk/node/IGameClientService.h"

namespace Brackenvow::SDKWrappers
{

/// One node connection's room, on the main thread: it has the SDK change the room model there, and raises the room's
/// events there, in order. The node service makes one for each connection; events that are still queued share it.
class GameClientService final : public std::enable_shared_from_this<GameClientService>
{
public:
    /// Relays the events of `clientService`, in place of any earlier client's.
    void Initialize(std::shared_ptr<Sdk::IGameClientService> clientService);

    /// Lets go of the client. What was queued before is still raised.
    void Dispose();

    std::optional<std::string> Id() const;

    /// Null before the first state, and after `Dispose`.
    std::shared_ptr<IGamePlayRoom> Room() const;

    void UpdatePlayer(const UpdatePlayerStateDto& model);
    void ApplyCreatureAbility(const GameApplyCreatureAbilityDto& model);
    void NextTurn();

    Event<> OnGamePlayRoomInit;
    Event<> OnGameInactivtyKick;
    Event<GameRoomState> OnChangeRoomState;
    Event<const std::optional<ServerErrorDto>&> OnRoomError;
    Event<RoomStateEventType> OnRoomEvent;
    Event<const PlayerPtr&> OnChangeForwardPlayerRef;
    /// Caster, targets, ability and salt of a cast that the node has confirmed.
    Event<const CreaturePtr&, const Sdk::PhaseTargets&, const AbilityPtr&, int> OnUseCreatureAbility;

private:
    template <class... Args>
    void Relay(const Event<Args...>& source, Event<Args...> GameClientService::* target);

    std::shared_ptr<Sdk::IGameClientService> _clientService;
    Subscriptions _relays;
};

} // namespace Brackenvow::SDKWrappers
