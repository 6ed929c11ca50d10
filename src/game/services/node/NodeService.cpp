/*
 * Follows the SDK's node manager once a user has signed in, and hands its events to the main
 * thread. A sign-in subscribes to the manager; the Connected state then makes the `_game` wrapper,
 * and Disconnected or a room disconnect drops it. Requests run on a worker through `Call`, except
 * `GetServerState` and `EndGame`, which call the manager on the caller's own thread.
 */
#include "game/services/node/NodeService.h"

#include "base/EnumNames.h"
#include "client-sdk/GameClientManager.h"
#include "game/services/backend/BackendCalls.h"
#include "game/services/session/UserService.h"

#include <fmt/core.h>

namespace Brackenvow::SDKWrappers
{

namespace
{

constexpr std::string_view Tag = "NodeService";

using Nodes = Sdk::INodeManager;
using Token = const CancellationToken&;

} // namespace

NodeService::NodeService(ICustomLogger& logger, UserService& userService)
    : ClientService(logger, userService),
      _signIns(userService.OnChangeAuthorized.Subscribe(this, &NodeService::Initialize))
{}

template <class Argument>
void NodeService::Relay(const Event<Argument>& source, Event<Argument>& target)
{
    // `Argument` may be a reference, but the inner capture copies what it refers to, so the queued
    // call does not depend on the SDK's object still being there.
    _nodeEvents += source.Subscribe([event = &target](Argument argument) {
        CorvaneCoroutineDispatcher::Enqueue([event, argument] { event->Raise(argument); });
    });
}

// A sign-out returns early and leaves the subscriptions as they are; the next sign-in replaces
// them.
void NodeService::Initialize(bool isAuthorized)
{
    const auto nodes = Client().NodeManager();
    if (!isAuthorized || !nodes)
        return;

    // Without this, a second sign-in would have each event raised twice.
    _nodeEvents.Clear();
    Relay(nodes->OnRoomError, OnRoomError);
    // The SDK waits for this one, so that the room's events are heard before it asks the node for anything.
    _nodeEvents += nodes->OnChangeNodeConnectionState.Subscribe([this](HubConnectionState state, Token token) {
        try
        {
            CorvaneCoroutineDispatcher::EnqueueAndWait([this, state] { HandleConnectionState(state); }, token);
        }
        catch (const OperationCanceled&)
        {
            // The connection is being given up, so there is nothing left to hold back.
        }
    });
    Relay(nodes->OnChangeServerState, OnChangeServerState);
    Relay(nodes->OnChangeRoom, OnChangeRoom);
    // This path raises no connection state, so `Game()` can become null without
    // `OnChangeNodeConnectionState`.
    _nodeEvents +=
        nodes->OnRoomDisconnect.Subscribe([this] { CorvaneCoroutineDispatcher::Enqueue([this] { DropGame(); }); });
    Relay(nodes->OnEndGame, OnEndGame);
}

void NodeService::HandleConnectionState(HubConnectionState state)
{
    Logger.OnLogInfo(Tag, fmt::format("Node connection state changed {0}", EnumName(state)));
    if (state == HubConnectionState::Disconnected)
    {
        Logger.OnLogInfo(Tag, fmt::format("Node disconnected game is null?: {0}", FormatBool(!_game)));
        DropGame();
    }
    else if (state == HubConnectionState::Connected)
    {
        Logger.OnLogInfo(Tag, "Node connected");
        const auto nodes = Client().NodeManager();
        // A wrapper that is still there after a reconnection is kept, along with the subscriptions
        // that others hold on its events. States other than Connected and Disconnected leave
        // `_game` alone and are only passed on.
        if (const auto client = nodes ? nodes->Game() : nullptr; client && !_game)
        {
            _game = std::make_shared<GameClientService>();
            _game->Initialize(client);
        }
    }
    // Comes after the change to `_game`; raised earlier, it would let listeners read the game of
    // the previous state.
    OnChangeNodeConnectionState.Raise(state);
}

void NodeService::DropGame()
{
    // `_game` is null before `Dispose` runs, and a second call finds nothing to do, as when a room
    // disconnect is followed by Disconnected. Anyone still holding the wrapper gets a null
    // `Room()` from it.
    if (const auto game = std::exchange(_game, nullptr))
        game->Dispose();
}

HubConnectionState NodeService::NodeConnectionState() const
{
    const auto nodes = Client().NodeManager();
    return nodes ? nodes->NodeConnectionState() : HubConnectionState::Disconnected;
}

std::optional<ServerBundleDto> NodeService::ServerState() const
{
    const auto nodes = Client().NodeManager();
    return nodes ? nodes->ServerState() : std::nullopt;
}

template <class Operation, class Result>
void NodeService::Call(std::string tag, Operation operation, Reply<Result> reply)
{
    // The lambda keeps its own copy of `nodes` for the worker. Without a manager, the operation
    // does not run and `reply` is not called from here.
    if (const auto nodes = IfSignedIn(&Sdk::GameClientManager::NodeManager))
        BackendCalls(Logger).Run(
            std::move(tag), [nodes, operation](Token token) { return operation(*nodes, token); }, reply,
            BackendCalls::FailureOf(reply));
}

void NodeService::StartGame(const std::string& ipAddress, int port, const StartGameDto& model, Reply<bool> reply)
{
    // Captures by value, because the worker may run this after the caller's address and model are
    // gone.
    const auto start = [=](Nodes& nodes, Token token) { return nodes.StartGame(ipAddress, port, model, token); };
    Call("NodeService: StartGame:", start, std::move(reply));
}

void NodeService::GetServerState(Reply<const ServerBundleDto&> reply)
{
    if (const auto nodes = IfSignedIn(&Sdk::GameClientManager::NodeManager))
        BackendCalls(Logger).Send("NodeService: GetServersState:", nodes->GetServerState(), std::move(reply));
}

void NodeService::GetServerStatePing(Reply<const ServerBundleDto&> reply)
{
    const auto fetch = [](Nodes& nodes, Token token) { return nodes.GetServerStatePing(token); };
    Call("NodeService: GetServersStatePing:", fetch, std::move(reply));
}

void NodeService::EndGame(Reply<bool> reply)
{
    // Sent from here, so that its answer is queued before anything that the node says to it.
    const auto nodes = IfSignedIn(&Sdk::GameClientManager::NodeManager);
    if (!nodes)
        return;
    try
    {
        nodes->EndGame();
        CorvaneCoroutineDispatcher::Enqueue([reply] { reply(true); });
    }
    catch (const std::exception&)
    {
        // The text is made inside the handler, because the queued call runs after the exception
        // has been dealt with. Both outcomes are queued, so `reply` does not run inside `EndGame`.
        const std::string text = Log::Describe(std::current_exception());
        Logger.OnLogError("NodeService: EndGame:", text);
        CorvaneCoroutineDispatcher::Enqueue([reply, text] { reply.Fail(text); });
    }
}

void NodeService::Disconnect(Reply<bool> reply)
{
    const auto disconnect = [](Nodes& nodes, Token token) {
        // What `Disconnect` itself returns is not looked at: true means that it did not throw.
        nodes.Disconnect(token);
        return true;
    };
    Call("NodeService: Disconnect:", disconnect, std::move(reply));
}

void NodeService::CheckCurrentGame(const std::string& ipAddress, int port, Reply<bool> reply)
{
    const auto check = [=](Nodes& nodes, Token token) { return nodes.CheckCurrentGame(ipAddress, port, token); };
    Call("NodeService: CheckCurrentGame:", check, std::move(reply));
}

void NodeService::TryToReconnect(const std::string& ipAddress, int port, Reply<> reply)
{
    const auto rejoin = [=](Nodes& nodes, Token token) {
        nodes.TryToReconnect(ipAddress, port, token);
        return true;
    };
    // `Call` needs a result to pass on, so `rejoin` makes up a true, and this adapter drops it
    // before calling the caller's `reply`, which takes no argument. A failure still reaches that
    // `reply`.
    Call("NodeService: TryToReconnect:", rejoin,
         Reply<bool>({}, [reply](bool) { reply(); }, BackendCalls::FailureOf(reply)));
}

} // namespace Brackenvow::SDKWrappers
