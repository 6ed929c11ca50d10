/*
 * Declares the manager of the single node connection. Calls from the game and reports from the hub
 * meet here on different threads, so the connection, the game and the disposed flag share one
 * mutex, while the account and the server state each have a guard of their own. A disconnect is
 * split into a part that runs at once and a part that waits, which lets Dispose move the wait to
 * another thread.
 */
#pragma once

#include "client-sdk/node/INodeManager.h"
#include "net/hub/HubProtocol.h"

namespace Brackenvow::Sdk
{

class SignalRWrapper;

// Must be held by a shared pointer: Dispose and GetServerState call shared_from_this, and the
// event callbacks act only while a weak pointer to the manager can be locked.
class NodeManager final : public SdkService<INodeManager>, public std::enable_shared_from_this<NodeManager>
{
public:
    static constexpr std::string_view SelfUrlHost = "/api/app/host";
    static constexpr std::string_view SockerUrlRef = "/s/c";

    using SdkService::SdkService;

    HubConnectionState NodeConnectionState() const override;
    // Empty until a first answer with data has been reported.
    std::optional<ServerBundleDto> ServerState() const override { return _serverState.Get(); }
    std::shared_ptr<IGameClientService> Game() const override;
    // Read when a game is created, so it has to be set before the node connects.
    void SetAccount(UserPtr account) override { _account.Set(std::move(account)); }

    bool StartGame(const std::string& ipAddress, int port, const StartGameDto& model,
                   const CancellationToken& token) override;
    void TryToReconnect(const std::string& ipAddress, int port, const CancellationToken& token) override;
    void EndGame() override;
    bool Disconnect(const CancellationToken& token) override;

    RequestPtr<ServerBundleDto> GetServerState() override;
    ServerBundleDto GetServerStatePing(const CancellationToken& token) override;
    bool CheckCurrentGame(const std::string& ipAddress, int port, const CancellationToken& token) override;

    /// Starts `Disconnect`, and refuses to connect again.
    void Dispose() override;

private:
    using WrapperPtr = std::shared_ptr<SignalRWrapper>;

    bool Connect(const std::string& ipAddress, int port, const CancellationToken& token);
    void Listen(const WrapperPtr& wrapper);
    /// A callback that calls `handler` only while this manager lives and `wrapper` is its current one.
    auto WhileCurrent(const WrapperPtr& wrapper, auto handler);
    void HandleState(const WrapperPtr& wrapper, HubConnectionState state);
    void CreateGame(const WrapperPtr& wrapper);
    void HandleCurrentRoom(const Net::HubArgument& argument, bool& hadRoom);
    void Send(const char* method, Net::HubArguments arguments);

    WrapperPtr BeginDisconnect();
    void FinishDisconnect(const WrapperPtr& wrapper, const CancellationToken& token);
    void Drop(const WrapperPtr& wrapper);
    WrapperPtr Current() const;

    void Ping(ServerBundleNodeDto& node, const CancellationToken& token) const;
    void ReportServerState(const ServerBundleDto& state);

    Guarded<UserPtr> _account;
    Guarded<std::optional<ServerBundleDto>> _serverState;

    /// Never held while a subscriber runs or the wrapper waits.
    mutable std::mutex _mutex;
    WrapperPtr _signalR;
    // Belongs to `_signalR`: Drop clears both under one lock.
    std::shared_ptr<IGameClientService> _game;
    bool _isDisposed = false;
};

} // namespace Brackenvow::Sdk
