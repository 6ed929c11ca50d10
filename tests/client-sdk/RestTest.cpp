/*
 * Runs the client against a test server that answers on a local port and compares its traffic,
 * results and events with expected text. Requests and events gather in two journals, and Take()
 * returns what a journal holds and empties it, so each check sees only what came after the last
 * one. Time moves only when a test advances the fixture's clock, which makes pings and delays
 * exact. The last test works without the fixture, on the GameClient singleton.
 */
#include "SdkTest.h"
#include "client-sdk/GameClient.h"
#include "client-sdk/http/JsonHelper.h"
#include "support/RawSocket.h"

#include <fmt/format.h>

#include <future>

namespace Brackenvow::Sdk
{
namespace
{

using namespace std::literals;
using namespace Testing;
using RestTest = SdkTest;

TEST_F(RestTest, EveryEndpointGoesOverTheWireAsTheBackendExpects)
{
    SignIn();
    // This answer carries the token that SignIn() has already set, so the expected header stays
    // the same for the rows after the verify call.
    Server.Answer("/api/app/user/verify-web3-sign-in", {.Body = R"({"TokenType":"Scheme","Token":"secret-B"})"});
    // The services are fetched after SignIn(), since a client that has not signed in has no
    // NodeManager yet.
    const auto users = Client->UserService();
    const auto store = Client->StoreService();
    const auto tables = Client->StaticDataService();
    const auto creatures = Client->AccountCreatureService();
    const auto chapters = Client->AccountChapterService();
    const auto nodes = Client->NodeManager();

    // "@" stands for the session's header, and "$" for that and the JSON content type.
    const auto expectSent = [&](const std::string& line) {
        // The order of the two replacements matters, because "$" expands to text that holds "@".
        // So "$ {}" first becomes "@ application/json {}" and then "[Scheme secret-B]
        // application/json {}".
        EXPECT_EQ(Server.Requests.Take(),
                  Lines{ReplaceAll(ReplaceAll(line, "$", "@ application/json"), "@", "[Scheme secret-B]")});
    };
    // The request is built before this lambda is entered, so the first Take() would show anything
    // that building it had sent. It also fails if an earlier row left a request behind.
    const auto row = [&](const auto& request, const std::string& line) {
        EXPECT_EQ(Server.Requests.Take(), Lines{}) << "Building must send nothing: " << line;
        EXPECT_FALSE(request->Execute().HasError) << line;
        expectSent(line);
    };
    // Three different values, so that a mix-up of the fields would show in the JSON.
    AccountChapterUpdateLevelDto stars;
    std::tie(stars.Number, stars.Level, stars.Stars) = std::tuple(1, 2, 3);

    row(users->GetCurrent(), "GET /api/app/user/current @");
    row(users->ModifyCurrent({}), "PUT /api/app/user/current $ {}");
    row(users->RequestWeb3SignIn({"0xab"}), R"(POST /api/app/user/request-web3-sign-in $ {"WalletId":"0xab"})");
    row(users->VerifyWeb3SignIn({"0xab", "walletconnect", "s", "n", "d"}),
        R"(POST /api/app/user/verify-web3-sign-in $ {"WalletId":"0xab","ProviderType":"walletconnect",)"
        R"("Signature":"s","Nonce":"n","DeviceHash":"d"})");
    // The unset WalletId goes out as null here, while the empty argument of ModifyCurrent() above
    // goes out as {}.
    row(users->SignIn({.DeviceHash = "d"}), R"(POST /api/app/user/sign-in $ {"WalletId":null,"DeviceHash":"d"})");
    row(store->GetByFilter({}), "POST /api/app/store/products/filter $ {}");
    row(store->BuyProduct({"p", 3}), R"(POST /api/app/store/products/buy $ {"ProductId":"p","Quantity":3})");
    row(tables->GetReshufflePrices(), "GET /api/app/staticdata/reshuffle-prices @");
    row(tables->GetAccountLevels(), "GET /api/app/staticdata/account-levels @");
    row(tables->GetAccountRanks(), "GET /api/app/staticdata/account-ranks @");
    row(tables->GetCreatureLevels(), "GET /api/app/staticdata/creature-levels @");
    row(tables->GetDailyReward(), "GET /api/app/staticdata/daily-reward @");
    row(tables->GetGameFee(GameRoomType::PveDailyMission), "GET /api/app/staticdata/game/PveDailyMission/fee @");
    row(nodes->GetServerState(), "GET /api/app/host/state @");
    row(Client->DailyMissionService()->GetMy(), "GET /api/app/dailymissions @");
    row(Client->AccountEquipmentService()->GetAll(), "GET /api/app/account/equipment?isTutorialMode=False @");
    row(creatures->GetAll(), "GET /api/app/accountcreatures?isTutorialMode=False @");
    row(creatures->GetById("c-1"), "GET /api/app/accountcreatures/c-1?isTutorialMode=False @");
    row(creatures->RequestReshuffle("c1", CreatureReshuffleType::Premium, CurrencyType::Crystal),
        "GET /api/app/accountcreatures/c1/request-reshuffle?reshuffleType=Premium&currencyType=Crystal @");
    // Ids are percent-encoded, so "c/1" stays one path segment and "a&b" cannot start another
    // query parameter. This POST has no body and therefore no content type, only a length of 0.
    row(creatures->ApplyReshuffle("c/1", "a&b", "c?d", CreatureReshuffleType::Regular, CurrencyType::Coin),
        "POST /api/app/accountcreatures/c%2F1/apply-reshuffle?oldAbilityId=a%26b&newAbilityId=c%3Fd"
        "&reshuffleType=Regular&currencyType=Coin @ length 0");
    row(creatures->UseHeal("c1", {7}), R"(POST /api/app/accountcreatures/c1/use-heal $ {"EquipmentItemId":7})");
    row(creatures->UseLevelUp("c1"), "POST /api/app/accountcreatures/c1/level-up $ {}");
    // These two PUT requests do have a body, the JSON word null, and so they also have a content
    // type.
    row(Client->AccountService()->SetTutorialStatus(true),
        "PUT /api/app/account/set-tutorial-status?isShowed=True $ null");
    row(Client->AccountService()->ClaimDailyReward(), "PUT /api/app/account/daily-reward/claim $ null");
    row(chapters->GetAll(), "GET /api/app/account/chapters @");
    row(chapters->Save(stars), R"(POST /api/app/account/chapters $ {"Number":1,"Level":2,"Stars":3})");

    // The creatures service was fetched before this switch, so it must look the mode up for each
    // request and not keep the value from its creation.
    Client->Vars().SetTutorialMode(true);
    row(Client->AccountEquipmentService()->GetAll(), "GET /api/app/account/equipment?isTutorialMode=True @");
    row(creatures->GetAll(), "GET /api/app/accountcreatures?isTutorialMode=True @");
    row(creatures->GetById("../x?"), "GET /api/app/accountcreatures/..%2Fx%3F?isTutorialMode=True @");

    // The ping carries no session header, although the client is signed in.
    Client->CheckConnectionService()->PingPong();
    expectSent("POST /api/app/checkconnection/ping-pong length 0");
    nodes->CheckCurrentGame("127.0.0.1", Server.Port());
    expectSent("GET /api/games/current @");
    // The only node in the list is the test server itself, so its ping lands in the same journal,
    // after the request for the list. That is why back() picks the ping.
    Server.Answer("/api/app/host/state",
                  {.Body = fmt::format(R"({{"Nodes":[{{"IpAddress":"127.0.0.1","Port":{}}}]}})", Server.Port())});
    nodes->GetServerStatePing();
    EXPECT_EQ(Server.Requests.Take().back(), "POST /api/CheckConnection/ping-pong [Scheme secret-B] length 0");

    // After signing out, the REST request drops the header altogether, while the node request
    // still sends one with an empty value, shown as "[]".
    users->SignOut();
    row(tables->GetDailyReward(), "GET /api/app/staticdata/daily-reward");
    nodes->CheckCurrentGame("127.0.0.1", Server.Port());
    expectSent("GET /api/games/current []");
}

TEST_F(RestTest, EveryOutcomeOfARequest)
{
    const Subscription loader =
        Client->OnShowLoader().Subscribe([&](bool isBusy) { Events.Add(isBusy ? "busy" : "idle"); });
    // Sums up one request as result, status, reward and message, with "-" for each part that is
    // absent. A 400 with the message "Too poor" gives "error 400 - Too poor".
    const auto outcome = [&]() -> std::string {
        const auto request = Client->StaticDataService()->GetDailyReward();
        request->ShowLoading = true;
        // Detach() lets the handler outlive the temporary subscription, which would otherwise end
        // with this statement.
        request->OnBeforeExecute.Subscribe([&](auto&, auto&) { Events.Add("before"); }).Detach();
        request->OnAfterExecute.Subscribe([&](auto&, auto&) { Events.Add("after"); }).Detach();
        try
        {
            const auto response = request->Execute();
            EXPECT_EQ(Events.Take(), (Lines{"before", "busy", "idle", "after"}));
            return fmt::format("{} {} {} {}", response.HasError ? "error" : "ok",
                               response.StatusCode ? std::to_string(*response.StatusCode) : "-",
                               response.Data ? std::to_string(response.Data->CrystalReward) : "-",
                               response.Error ? response.Error->Message.c_str() : "-");
        }
        catch (const JsonError&)
        {
            // The loader is hidden even when Execute() throws, but OnAfterExecute is not raised.
            EXPECT_EQ(Events.Take(), (Lines{"before", "busy", "idle"}));
            return "thrown";
        }
    };

    // The expected texts are patterns for the whole summary, and ".+" stands for the parser's own
    // words. A 200 whose body cannot be parsed becomes an error without a status, whereas an error
    // status with a body that is not JSON makes Execute() throw. An empty body is accepted with
    // either kind of status. Names match in any case, as "crystalReward" shows.
    const std::tuple<int, std::string, std::string> cases[] = {
        {204, "", "ok 204 - -"},
        {200, "null", "ok 200 - -"},
        {200, R"({"crystalReward":5})", "ok 200 5 -"},
        {200, "pong", "error - - ..+"},
        {200, R"({"CrystalReward":[]})", "error - - CrystalReward.+"},
        {404, "", "error 404 - -"},
        {400, R"({"message":"Too poor"})", "error 400 - Too poor"},
        {502, "<html>Bad gateway</html>", "thrown"}};
    for (const auto& [status, body, expected] : cases)
    {
        Server.Answer("/api/app/staticdata/daily-reward", {.Status = status, .Body = body});
        EXPECT_THAT(outcome(), testing::MatchesRegex(expected)) << body;
    }

    // The parser's message would quote the body, and a body may hold the token.
    Server.Answer("/api/app/staticdata/daily-reward", {.Body = R"({"Token":"secret-cut-sho)"});
    // The body breaks off inside the token, so the parser fails right at the secret. The fixture's
    // destructor looks for the same word in the log.
    EXPECT_THAT(outcome(), testing::AllOf(testing::StartsWith("error"), testing::Not(testing::HasSubstr("secret"))));

    // A line break in the token would let its rest pass as a header of its own. The request has to
    // end as an error without a status.
    Client->Vars().SetSession({"Scheme", "secret\r\nX-Injected: 1"});
    EXPECT_EQ(outcome(), "error - - An HTTP header must not hold a line break.");
    // With the broken token still in place, the next outcome could be the header error again and
    // not the failed connection.
    Client->Vars().SetSession({});

    // This socket never starts to listen, so connecting to it fails. That is reported in the
    // response and not thrown.
    const RawSocket refusing;
    UseHost(refusing.Origin());
    EXPECT_THAT(outcome(), testing::MatchesRegex("error - - .*connect.*"));

    const auto request = Client->StaticDataService()->GetDailyReward();
    // An exception from a handler is the caller's to see, so Execute() passes it on and does not
    // turn it into an error response.
    request->OnAfterExecute.Subscribe([](auto&, auto&) { throw std::domain_error("broken handler"); }).Detach();
    EXPECT_THROW(request->Execute(), std::domain_error);

    UseHost("");
    // Building the request already throws here, and no Execute() is needed.
    EXPECT_THROW(Client->StaticDataService()->GetDailyReward(), std::invalid_argument);
}

TEST_F(RestTest, TheAccountsServicesFollowTheSignInState)
{
    const auto users = Client->UserService();
    Subscriptions listening;
    listening += users->OnChangeUser.Subscribe([&](const UserPtr& user) { Events.Add("user " + user->Id); });
    // The handler asks for the store while the event is being raised, so the services must have
    // been switched before the handlers run.
    listening += users->OnChangeAuthorized.Subscribe([&](bool isIn) {
        Events.Add(fmt::format("{} {}", isIn ? "in" : "out", Client->StoreService() ? "with store" : "without"));
    });
    EXPECT_FALSE(Client->NodeManager() || Client->DailyMissionService());

    SignIn("A");
    const auto nodes = Client->NodeManager();
    // Signing in over a live session raises both events again but keeps the same NodeManager.
    SignIn("B");
    EXPECT_EQ(Client->NodeManager(), nodes);
    EXPECT_EQ(Events.Take(), (Lines{"user A", "in with store", "user B", "in with store"}));

    Server.Answer("/api/app/user/sign-in", {.Status = 401});
    users->SignIn({})->Execute();
    // A refused sign-in takes the store away, yet the last user and the daily missions stay. Only
    // SignOut() clears the user, as the end of this test checks.
    EXPECT_EQ(Events.Take(), Lines{"out without"});
    EXPECT_EQ(users->User()->Id, "B");
    EXPECT_TRUE(Client->DailyMissionService());

    SignIn("A");
    EXPECT_NE(Client->NodeManager(), nodes);
    users->SignOut();
    // The second call changes nothing and must raise no event, so the list below holds a single
    // "out without".
    users->SignOut();
    EXPECT_EQ(Events.Take(), (Lines{"user A", "in with store", "out without"}));
    EXPECT_FALSE(users->User() || Client->NodeManager());
}

TEST_F(RestTest, AUserRefreshThatAnotherSignInOvertookIsDropped)
{
    SignIn("A");
    // The handler replaces the session while the request is still waiting for its answer. The user
    // in that answer belongs to the earlier session and must not replace "A".
    Server.Answer("/api/app/user/current", [&](const Net::HttpRequest&) {
        Client->Vars().SetSession({"Scheme", "another"});
        return Net::HttpResponse{.Body = R"({"Id":"stale"})"};
    });
    Client->UserService()->GetCurrent()->Execute();
    EXPECT_EQ(Client->UserService()->User()->Id, "A");
}

TEST_F(RestTest, TheDailyMissionComesBackAfterADay)
{
    SignIn();
    const auto users = Client->UserService();
    const auto state = [&] { return std::pair(users->DailyMissionDelay(), users->HasAvailableDailyMission()); };
    using State = decltype(state());
    // With no known last mission there is no delay, and a mission is available.
    EXPECT_EQ(state(), State(std::nullopt, true));

    Server.Answer("/api/app/user/current",
                  {.Body = R"({"Account":{"LastDailyMissionPlayedAt":")" + (Time.UtcNow() - 23h).ToIso8601() + "\"}}"});
    users->GetCurrent()->Execute();
    // The last mission was 23 hours ago, so one hour is left. Each round moves the clock by an
    // hour, and at exactly 0 the mission is still unavailable; the delay has to drop below zero.
    for (const State& expected : {State(1h, false), State(0h, false), State(-1h, true)})
    {
        EXPECT_EQ(state(), expected);
        Time.Advance(1h);
    }
}

TEST_F(RestTest, TheConnectionCheckTimesTheAnswerAndNamesARefusal)
{
    const auto check = Client->CheckConnectionService();
    Server.Answer("/api/app/checkconnection/ping-pong", [&](const Net::HttpRequest&) {
        // The clock moves 2500 microseconds while the request is under way, which gives exactly
        // 2.5 milliseconds however long the real exchange takes.
        Time.Advance(2500us);
        return Net::HttpResponse();
    });
    EXPECT_EQ(check->Check().Milliseconds, 2.5);

    Server.Answer("/api/app/checkconnection/ping-pong", {.Status = 503, .Reason = "Back soon"});
    EXPECT_THAT([&] { check->PingPong(); },
                testing::ThrowsMessage<std::runtime_error>("Status code: ServiceUnavailable, Back soon"));
    // The same 503 that makes PingPong() throw is only a result for Check().
    EXPECT_FALSE(check->Check().IsReachable);
}

TEST_F(RestTest, NodesArePingedInTurnAndOneThatRefusesKeepsItsPing)
{
    SignIn();
    const auto nodes = Client->NodeManager();
    const Subscription reports = nodes->OnChangeServerState.Subscribe([&](const ServerBundleDto& state) {
        std::string pings;
        for (const auto& node : state.Nodes)
            pings += fmt::format("{} ", node.PingInMs.value_or(-1));
        Events.Add(pings);
    });
    const RawSocket refusing;
    ServerBundleDto list;
    list.Nodes = {
        {"a", "127.0.0.1", Server.Port()}, {"b", "127.0.0.1", refusing.Port(), 99}, {"c", "127.0.0.1", Server.Port()}};
    Server.Answer("/api/app/host/state", {.Body = ToJson(list)});
    // The first ping takes 12.5 ms and the later ones 13.5 ms. Node "a" is pinged first and gets
    // 12, node "c" gets 14, so halves are rounded to the even number.
    Server.Answer("/api/CheckConnection/ping-pong", [&, delay = 12500us](const Net::HttpRequest&) mutable {
        Time.Advance(std::exchange(delay, 13500us));
        return Net::HttpResponse();
    });

    // Handlers hear of the state twice, once with the fresh list and once after the whole round of
    // pings. Node "b" refuses and keeps the 99 it came with.
    EXPECT_EQ(nodes->GetServerStatePing().Nodes.at(2).PingInMs, 14);
    EXPECT_EQ(Events.Take(), (Lines{"-1 99 -1 ", "12 99 14 "}));
    EXPECT_EQ(nodes->ServerState()->Nodes.at(0).PingInMs, 12);

    Server.Answer("/api/app/host/state", {.Status = 500, .Body = R"({"Message":"No nodes"})"});
    EXPECT_THAT([&] { nodes->GetServerStatePing(); }, testing::ThrowsMessage<std::runtime_error>("No nodes"));

    // Only 200 means that there is a current game; 204 and 404 are ordinary answers for none. A
    // node that refuses the connection also counts as none, but a malformed host throws.
    for (const int status : {200, 204, 404})
    {
        Server.Answer("/api/games/current", {.Status = status});
        EXPECT_EQ(nodes->CheckCurrentGame("127.0.0.1", Server.Port()), status == 200);
    }
    EXPECT_FALSE(nodes->CheckCurrentGame("127.0.0.1", refusing.Port()));
    EXPECT_THROW(nodes->CheckCurrentGame("not a host", 1), std::invalid_argument);
}

TEST(GameClient, MayBeUsedBeforeSetupAndShutdownCancelsItsRequests)
{
    RawSocket silent;
    // The socket lets a caller connect but sends no answer, so the request below stays pending
    // until something cancels it.
    silent.ListenInSilence();
    // The service is taken before Setup() and must still use the host that Setup() brings.
    const auto users = GameClient::GetInstance().UserService();
    GameClient::Setup({.ServerHost = silent.Origin(), .AppClientVersion = 2.9f});
    EXPECT_EQ(GameClient::GetInstance().Vars().AppClientVersion(), 2);

    // The capture builds the request on this thread, and only Execute() runs on the other one. The
    // wait below makes sure that it has connected before Shutdown() is called, and get() rethrows
    // what it threw.
    auto outcome = std::async(std::launch::async, [request = users->GetCurrent()] { request->Execute(); });
    ASSERT_TRUE(Eventually([&] { return silent.HasCaller(); }));
    GameClient::Shutdown();
    EXPECT_THROW(outcome.get(), OperationCanceled);
}

} // namespace
} // namespace Brackenvow::Sdk
