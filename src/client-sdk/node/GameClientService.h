#pragma once

#include "client-sdk/UserPtr.h"
#include "client-sdk/node/IGameClientService.h"
#include "net/hub/HubProtocol.h"

namespace Brackenvow::Sdk
{

class SignalRWrapper;

/// The node manager creates one at a connection's first Connected report, and drops it with the connection.
class GameClientService final : public SdkService<IGameClientService>,
                                public std::enable_shared_from_this<GameClientService>
{
public:
    using EndGameCallback = std::function<void(const std::optional<RoomStateActionRecieveReward>&)>;

    GameClientService(SdkContextPtr context, std::shared_ptr<SignalRWrapper> socket, UserPtr account,
                      std::function<void()> onDisconnectFnRef, EndGameCallback onEndGame);

    /// Registers the handlers, which go with the connection. Apart from the constructor because they hold this weakly.
    void Listen();

    std::optional<std::string> Id() const override { return std::nullopt; }
    std::shared_ptr<IGamePlayRoom> GamePlayRoom() const override { return _room; }
    void SetStateDispatcher(StateDispatcher dispatcher) override { _stateDispatcher.Set(std::move(dispatcher)); }

    void UpdatePlayer(const UpdatePlayerStateDto& model) override;
    void ApplyCreatureAbility(const GameApplyCreatureAbilityDto& model) override;
    void NextTurn() override;

private:
    void Send(const char* method, Net::HubArguments arguments);
    void HandleError(const Net::HubArgument& argument);
    void HandleState(const Net::HubArgument& argument);
    void Apply(const RoomStateBundleDto& bundle);
    std::optional<RoomStateActionRecieveReward> FindReward(const RoomStateBundleDto& bundle) const;
    void ReportCast(const RoomStateActionUseAbilityDto& cast);

    const std::shared_ptr<SignalRWrapper> _socket;
    const UserPtr _account;
    const std::function<void()> _onDisconnectFnRef;
    const EndGameCallback _onEndGame;
    Guarded<StateDispatcher> _stateDispatcher;
    std::shared_ptr<IGamePlayRoom> _room;
};

} // namespace Brackenvow::Sdk
