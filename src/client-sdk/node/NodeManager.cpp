/*
 * Keeps at most one current node connection and the game object that belongs to it, and asks the
 * backend and the nodes over HTTP about their state. StartGame and TryToReconnect go through
 * Connect, which makes a new SignalRWrapper the current one and then starts it. Its events come
 * back through the callbacks that Listen registers, which create the game, pass on room changes
 * and notify subscribers. A failed start, a close report and a disconnect all end in Drop, which
 * clears the slot that Connect needs empty. The mutex covers just the two pointers and the
 * disposed flag.
 */
#include "client-sdk/node/NodeManager.h"

#include "client-sdk/http/HttpHelper.h"
#include "client-sdk/node/GameClientService.h"
#include "client-sdk/node/HubMethods.h"
#include "client-sdk/node/HubPayload.h"
#include "client-sdk/node/SignalRWrapper.h"

#include <fmt/format.h>

namespace Brackenvow::Sdk
{

namespace
{

/// Nodes are pinged in turn, so one that is silent must not hold up matchmaking for long.
constexpr std::chrono::seconds PingTimeout{5};

} // namespace

HubConnectionState NodeManager::NodeConnectionState() const
{
    const WrapperPtr wrapper = Current();
    return wrapper ? wrapper->State() : HubConnectionState::Disconnected;
}

std::shared_ptr<IGameClientService> NodeManager::Game() const
{
    const std::lock_guard lock(_mutex);
    return _game;
}

// Hands out a copy of the pointer, so the caller can use the wrapper without the lock, and it
// stays alive even if another thread drops it meanwhile.
NodeManager::WrapperPtr NodeManager::Current() const
{
    const std::lock_guard lock(_mutex);
    return _signalR;
}

bool NodeManager::StartGame(const std::string& ipAddress, int port, const StartGameDto& model,
                            const CancellationToken& token)
{
    if (!Connect(ipAddress, port, token))
        return false;

    // Sent before the report below: if the link has been dropped since Connect, Send throws and
    // subscribers are not told of a started game.
    Send(HubMethods::Start, EncodePayload(model));
    OnChangeNodeConnection.RaiseUnguarded(true);
    return true;
}

void NodeManager::TryToReconnect(const std::string& ipAddress, int port, const CancellationToken& token)
{
    // An existing wrapper is reused, since Connect would refuse a second one. The result is not
    // checked here: if no wrapper is current afterwards, Send throws NetworkError.
    if (!Current())
        Connect(ipAddress, port, token);

    Send(HubMethods::Reconnect, {});
    OnChangeNodeConnection.RaiseUnguarded(true);
}

void NodeManager::EndGame()
{
    Send(HubMethods::Leave, {Net::HubArgument()});
}

void NodeManager::Send(const char* method, Net::HubArguments arguments)
{
    const WrapperPtr wrapper = Current();
    if (!wrapper)
        throw Net::NetworkError(fmt::format("Cannot send \"{}\": no node is connected.", method));
    wrapper->Connection().Send(method, std::move(arguments));
}

bool NodeManager::Connect(const std::string& ipAddress, int port, const CancellationToken& token)
{
    // Built before it becomes the current one, so that no other thread sees it half made.
    const auto wrapper = std::make_shared<SignalRWrapper>(_context);
    // Must come before Listen, which asks for the hub connection, and that throws until Connect
    // has built it.
    wrapper->Connect(ipAddress, port, SockerUrlRef, "Bearer", _context->Vars.Session().ApiSessionToken);
    // Handlers are in place before the start, so the first Connected report reaches them.
    Listen(wrapper);
    {
        const std::lock_guard lock(_mutex);
        // Of two threads that connect at once, the second finds the slot taken and returns false;
        // its wrapper was never started and is simply released.
        if (_signalR || _isDisposed)
            return false;
        _signalR = wrapper;
    }

    const Subscription giveUp = token.OnCancel([&] { wrapper->Dispose(); });
    // A cancellation that arrives just as the start succeeds also counts as a failure, and the new
    // connection is taken down again.
    if (wrapper->ConnectToServer() && !token.IsCancellationRequested())
        return true;

    // Left in place, a wrapper that never started would refuse every later game.
    wrapper->Disconnect();
    Drop(wrapper);
    // Tells the two failures apart, after the cleanup: a cancelled call throws, any other failed
    // start returns false.
    token.ThrowIfCancellationRequested();
    return false;
}

auto NodeManager::WhileCurrent(const WrapperPtr& wrapper, auto handler)
{
    // Weak pointers, because the callback is stored inside the wrapper's own events and a shared
    // one would keep the wrapper alive for ever. The two locked copies last through the handler,
    // so the plain `this` that the handlers of Listen capture stays valid while they run.
    return [weakSelf = weak_from_this(), weakWrapper = std::weak_ptr(wrapper), handler](const auto& value) mutable {
        const auto self = weakSelf.lock();
        const WrapperPtr sender = weakWrapper.lock();
        if (self && sender && sender == self->Current())
            handler(sender, value);
    };
}

void NodeManager::Listen(const WrapperPtr& wrapper)
{
    const auto onState = [this](const WrapperPtr& sender, HubConnectionState state) { HandleState(sender, state); };
    const auto onClosed = [this](const WrapperPtr& sender, const auto&) { Drop(sender); };
    // The flag lives in this handler, so each connection starts with no room seen.
    const auto onRoom = [this, hadRoom = false](const WrapperPtr&, const Net::HubArgument& argument) mutable {
        HandleCurrentRoom(argument, hadRoom);
    };
    const auto onError = [this](const WrapperPtr&, const Net::HubArgument& argument) {
        OnRoomError.RaiseUnguarded(DecodePayload<ServerErrorDto>(argument));
    };

    wrapper->OnStateChanged.Subscribe(WhileCurrent(wrapper, onState)).Detach();
    wrapper->OnClosed.Subscribe(WhileCurrent(wrapper, onClosed)).Detach();
    wrapper->Connection().On(HubMethods::CurrentRoom, WhileCurrent(wrapper, onRoom)).Detach();
    wrapper->Connection().On(HubMethods::RoomError, WhileCurrent(wrapper, onError)).Detach();
}

void NodeManager::HandleState(const WrapperPtr& wrapper, HubConnectionState state)
{
    // The Connected report after a regained link finds the game already there and keeps it. On the
    // first one, the game is stored before subscribers are told, so they can fetch it with Game.
    if (state == HubConnectionState::Connected && OnChangeNodeConnectionState.HasSubscribers() && !Game())
        CreateGame(wrapper);

    OnChangeNodeConnectionState.RaiseUnguarded(state, wrapper->Token());
    OnChangeNodeConnection.RaiseUnguarded(std::nullopt);
}

void NodeManager::CreateGame(const WrapperPtr& wrapper)
{
    // The manager owns the game, so a shared pointer in this callback would make a cycle that
    // frees neither.
    const auto disconnect = [weak = weak_from_this()] {
        if (const auto self = weak.lock())
            self->Disconnect({});
    };
    auto game = std::make_shared<GameClientService>(_context, wrapper, _account.Get(), disconnect,
                                                    OnEndGame.CurrentSubscribers());
    game->Listen();

    const std::lock_guard lock(_mutex);
    _game = std::move(game);
}

void NodeManager::HandleCurrentRoom(const Net::HubArgument& argument, bool& hadRoom)
{
    const std::optional<RoomCurrentDto> room = DecodePayload<RoomCurrentDto>(argument);
    OnChangeRoom.RaiseUnguarded(room);
    // Only the change from a room to none ends the connection. For the reports none, room, none,
    // the first leaves the flag false, the second sets it, and the third disconnects.
    if (!room && hadRoom)
        Disconnect({});
    hadRoom = room.has_value();
}

bool NodeManager::Disconnect(const CancellationToken& token)
{
    FinishDisconnect(BeginDisconnect(), token);
    return true;
}

void NodeManager::Dispose()
{
    {
        // Set before the current wrapper is read below. A racing Connect has either stored its
        // wrapper already, and it is picked up there, or sees the flag and refuses.
        const std::lock_guard lock(_mutex);
        _isDisposed = true;
    }
    // BeginDisconnect runs here, on the caller's thread, as the capture is made; just the waiting
    // part goes to the other thread. The captured shared pointer keeps the manager alive until
    // that is done.
    _context->Threads.Run([self = shared_from_this(), wrapper = BeginDisconnect()](const CancellationToken& token) {
        self->FinishDisconnect(wrapper, token);
    });
}

NodeManager::WrapperPtr NodeManager::BeginDisconnect()
{
    OnRoomDisconnect.Raise();

    std::shared_ptr<IGameClientService> game; // Released after the lock.
    const std::lock_guard lock(_mutex);
    game = std::move(_game);
    // The wrapper stays current until FinishDisconnect drops it, so no new connection can start
    // while the old one is stopping.
    return _signalR;
}

void NodeManager::FinishDisconnect(const WrapperPtr& wrapper, const CancellationToken& token)
{
    if (wrapper)
    {
        // Cancelling the token disposes of the wrapper, so that the stop below need not be waited
        // out.
        const Subscription giveUp = token.OnCancel([&] { wrapper->Dispose(); });
        wrapper->Disconnect();
        Drop(wrapper);
    }
    OnChangeNodeConnection.RaiseUnguarded(std::nullopt);
}

void NodeManager::Drop(const WrapperPtr& wrapper)
{
    std::shared_ptr<IGameClientService> game; // Released after the lock.
    const std::lock_guard lock(_mutex);
    // Makes repeated and late calls harmless. The close report and FinishDisconnect may both drop
    // the same wrapper, and a late report from an old one must not clear its successor or that
    // one's game.
    if (_signalR != wrapper)
        return;
    game = std::move(_game);
    _signalR.reset();
}

RequestPtr<ServerBundleDto> NodeManager::GetServerState()
{
    auto request =
        HttpHelper(_context).Send<ServerBundleDto>(HttpRequestType::GET, fmt::format("{}/state", SelfUrlHost));
    // Runs when the caller executes the request, not here. The shared pointer keeps the manager
    // alive as long as the request holds this handler.
    const auto onAnswer = [self = shared_from_this()](const auto&, const auto& response) {
        if (response.Data)
            self->ReportServerState(*response.Data);
    };
    request->OnAfterExecute.Subscribe(onAnswer).Detach();
    return request;
}

ServerBundleDto NodeManager::GetServerStatePing(const CancellationToken& token)
{
    HttpCustomResponse<ServerBundleDto> response = GetServerState()->Execute(token);
    if (response.HasError)
        throw Net::NetworkError(response.Error ? response.Error->Message : "");
    if (!response.Data)
        throw Net::NetworkError("The backend sent no node list.");

    for (ServerBundleNodeDto& node : response.Data->Nodes)
        Ping(node, token);
    // The handler from GetServerState has reported the list as it arrived; this second report
    // carries the ping times. It must precede the move below, which empties the data.
    ReportServerState(*response.Data);
    return std::move(*response.Data);
}

void NodeManager::Ping(ServerBundleNodeDto& node, const CancellationToken& token) const
{
    const std::string url =
        fmt::format("http://{0}:{1}/api/CheckConnection/ping-pong", std::string_view(node.IpAddress), node.Port);
    const auto request =
        HttpHelper(_context).Send<ServerBundleDto>(HttpRequestType::POST, url, /*useServerHost=*/false);
    request->Client.Timeout = PingTimeout;

    const Clock& clock = _context->Vars.TimeSource();
    const TimeSpan start = clock.Elapsed();
    // A node that fails to answer keeps the PingInMs it came with. The time is rounded to the
    // nearest millisecond, so 12.6 ms is stored as 13.
    if (!request->Execute(token).HasError)
        node.PingInMs =
            static_cast<int>(std::chrono::round<std::chrono::milliseconds>(clock.Elapsed() - start).count());
}

void NodeManager::ReportServerState(const ServerBundleDto& state)
{
    // Stored first, so that a subscriber who calls ServerState sees the state being reported.
    _serverState.Set(state);
    OnChangeServerState.RaiseUnguarded(state);
}

bool NodeManager::CheckCurrentGame(const std::string& ipAddress, int port, const CancellationToken& token)
{
    const Net::HttpRequest request{.Url = fmt::format("http://{0}:{1}/api/games/current", ipAddress, port),
                                   .Headers = {{"Authorization", _context->Vars.Session().Authorization()}}};
    const CancellationSource cancellation = _context->LinkedWith(token);
    try
    {
        // Exactly 200 means yes; another success code such as 204 gives false, as does a network
        // failure.
        return Net::HttpClient().Send(request, cancellation.Token()).Status == 200;
    }
    catch (const Net::NetworkError&)
    {
        return false;
    }
}

} // namespace Brackenvow::Sdk
