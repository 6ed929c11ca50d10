#include "SdkTest.h"
#include "base/EnumNames.h"
#include "client-sdk/node/HubMethods.h"
#include "client-sdk/node/HubPayload.h"
#include "client-sdk/node/SignalRWrapper.h"
#include "support/RawSocket.h"

#include <fmt/format.h>

#include <future>

namespace Brackenvow::Sdk
{
namespace
{

using namespace std::literals;
using namespace Testing;
using Type = RoomStateEventType;

std::string Call(const std::string& method, const std::string& arguments = "")
{
    return fmt::format(R"({{"type":1,"target":"{}","arguments":[{}]}})", method, arguments);
}

std::string Quoted(const auto& record)
{
    return '"' + ToBase64(ObjectTransformHelper::ToByteArray(record)) + '"';
}

/// Player A has the creatures X and Y, and player B has Z; each creature has the ability "bite".
RoomStateBundleDto Bundle(Type event, float health = 100, GameRoomState state = GameRoomState::InGame)
{
    RoomStateBundleDto bundle{.EventType = event, .State = std::make_shared<RoomStateDto>()};
    const auto snapshot = std::make_shared<RoomSnapshotDto>();
    bundle.Snapshot = snapshot;
    bundle.State->State = state;
    bundle.State->ForwardPlayerId = "A";
    for (const auto& [player, creatures] : {std::pair{"A", Lines{"X", "Y"}}, std::pair{"B", Lines{"Z"}}})
    {
        snapshot->Players.push_back({.UserId = player});
        bundle.State->Players.push_back({.UserId = player});
        for (const std::string& id : creatures)
        {
            snapshot->Players.back().Creatures.push_back({.Id = id, .HealthMax = 100, .Abilities = {{.Id = "bite"}}});
            bundle.State->Players.back().Creatures.push_back(
                {.Id = id, .HealthCurrent = health, .Abilities = {{.Id = "bite"}}});
        }
    }
    return bundle;
}

RoomStateBundleDto Cast(const char* caster, float health)
{
    RoomStateBundleDto bundle = Bundle(Type::UserAction, health);
    bundle.ActionRef = {
        RoomStateActionType::UseAbility,
        RoomStateActionUseAbilityDto{42, "A", caster, PhaseTargetIds{{{"Y", "X", "Y", "nobody"}, {"Z"}}}, "bite"}};
    return bundle;
}

RoomStateBundleDto AfterGame(Type event, std::vector<RoomStateActionRecieveReward> rewards)
{
    RoomStateBundleDto bundle = Bundle(event, 0, GameRoomState::AfterGame);
    bundle.ActionRef = {.Action = RoomStateActionType::RecieveReward, .RecieveRewards = std::move(rewards)};
    return bundle;
}

/// Listens to the node manager and its in-room clients as the game does, signed in as player B.
class NodeTest : public SdkTest
{
protected:
    NodeTest()
    {
        SignIn("A");
        SignIn("B");
        Nodes = Client->NodeManager();
        Nodes->OnChangeNodeConnectionState
            .Subscribe([this](HubConnectionState state, const CancellationToken&) { OnState(state); })
            .Detach();
        Note(Nodes->OnChangeNodeConnection, [](std::optional<bool> sent) { return sent ? "sent" : "-"; });
        Note(Nodes->OnRoomDisconnect, [] { return "disconnecting"; });
        Note(Nodes->OnChangeRoom, [](const auto& room) { return room ? "room " + room->RoomId : "no room"; });
        Note(Nodes->OnRoomError, [](const auto& error) { return "node error " + error->Message; });
        Note(Nodes->OnEndGame,
             [](const auto& reward) { return reward ? fmt::format("reward {}", reward->Experience) : "no reward"; });
    }

    ~NodeTest() override { Client.reset(); }

    template <class... Args>
    void Note(const Event<Args...>& event, auto describe)
    {
        event.Subscribe([this, describe](Args... args) { Events.Add(describe(args...)); }).Detach();
    }

    void OnState(HubConnectionState state)
    {
        Events.Add(EnumName(state));
        const auto game = Nodes->Game();
        if (state != HubConnectionState::Connected || Game.Set(game) == game)
            return;

        Note(game->OnGamePlayRoomInit, [] { return "init"; });
        Note(game->OnRoomEvent, [](Type event) { return EnumName(event); });
        Note(game->OnChangeRoomState, [](GameRoomState room) { return EnumName(room); });
        Note(game->OnChangeForwardPlayerRef,
             [](const PlayerPtr& player) { return "turn " + player->Snapshot()->UserId; });
        Note(game->OnRoomError, [](const auto& error) { return "room error " + error->Message; });
        Note(game->OnUseCreatureAbility,
             [](const CreaturePtr& caster, const PhaseTargets& targets, const AbilityPtr& ability, int salt) {
                 std::string line = fmt::format("{} at {} casts {} with {} on", caster->Snapshot()->Id.c_str(),
                                                caster->HealthCurrent().Value(), ability->Snapshot()->Id.c_str(), salt);
                 for (const auto& phase : targets.at(0))
                 {
                     line += ' ';
                     for (const CreaturePtr& target : phase)
                         line += target->Snapshot()->Id;
                 }
                 return line;
             });
    }

    bool StartGame() { return Nodes->StartGame("127.0.0.1", Server.Port(), Request); }

    void Connect()
    {
        ASSERT_TRUE(StartGame());
        ASSERT_EQ(Events.Take(), (Lines{"Connected", "-", "sent"}));
        ASSERT_EQ(Server.Frames.Take(1), Lines{Call(HubMethods::Start, Quoted(Request))});
    }

    void SendState(const RoomStateBundleDto& bundle)
    {
        Server.Peer()->Send(HubMethods::UpdateState, EncodePayload(bundle));
    }

    void ExpectEvents(const Lines& expected) { EXPECT_EQ(Events.Take(expected.size()), expected); }

    /// The same as a dispatcher that a main thread never serves.
    void HoldUpTheHubThread()
    {
        Game.Get()->SetStateDispatcher([this](const std::function<void()>&, const CancellationToken& token) {
            Events.Add("waiting");
            Time.SleepUntil(1h, token);
            token.ThrowIfCancellationRequested();
        });
        SendState(Bundle(Type::SyncState));
        ExpectEvents({"waiting"});
    }

    const StartGameDto Request{GameRoomType::Pve, 1, 2, Lines{"Z"}};
    std::shared_ptr<INodeManager> Nodes;
    Guarded<std::shared_ptr<IGameClientService>> Game;
};

TEST_F(NodeTest, CommandsReachTheNodeInOrder)
{
    EXPECT_THROW(Nodes->EndGame(), Net::NetworkError);
    Connect();
    EXPECT_EQ(Server.Requests.Take(), (Lines{"POST /s/c/negotiate?negotiateVersion=1 [Bearer secret-B] length 0",
                                             "GET /s/c [Bearer secret-B]"}));
    EXPECT_FALSE(StartGame());

    const auto game = Nodes->Game();
    const GameApplyCreatureAbilityDto cast{7, "Z", PhaseTargetIds{{{"X"}}}, "bite"};
    game->UpdatePlayer({true});
    game->ApplyCreatureAbility(cast);
    game->NextTurn();
    Nodes->TryToReconnect("unused", 0);
    Nodes->EndGame();
    Nodes->Disconnect();
    game->NextTurn();

    EXPECT_EQ(Server.Frames.Take(5),
              (Lines{Call(HubMethods::UpdateStatus, Quoted(UpdatePlayerStateDto{true})),
                     Call(HubMethods::ApplyCreatureAbility, Quoted(cast)), Call(HubMethods::NextTurn),
                     Call(HubMethods::Reconnect), Call(HubMethods::Leave, "null")}));
    EXPECT_EQ(Events.Take(), (Lines{"sent", "disconnecting", "Disconnected", "-", "-"}));
    EXPECT_FALSE(Nodes->Game());
}

TEST_F(NodeTest, AFailedStartLeavesNothingInTheWayOfTheNextGame)
{
    const RawSocket refusing;
    EXPECT_FALSE(Nodes->StartGame("127.0.0.1", refusing.Port(), Request));
    EXPECT_THROW(Nodes->TryToReconnect("127.0.0.1", refusing.Port()), Net::NetworkError);
    EXPECT_EQ(Events.Take(), Lines{});

    Subscription broken =
        Nodes->OnChangeNodeConnection.Subscribe([](auto) { throw std::runtime_error("broken handler"); });
    EXPECT_FALSE(StartGame());
    EXPECT_EQ(Events.Take(), (Lines{"Connected", "-", "Disconnected", "-"}));
    broken.Reset();

    Connect();
}

TEST_F(NodeTest, AWholeGameIsReportedInOrderAndEndsWithADisconnectFromTheHandler)
{
    Connect();
    SendState(Cast("X", 90));
    ExpectEvents({"init", "UserAction", "InGame", "turn A"});
    Note(Nodes->Game()->OnRoomEvent, [](Type) { return "subscribed too late"; });

    SendState(Cast("Y", 80));
    SendState(Cast("nobody", 70));
    ExpectEvents({"Y at 90 casts bite with 42 on XY Z", "UserAction", "UserAction"});

    Server.Peer()->Send(HubMethods::UpdateState, {std::nullopt});
    Server.Peer()->Send(HubMethods::UpdateState, {Bytes{1, 2, 3}});
    Server.Peer()->Send(HubMethods::UpdateState, EncodePayload(RoomCurrentDto()));
    SendState({.EventType = Type::UserAction});
    const RoomStateBundleDto crowded = Cast("X", 1);
    crowded.State->Players[1].Creatures.resize(1000);
    SendState(crowded);
    Server.Peer()->Send(HubMethods::RoomError, EncodePayload(ServerErrorDto{"late"}));
    SendState(Cast("Z", 60));
    ExpectEvents({"node error late", "room error late", "Z at 70 casts bite with 42 on XY Z", "UserAction"});

    SendState(AfterGame(Type::UserAction, {{.PlayerId = "A", .Experience = 1}}));
    SendState(AfterGame(Type::End, {{.PlayerId = "A", .Experience = 1}, {.PlayerId = "B", .Experience = 2}}));
    ExpectEvents(
        {"no reward", "UserAction", "AfterGame", "reward 2", "End", "disconnecting", "Disconnected", "-", "-"});
    EXPECT_FALSE(Nodes->Game());
    Connect();
}

TEST_F(NodeTest, AKickDisconnectsOnlyIfHeardAndItsStateIsStillApplied)
{
    Connect();
    Nodes->Game()->SetStateDispatcher([](const std::function<void()>& unit, const CancellationToken& token) {
        token.ThrowIfCancellationRequested();
        unit();
    });
    SendState(Bundle(Type::OnInactivyKick));
    ExpectEvents({"init", "OnInactivyKick", "InGame", "turn A"});

    Note(Nodes->Game()->OnGameInactivyKick, [] { return "kicked"; });
    SendState(Bundle(Type::OnInactivyKick));
    ExpectEvents({"kicked", "disconnecting", "Disconnected", "-", "-", "OnInactivyKick"});
}

TEST_F(NodeTest, DisconnectsWhenThePlayersRoomDisappears)
{
    Connect();
    for (const Net::HubArguments& room :
         {Net::HubArguments(1), Net::HubArguments(1), EncodePayload(RoomCurrentDto{"r"}), Net::HubArguments(1)})
        Server.Peer()->Send(HubMethods::CurrentRoom, room);
    ExpectEvents({"no room", "no room", "room r", "no room", "disconnecting", "Disconnected", "-", "-"});
}

TEST_F(NodeTest, TheRoomChangesOnlyWhereTheDispatcherRunsItsUnits)
{
    Connect();
    const auto game = Nodes->Game();
    Guarded<std::shared_ptr<std::packaged_task<void()>>> handedOver;
    game->SetStateDispatcher([&](std::function<void()> unit, const CancellationToken&) {
        const auto task = std::make_shared<std::packaged_task<void()>>(std::move(unit));
        auto done = task->get_future();
        handedOver.Set(task);
        Events.Add("handed over");
        done.get();
    });
    SendState(Bundle(Type::SyncState));
    SendState(Bundle(Type::End));

    ExpectEvents({"handed over"});
    EXPECT_FALSE(game->GamePlayRoom());
    (*handedOver.Get())();
    ExpectEvents({"init", "SyncState", "InGame", "turn A", "handed over"});
    EXPECT_EQ(game->GamePlayRoom()->Players().size(), 2u);
    (*handedOver.Get())();
    ExpectEvents({"End", "disconnecting", "Disconnected", "-", "-"});
}

TEST_F(NodeTest, ReconnectsOnItsScheduleAndThenGivesUp)
{
    Connect();
    const auto game = Nodes->Game();
    Server.Peer()->Socket().Abort();
    ExpectEvents({"Reconnecting", "-", "Connected", "-"});
    EXPECT_EQ(Nodes->Game(), game);

    // Long enough for the link to count as regained, so that the schedule starts afresh.
    Time.Advance(Net::HubOptions().SteadyLink);
    const TimeSpan lost = Time.Elapsed();
    Journal attempts;
    Server.Answer("/s/c/negotiate", [&](const Net::HttpRequest&) {
        attempts.Add(fmt::format("{}", TotalSeconds(Time.Elapsed() - lost)));
        return Net::HttpResponse{.Status = 503};
    });
    Server.Peer(2)->Socket().Abort();
    ExpectEvents({"Reconnecting", "-"});
    EXPECT_THROW(Nodes->TryToReconnect("unused", 0), Net::NetworkError);

    ASSERT_TRUE(Eventually([&] {
        if (const auto sleeps = Time.PendingSleeps(); !sleeps.empty() && sleeps.front() < 1h)
            Time.Advance(sleeps.front());
        return !Nodes->Game();
    }));
    EXPECT_EQ(attempts.Take(), (Lines{"0", "0", "3", "6", "9", "14", "19", "24", "34", "44", "54"}));
    EXPECT_EQ(Events.Take(), (Lines{"Disconnected", "-"}));

    Server.Answer("/s/c/negotiate", Net::AnswerHubNegotiation());
    Connect();
    EXPECT_NE(Nodes->Game(), game);
}

TEST_F(NodeTest, AHubThatDropsEveryLinkAtOnceIsGivenUpWhenItsScheduleEnds)
{
    Connect();
    Journal attempts;
    Server.Answer("/s/c/negotiate", [&](const Net::HttpRequest&) {
        attempts.Add(fmt::format("{}", TotalSeconds(Time.Elapsed())));
        return Net::AnswerHubNegotiation();
    });
    const auto flood = [](Net::HubPeer& peer) { peer.Socket().Send(std::string(7 << 20, 'x')); };
    Server.OnEachPeer(flood);
    flood(*Server.Peer());

    ASSERT_TRUE(Eventually([&] {
        if (const auto sleeps = Time.PendingSleeps(); !sleeps.empty() && sleeps.front() < 1h)
            Time.Advance(sleeps.front());
        return Events.Has("Disconnected");
    }));
    EXPECT_EQ(attempts.Take(), (Lines{"0", "0", "3", "6", "9", "14", "19", "24", "34", "44", "54"}));
    Lines expected;
    for (int attempt = 0; attempt < 11; ++attempt)
        expected.insert(expected.end(), {"Reconnecting", "-", "Connected", "-"});
    expected.insert(expected.end(), {"Disconnected", "-"});
    EXPECT_EQ(Events.Take(expected.size()), expected);
    EXPECT_FALSE(Nodes->Game());
}

TEST_F(NodeTest, DisconnectEndsTheWaitForAReconnection)
{
    Connect();
    Server.Answer("/s/c/negotiate", {.Status = 503});
    Server.Peer()->Socket().Abort();
    ASSERT_TRUE(Eventually([&] { return Time.PendingSleeps() == std::vector<TimeSpan>{3s}; }));

    Nodes->Disconnect();
    EXPECT_EQ(Events.Take(), (Lines{"Reconnecting", "-", "disconnecting", "Disconnected", "-", "-"}));
    EXPECT_TRUE(Time.PendingSleeps().empty());
}

TEST_F(NodeTest, SignOutDoesNotWaitForAHubThreadThatWaitsForTheMainThread)
{
    Connect();
    HoldUpTheHubThread();

    Client->UserService()->SignOut();
    EXPECT_EQ(Events.Take(), Lines{"disconnecting"});
    Time.Advance(1h);
    ExpectEvents({"Disconnected", "-", "-"});
    EXPECT_FALSE(StartGame());
}

TEST_F(NodeTest, QuittingFreesEveryThreadThatWaits)
{
    Connect();
    HoldUpTheHubThread();
    CancellationSource workers;
    auto disconnect = std::async(std::launch::async, [&] { Nodes->Disconnect(workers.Token()); });
    ExpectEvents({"disconnecting"});
    workers.Cancel();
    disconnect.get();
    Events.Take();

    RawSocket silent;
    silent.ListenInSilence();
    workers = {};
    auto start =
        std::async(std::launch::async, [&] { Nodes->StartGame("127.0.0.1", silent.Port(), Request, workers.Token()); });
    ASSERT_TRUE(Eventually([&] { return silent.HasCaller(); }));
    workers.Cancel();
    EXPECT_THROW(start.get(), OperationCanceled);
    Events.Take();

    Connect();
    Server.Peer(2);
    HoldUpTheHubThread();
    Client.reset();
    EXPECT_EQ(Nodes->NodeConnectionState(), HubConnectionState::Disconnected);
    EXPECT_EQ(Logged.Problems(), Lines{});
}

TEST_F(NodeTest, AMasterSocketPushesTheCurrentUser)
{
    const auto context = std::make_shared<SdkContext>(nullptr);
    const auto socket = std::make_shared<SignalRWrapper>(context);
    socket->Connect("127.0.0.1", Server.Port(), "/s/c", "Bearer", "secret");
    Client->UserService()->SetMasterSocket(*socket);
    Note(Client->UserService()->OnChangeUser, [](const UserPtr& user) { return "user " + user->Id; });
    ASSERT_TRUE(socket->ConnectToServer());

    CurrentUserDto user;
    user.Id = "pushed";
    Server.Peer()->Send("update-current-user", {std::nullopt});
    Server.Peer()->Send("update-current-user", EncodePayload(user));
    ExpectEvents({"user pushed"});

    socket->Disconnect();
    EXPECT_FALSE(socket->ConnectToServer());
}

} // namespace
} // namespace Brackenvow::Sdk
