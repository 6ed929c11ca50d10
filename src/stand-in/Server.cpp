/*
 * Binds the accounts, the game node, the HTTP routes and the hub connections into one server on
 * one port. HTTP requests go to the router, and hub messages go to the node by way of a line for
 * each connection. Handlers that may change what the node waits for end with RunDeadlines, which
 * does the due work and sets the alarm for the next deadline; the alarm then posts RunDeadlines to
 * the server's thread. Calls from other threads that need the node go through AskNode, so that the
 * node is not used on two threads at once.
 */
#include "stand-in/Server.h"

#include "net/server/HttpServer.h"
#include "stand-in/AccountLinks.h"
#include "stand-in/Alarm.h"
#include "stand-in/backend/Endpoints.h"
#include "stand-in/node/GameNode.h"

#include <future>

namespace Brackenvow::StandIn
{

namespace
{

constexpr std::string_view HubPath = "/s/c";

Net::WebSocketLimits WebSocketLimitsFor(const ServerOptions& options)
{
    Net::WebSocketLimits limits = Net::HttpServerOptions().WebSockets;
    // Only an absent option keeps the HTTP server's default; a limit of 0 is passed on as 0.
    if (options.MaxUnsentBytes)
        limits.MaxUnsentBytes = *options.MaxUnsentBytes;
    return limits;
}

/// The hub's limits, on the server's clock.
Net::HubLimits HubLimitsFor(const ServerOptions& options)
{
    Net::HubLimits limits = options.Hub;
    limits.TimeSource = options.TimeSource;
    return limits;
}

} // namespace

// Members are built in the order of their declaration, whatever the order of the initializers:
// _links takes _hubLimits, _node takes _realm, and Http needs all of them. Moving a field can
// therefore hand a constructor something that is not built yet.
class Server::Parts
{
public:
    explicit Parts(const ServerOptions& options)
        : _hubLimits(HubLimitsFor(options)), _links(_hubLimits),
          _realm(Tables::Load(options.TablesFolder), options.DataFolder, Purse(options.TokenLedger),
                 *options.TimeSource, options.Seed ? SubtractiveRandom(*options.Seed) : SubtractiveRandom()),
          _node(_realm, options.Times, options.MaxRooms), _router(MakeRouter(options)),
          _alarm(std::in_place, _realm.Time, [this] { Http.Post([this] { RunDeadlines(); }); }),
          Http({.Address = options.Address,
                .Port = options.Port,
                .OnRequest = [this](const Net::HttpRequest& request) { return _router.Answer(request); },
                .OnUpgrade = [this](const Net::HttpRequest& request) { return OpenHub(request); },
                .MaxConnections = options.MaxConnections.value_or(Net::HttpServerOptions().MaxConnections),
                .TimeSource = options.TimeSource,
                .WebSockets = WebSocketLimitsFor(options)})
    {}

    ~Parts()
    {
        // Each of the two threads calls on the other's object.
        Http.Stop();
        // Only after the stop, since handlers reach RunDeadlines, which dereferences _alarm. It
        // cannot be left to the fields' own destruction either: Http is declared last and so goes
        // first, while the alarm's callback still posts to it.
        _alarm.reset();
    }

    /// Whether more is due already.
    bool RunDeadlines()
    {
        const std::optional<DateTime> next = _node.RunDeadlines();
        _alarm->Set(next);
        // A deadline at this very moment counts as due: with the clock at 12:00:05, a next
        // deadline of 12:00:05 gives true and one of 12:00:06 gives false. CatchUp loops on this;
        // the other callers leave the rest to the alarm.
        return next && *next <= _realm.Time.UtcNow();
    }

    /// Runs `question` on the server's thread and waits for its answer.
    template <class Question, class Answer = std::invoke_result_t<Question, GameNode&>>
    Answer AskNode(Question question)
    {
        // A packaged_task cannot be copied, so it is shared to keep the posted lambda copyable. It
        // also stores what the question throws, which get() throws again for the caller. The
        // caller must be on another thread, since get() blocks until the server's thread has run
        // the work.
        const auto work = std::make_shared<std::packaged_task<Answer(GameNode&)>>(std::move(question));
        std::future<Answer> answer = work->get_future();
        Http.Post([this, work] { (*work)(_node); });
        return answer.get();
    }

private:
    // Runs while _router is being built, before _alarm and Http exist. The lambdas made here may
    // use those two when they are called, but nothing may call them during the setup.
    Router MakeRouter(const ServerOptions& options)
    {
        const auto onFreshStart = [this](const std::string& accountId) {
            _node.OnFreshStart(accountId);
            RunDeadlines();
        };
        Router router(_realm.Accounts);
        AddSignInEndpoints(router, _realm, onFreshStart);
        AddAccountEndpoints(router, _realm);
        AddStoreEndpoints(router, _realm);
        AddStaticDataEndpoints(router, _realm);
        AddCreatureEndpoints(router, _realm, options.PortraitsFolder, onFreshStart);

        using enum Access;
        router.Add("GET", "/api/app/host/state", SignedIn, [this](const Call& call) { return ListNodes(call); });
        router.Add("POST", "/api/CheckConnection/ping-pong", SignedIn, [](const Call&) { return Net::HttpResponse(); });
        // A player who is in no game gets 204, a success without a body, and not an error.
        router.Add("GET", "/api/games/current", SignedIn, [this](const Call& call) {
            const auto room = _node.CurrentRoom(call.AccountId);
            return room ? JsonResponse(*room) : Net::HttpResponse{.Status = 204};
        });
        router.Add("POST", std::string(HubPath) + "/negotiate", SignedIn,
                   [](const Call&) { return Net::AnswerHubNegotiation(); });
        return router;
    }

    ServerBundleDto ListNodes(const Call& call) const
    {
        const Net::Url origin = call.Origin();
        // Clients put the address into a URL as it stands, so one of IPv6 needs its brackets.
        const bool isIpv6 = origin.Host.find(':') != std::string::npos;
        return {_realm.Time.UtcNow(),
                {{.Id = "stand-in",
                  .IpAddress = isIpv6 ? '[' + origin.Host + ']' : origin.Host,
                  .Port = NodePort.load().value_or(origin.Port),
                  .AvailablePlayerSlots = _node.FreeSlots()}}};
    }

    Net::UpgradeAnswer OpenHub(const Net::HttpRequest& request)
    {
        try
        {
            // Checked before authentication, so a wrong path is answered with 404 whoever asks.
            if (Router::PathOf(request) != HubPath)
                throw Refusal(HttpStatus::NotFound, "There is no such hub.");
            const auto line = std::make_shared<Line>(_router.Authenticate(request));
            return _links.Open(line->UserId, [&](std::shared_ptr<Net::HubBudget> budget) {
                return Net::ServeHub(HandlersFor(line), _hubLimits, std::move(budget));
            });
        }
        catch (const Refusal& refusal)
        {
            return Router::Refuse(refusal);
        }
    }

    // Each handler that needs the line holds a share of it, so the line lives for as long as the
    // handlers do.
    Net::HubHandlers HandlersFor(const LinePtr& line)
    {
        Net::HubHandlers handlers;
        handlers.OnConnected = [this, line](std::shared_ptr<Net::HubPeer> peer) {
            line->Open(std::move(peer));
            _node.OnConnected(*line);
        };
        handlers.OnInvocation = [this, line](const std::string& method, const Net::HubArguments& arguments) {
            _node.OnMessage(line, method, arguments);
            RunDeadlines();
        };
        handlers.OnMalformed = [line](const std::string& problem) {
            line->Refuse(ErrorType::PlayerIncorrectAction, "The message is malformed: " + problem);
        };
        handlers.OnBatchDone = [line] { line->EndBatch(); };
        // A full server may cut a quiet connection for a newcomer, but never one that a game is played on.
        handlers.IsInUse = [this, line] { return _node.IsSeated(*line); };
        handlers.OnDisconnected = [this, line](bool wasOrderly) {
            _node.OnDisconnected(line, wasOrderly);
            // A game may now wait for its player in place of going on.
            RunDeadlines();
        };
        return handlers;
    }

    const Net::HubLimits _hubLimits;
    AccountLinks _links;
    Realm _realm;
    GameNode _node;
    const Router _router;
    std::optional<Alarm> _alarm;

public:
    // Atomic because AdvertiseNodePort writes it on its caller's thread while ListNodes reads it
    // on the server's.
    std::atomic<std::optional<int>> NodePort;
    /// Last, since it starts to serve at once.
    Net::HttpServer Http;
};

Server::Server(const ServerOptions& options) : _parts(std::make_unique<Parts>(options)) {}

// Defined here, where Parts is complete, as the unique_ptr needs in order to delete it.
Server::~Server() = default;

int Server::Port() const
{
    return _parts->Http.Port();
}

std::string Server::Origin() const
{
    return _parts->Http.Origin();
}

// Passing nullopt returns to the port by which each client came.
void Server::AdvertiseNodePort(std::optional<int> port)
{
    _parts->NodePort = port;
}

void Server::CatchUp()
{
    // One round may leave a further deadline already due, so the rounds repeat, all within one
    // posted task, until the next one lies ahead of the clock or there is none.
    _parts->AskNode([this](GameNode&) {
        while (_parts->RunDeadlines())
            continue;
    });
}

std::shared_ptr<const RoomStateDto> Server::RoomStateOf(const std::string& userId)
{
    // Capturing userId by reference works because AskNode waits for the answer before it returns.
    return _parts->AskNode([&](GameNode& node) { return node.RoomStateOf(userId); });
}

} // namespace Brackenvow::StandIn
