/*
 * Plays through the misfortunes of a battle: a lost connection, a player who does nothing, a game
 * closed in mid-battle, a full node and a backend that is down. The connection is broken and
 * mended at the proxy between the game and its backend, and closing the game is a restart of the
 * app while the backend runs on. The tests wait for texts, states or log lines, then compare the
 * battle or the account with what was noted beforehand or with what the server holds.
 */
#include "Journey.h"
#include "base/Json.h"
#include "game/battle/creatures/WorldCreature.h"
#include "game/battle/states/ServerEventQueue.h"
#include "game/flow/app/MainMenuState.h"
#include "game/menus/creatures/CreatureCardUI.h"
#include "game/menus/party/PartySelectionView.h"

namespace Brackenvow::Testing
{
namespace
{

using namespace std::chrono_literals;

// Parts of the notices as the player reads them. They must match the game's wording, because a
// check that a text is absent also passes for a text that is never shown.
constexpr auto TryingAgain = "The server cannot be reached";
constexpr auto GivenUp = "could not be restored";
constexpr auto Unfinished = "Unfinished battle";

class BadLuck : public Journey
{
protected:
    TcpProxy& Wire() { return App->Backend().Proxy(); }

    // The turn number is noted before the tap, so the wait cannot mistake the old turn for the new
    // one. A failed assertion here leaves only this helper, not the test that called it.
    void PassTheTurn()
    {
        const int turn = Battle().CurrentTurn.Value();
        Tap({"EndTurn"});
        App->Await("the next turn", [&] { return Battle().CurrentTurn.Value() > turn; });
        ASSERT_TRUE(App->AwaitOwnTurn());
    }

    // Turn and Arena are noted before the restart, which takes the running battle away. On return
    // the question about the unfinished battle is on the screen and still unanswered.
    void CloseInMidMatch()
    {
        Launch();
        EnterRegularMatch();
        PassTheTurn();
        Turn = Battle().CurrentTurn.Value();
        Arena = Place();
        App->Restart();
        App->AwaitText(Unfinished);
    }

    /// A game that is started now finds nothing to go back to.
    void ExpectNoMatchLeft()
    {
        // The log carries over a restart, so only a rise in the count proves that the new start
        // has made its check. Looking for the question any earlier could pass merely because it
        // had not come up yet.
        const auto checks = App->Logged.Count("No game found");
        App->Restart();
        App->AwaitMenu();
        App->Await("the check for a match", [&] { return App->Logged.Count("No game found") > checks; });
        EXPECT_FALSE(App->Shows(Unfinished));
    }

    // Both are set by CloseInMidMatch and mean nothing before it.
    int Turn = 0;
    std::string Arena;
};

TEST_F(BadLuck, ABattleGoesOnToItsEndOnceTheConnectionIsBack)
{
    // In a mission too, which the node gives up on at once when the game starts afresh, but not when its link is back.
    const struct
    {
        std::function<void()> Enter;
        std::string Menu;
    } battles[] = {
        {[this] {
             Tap({"Play", "PVE", "Chapter 1", "Mission 1"});
             SetOff();
             AwaitFirstTurn();
             ASSERT_TRUE(App->AwaitOwnTurn());
         },
         "MissionSelection"},
        {[this] { EnterRegularMatch(); }, "PVPMode"},
    };
    for (const auto& [enter, menu] : battles)
    {
        SCOPED_TRACE(menu);
        Launch();
        enter();
        PassTheTurn();
        const int turn = Battle().CurrentTurn.Value();

        Wire().Cut();
        App->AwaitText(TryingAgain);
        App->Engine().Run(0.5);
        App->Engine().Screenshot("journey-connection-lost");
        Wire().Restore();
        // The turn can be compared only when the room's state has arrived and the queued events
        // have been worked off; until then the battle may still show an older moment.
        App->Await("the resumption",
                   [&news = App->Get<ServerEventQueue>()] { return !news.AwaitsRoomState && news.Events.empty(); });
        App->Await("the notice to go", [this] { return !App->Shows(TryingAgain); });
        EXPECT_EQ(Battle().CurrentTurn.Value(), turn);
        EXPECT_NE(App->Backend().Server().RoomStateOf(App->Account().Id()), nullptr);

        App->AutoPlayToEnd();
        Tap({"Continue"});
        App->AwaitMenu(menu);
    }
}

TEST_F(BadLuck, AConnectionThatNeverComesBackEndsInTheMenu)
{
    Launch();
    EnterRegularMatch();
    Wire().Cut();
    App->AwaitText(GivenUp);
    App->Hand().Locate("Continue");
    App->Engine().Screenshot("journey-connection-gone");
    // The notice about trying again must have given way to the final one.
    EXPECT_FALSE(App->Shows(TryingAgain));
    Tap({"Continue"});

    // The wire is still cut here, so the menu shows the notice again until the connection is
    // restored.
    App->Await("the menu", [this] { return App->IsIn<MainMenuState>() && App->Shows(TryingAgain); });
    Wire().Restore();
    App->Await("the connection", [this] { return !App->Shows(TryingAgain); });
    App->AwaitMenu("PVPMode");
}

TEST_F(BadLuck, APlayerWhoDoesNothingIsToldSoAndNothingElse)
{
    TestGameOptions options;
    options.Backend.Times = PatientTimings();
    // With this much health the creatures should outlast the player's idleness, so that the
    // absence ends the match and not a defeat.
    options.Backend.EditTables = [](StandIn::Tables& tables) {
        for (auto& starter : tables.Starters)
            starter.HealthMax = 5000;
    };
    Launch(options);
    EnterRegularMatch();
    App->AwaitText("You were away for too long");
    App->Await("the node's hanging up", [this] { return App->Logged.Count("Node disconnected") > 0; });
    // Gives a late notice about the connection time to appear before its absence is checked.
    App->Engine().Run(2);
    App->Engine().Screenshot("journey-inactivity");
    EXPECT_FALSE(App->Shows("Connection lost"));
    EXPECT_FALSE(App->Shows("Defeat"));

    Tap({"OK"});
    App->AwaitMenu("PVPMode");
    ExpectNoMatchLeft();
}

TEST_F(BadLuck, AMatchIsRejoinedAfterARestartWhereItWasLeft)
{
    CloseInMidMatch();
    App->Hand().Locate("Rejoin");
    App->Engine().Screenshot("journey-rejoin");
    Tap({"Rejoin"});
    AwaitFirstTurn();
    // The same turn and the same arena show that this is the old match and not a new one.
    EXPECT_EQ(Battle().CurrentTurn.Value(), Turn);
    EXPECT_EQ(Place(), Arena);

    App->AutoPlayToEnd();
    Tap({"Continue"});
    App->AwaitMenu("PVPMode");
    ExpectNoMatchLeft();
}

TEST_F(BadLuck, AMatchIsAbandonedAfterARestartAndTheNextCanBegin)
{
    CloseInMidMatch();
    Tap({"Abandon"});
    App->AwaitMenu();
    ExpectNoMatchLeft();
    EnterRegularMatch();
    // Turn was noted after a turn had been passed, so a match that has just begun must be at a
    // lower number.
    EXPECT_LT(Battle().CurrentTurn.Value(), Turn);
}

TEST_F(BadLuck, AMissionClosedInMidBattleIsLostWithTheWoundsOfThatMoment)
{
    TestGameOptions options;
    // Long enough to show that the computer strikes no empty seat while the game starts again.
    options.Backend.Times.Thinking = std::chrono::seconds(10);
    Launch(options);
    Tap({"Play", "PVE", "Chapter 1", "Mission 1"});
    SetOff();
    AwaitFirstTurn();
    ASSERT_TRUE(App->AwaitOwnTurn());
    PassTheTurn();
    // Closed as the computer sets about its next turn.
    const int turn = Battle().CurrentTurn.Value();
    Tap({"EndTurn"});
    App->Await("the computer's turn", [&] { return Battle().CurrentTurn.Value() > turn; });
    const std::string id = App->Account().Id();
    // Taken while the computer is still thinking, so no blow falls between this state and the
    // restart. The shared pointer keeps the state readable after the room itself is gone.
    const std::shared_ptr<const RoomStateDto> left = App->Backend().Server().RoomStateOf(id);
    App->Restart();
    App->AwaitMenu();
    EXPECT_FALSE(App->Shows(Unfinished));

    // The game never goes back to a mission, so its wounds are booked as soon as the game is back, and the party
    // page shows what the next battle starts with.
    Tap({"Play", "PVE", "Chapter 1", "Mission 1"});
    App->Hand().Locate("PartySelection/Card 1");
    EXPECT_EQ(App->Account().Account().Statistic->GamesLost, 1);
    const RoomPlayerStateDto& side = *std::ranges::find(left->Players, id, &RoomPlayerStateDto::UserId);
    const float share = App->Backend().Tables().Economy.LeastHealthShare;
    std::map<std::string, float> kept, shown;
    bool isWounded = false;
    for (const CreatureCardUI* card :
         App->Get<PartySelectionView>().GetObject().GetComponentsInChildren<CreatureCardUI>())
    {
        const AccountCreatureDto& owned = card->Data;
        const auto fought = std::ranges::find(side.Creatures, owned.CreatureId, &RoomPlayerCreatureStateDto::Id);
        // Cards of creatures that stayed out of the battle have nothing to compare.
        if (fought == side.Creatures.end())
            continue;
        const float healthMax = owned.CreatureRef->HealthMax;
        // A creature keeps the health it had, but not less than a share of its maximum, rounded
        // up, and never less than 1. With a share of 0.25 and a maximum of 120, one left at 12
        // comes back with 30 and one left at 80 keeps 80.
        kept[owned.CreatureId] = std::max({fought->HealthCurrent, std::ceil(healthMax * share), 1.0f});
        shown[owned.CreatureId] = owned.HealthCurrent;
        isWounded |= owned.HealthCurrent < healthMax;
    }
    EXPECT_EQ(shown, kept);
    // Without a wounded creature the maps could agree simply because everyone was at full health.
    EXPECT_TRUE(isWounded);

    SetOff();
    AwaitFirstTurn();
    std::map<std::string, float> fighting;
    for (const auto& creature : Battle().Teams.PlayerCreatures())
        fighting[creature->Snapshot()->Id] = creature->HealthCurrent().Value();
    // SetOff taps the first three cards again, so the same creatures must enter the battle, with
    // the health the page showed.
    EXPECT_EQ(fighting, kept);
}

TEST_F(BadLuck, AMissionStillLoadingOnAFullNodeMakesWayForANewOneAndThePlayerIsBackInTheMenu)
{
    TestGameOptions options;
    // With a single room the mission takes up the whole node, and the newcomer can only be served
    // if that room goes.
    options.Backend.MaxRooms = 1;
    Launch(options);
    Tap({"Play", "PVE", "Chapter 1", "Mission 1"});
    SetOff();
    const std::string id = App->Account().Id();
    App->Await("the room", [&] { return App->Backend().Server().RoomStateOf(id) != nullptr; });
    // Makes sure that the mission is still loading when the newcomer arrives.
    ASSERT_EQ(App->Backend().Server().RoomStateOf(id)->State, GameRoomState::WaitingPlayers);

    TestPlayer newcomer(App->Backend().ClientConfig(), "newcomer");
    newcomer.Start({GameRoomType::Pve, 0, 1});
    // An error ends the wait as well, so a refusal is reported with its message instead of as a
    // timeout.
    newcomer.Await([&] { return newcomer.Room() || !newcomer.Heard.Errors.empty(); });
    ASSERT_TRUE(newcomer.Heard.Errors.empty()) << newcomer.Heard.Errors.front().Message;
    App->AwaitText(GivenUp);
    App->Hand().Locate("Continue");
    App->Engine().Screenshot("journey-made-way");
    EXPECT_EQ(App->Backend().Server().RoomStateOf(id), nullptr);
    Tap({"Continue"});
    App->AwaitMenu("MissionSelection");
}

TEST_F(BadLuck, WithTheBackendDownAtTheStartThePlayerIsToldAndGetsInLater)
{
    Launch();
    // The first launch needs a working backend to reach the menu, so the wire is cut only after
    // it.
    Wire().Cut();
    App->Restart();
    App->Await("both notices", [this] { return App->Shows("Could not sign in") && App->Shows(TryingAgain); });
    App->Engine().Run(1);
    App->Engine().Screenshot("journey-backend-down");

    Wire().Restore();
    Tap({"Guest"});
    App->AwaitMenu();
}

} // namespace
} // namespace Brackenvow::Testing
