/*
 * Checks how a server node is chosen, and follows a game from the search through the battle to
 * rejoining it, while a proxy cuts and restores the connection. The events of the services become
 * lines in the journal, which the tests wait for and compare in order. Prepare subscribes to the
 * search and EnterBattle to the room, so a test calls them in that order, and Prepare again after
 * a restart.
 */
#include "ServicesTest.h"

#include "base/EnumNames.h"
#include "engine/platform/Preferences.h"
#include "game/services/matchmaking/GameMultiplayerService.h"
#include "game/services/matchmaking/NodeChoice.h"

namespace Brackenvow::Testing
{
namespace
{

using testing::ElementsAre;

TEST(NodeChoice, TakesTheFirstUnlessALaterOneIsQuickerAndHasRoom)
{
    const auto node = [](const char* id, std::optional<int> ping, int slots) {
        return ServerBundleNodeDto{.Id = id, .PingInMs = ping, .AvailablePlayerSlots = slots};
    };
    // In the second case C is quicker than A (35 against 40) but has no slot, and B is no quicker,
    // so A stays. In the third, A is full and B is slower, so nothing is chosen. A first node
    // without a ping is kept even against a ping of 10. In the last, B (30) replaces A (80), C is
    // full, and D (25) replaces B.
    const std::pair<std::vector<ServerBundleNodeDto>, std::string> cases[] = {
        {{}, "none"},
        {{node("A", 40, 1), node("B", 40, 5), node("C", 35, 0)}, "A"},
        {{node("A", 50, 0), node("B", 60, 5)}, "none"},
        {{node("A", {}, 3), node("B", 10, 3)}, "A"},
        {{node("A", 80, 2), node("B", 30, 2), node("C", 20, 0), node("D", 25, 1)}, "D"},
    };
    for (const auto& [nodes, expected] : cases)
        EXPECT_EQ(ChooseNode(nodes) ? ChooseNode(nodes)->Id.c_str() : "none", expected);
}

class Matchmaking : public ServicesTest
{
protected:
    Matchmaking() { Prepare(); }

    void Prepare()
    {
        SignIn();
        Game.ChooseParty();
        Search().OnGameFound.Subscribe([this] { Note("found"); }).Detach();
        Search().OnGameNotFound.Subscribe([this] { Note("not found"); }).Detach();
    }

    MatchmakingService& Search() { return Get<MatchmakingService>(); }
    GameMultiplayerService& Room() { return Get<GameMultiplayerService>(); }

    /// Opens a battle's scope on the room that was found.
    void EnterBattle()
    {
        AwaitNote("found");
        // The service is bound before Room() is used, because the events subscribed to below are
        // its own.
        Game.Engine().Load(
            [](Scene& scene) { scene.GetScope().BindNew<GameMultiplayerService, IInitializable, IDisposable>(); });
        // Takes any arguments and drops them, so that events with different signatures can share
        // it.
        const auto note = [this](const char* line) { return [this, line](const auto&...) { Note(line); }; };
        Room().OnStartReconnecting.Subscribe(note("reconnecting")).Detach();
        Room().OnReconnected.Subscribe(note("reconnected")).Detach();
        Room().OnDisconnect.Subscribe(note("disconnected")).Detach();
        Room().OnChangeForwardPlayerRef.Subscribe(note("turn")).Detach();
        Room().OnUseCreatureAbility.Subscribe(note("cast")).Detach();
        Journal.clear();
    }

    // Asks for the room's state anew at each look. Both conditions are needed: the turn number
    // alone may be reached while the opponent is to move.
    void AwaitOwnTurn(int atLeast)
    {
        Game.Await("the player's turn", [&] {
            const auto state = Room().Room()->State();
            return state->Turn >= atLeast && state->ForwardPlayerId == Game.Account().Id();
        });
    }

    /// The first creature's plain attack on the first enemy.
    void Attack()
    {
        const auto players = Room().Room()->Players();
        const CreaturePtr caster = players[0]->Creatures()[0];
        Room().ApplyCreatureAbility({.RandomSalt = Room().Room()->State()->RandomSalt,
                                     .CasterCreatureId = caster->Snapshot()->Id,
                                     .PhaseTargets = PhaseTargetIds{{{players[1]->Creatures()[0]->Snapshot()->Id}}},
                                     .AbilityId = caster->Abilities()[0]->Snapshot()->Id});
        AwaitNote("cast");
    }

    std::string StoredSession() { return Get<Preferences>().GetString(Game.Account().Id() + ":LastSessionData"); }
};

TEST_F(Matchmaking, ARoomIsFoundPlayedCutOffAndRejoinedSoftlyAndAfterARestart)
{
    // A daily mission, which the game keeps a record of to rejoin after a restart, unlike a chapter's.
    Search().StartMatchmaking(GameRoomType::PveDailyMission, std::nullopt, std::nullopt, true);
    EnterBattle();
    // Kept to show further down that a soft rejoin goes on with the same room object.
    const std::shared_ptr<IGamePlayRoom> room = Room().Room();
    Room().SetPlayerState(true);
    AwaitOwnTurn(1);
    Attack();

    Game.Backend().Proxy().Cut();
    // The connection comes back only after its loss was noticed; otherwise the cut might pass
    // without a reconnect to test.
    AwaitNote("reconnecting");
    Game.Backend().Proxy().Restore();
    bool hasState = false;
    // Subscribed only now, so that events from before the cut cannot set the flag.
    Room().OnRoomEvent.Subscribe([&](auto) { hasState = true; }).Detach();
    Game.Await("the rejoin", [&] { return hasState; });
    EXPECT_THAT(TakeJournal(), ElementsAre("turn", "cast", "reconnecting", "reconnected"));
    EXPECT_EQ(Room().Room(), room);
    EXPECT_EQ(Sounds, (Lines{"matchmaking_started", "match_found"}));

    Room().NextTurn();
    AwaitOwnTurn(3);
    Room().SaveSessionData();
    // Both ids are null because the search was started with std::nullopt for them. The port is the
    // proxy's, so a rejoin from this record passes through the proxy as well.
    EXPECT_EQ(StoredSession(), R"({"RoomType":3,"ChapterId":null,"LevelId":null,"Address":"127.0.0.1","Port":)" +
                                   std::to_string(Game.Backend().Proxy().Port()) + "}");

    Restart();
    Prepare();
    // Cancelling while no search runs must not spoil the stored session, which the next lines
    // still rely on.
    Search().CancelMatchmaking();
    EXPECT_EQ(Answer<bool>([this](auto reply) { Search().CheckIfGameExists(reply); }), true);
    ASSERT_TRUE(Search().TryToHardReconnect());
    EnterBattle();
    EXPECT_EQ(Room().Room()->State()->Turn, 3);

    EXPECT_EQ(Answer<bool>([this](auto reply) { Room().EndGame(reply); }), true);
    AwaitNote("disconnected");
    EXPECT_EQ(Room().Room(), nullptr);
    EXPECT_EQ(Answer<bool>([this](auto reply) { Search().CheckIfGameExists(reply); }), false);
    // The stored record is removed in a step of its own after the game has ended; without it there
    // is nothing to reconnect to.
    Room().DeleteSessionData();
    EXPECT_FALSE(Search().TryToHardReconnect());
}

TEST_F(Matchmaking, AConnectionThatComesBackBeforeTheBattleHasLoadedIsRejoinedToo)
{
    Search().StartMatchmaking(GameRoomType::Pve, 0, 1, false);
    AwaitNote("found");
    // Subscribes on the search's own game, since no battle scope exists yet to offer Room().
    Search().Game()->OnRoomEvent.Subscribe([this](auto) { Note("state"); }).Detach();
    Game.Backend().Proxy().Cut();
    Game.Backend().Proxy().Restore();
    AwaitNote("state");

    // The "found" noted earlier is still in the journal, so the wait inside passes at once.
    EnterBattle();
    Room().SetPlayerState(true);
    AwaitNote("turn");
}

TEST_F(Matchmaking, EverySearchThatCannotSucceedSaysSoAndLeavesTheWayFreeForTheNext)
{
    // Taking the journal proves that the search reported once, and empties it so that this "not
    // found" cannot satisfy the next wait.
    const auto expectNotFound = [this](int chapter) {
        Search().StartMatchmaking(GameRoomType::Pve, chapter, 1, false);
        AwaitNote("not found");
        EXPECT_THAT(TakeJournal(), ElementsAre("not found"));
    };
    expectNotFound(/*chapter=*/99);
    EXPECT_EQ(Game.Logged.Count("MatchmakingService: OnRoomError("), 1);

    Game.Backend().Server().AdvertiseNodePort(1);
    expectNotFound(0);
    EXPECT_EQ(Game.Logged.Count("Failed to start game"), 1);
    // Undone, like the cut below, so that each search fails for its own reason and the last one
    // can succeed.
    Game.Backend().Server().AdvertiseNodePort(std::nullopt);

    Game.Backend().Proxy().Cut();
    expectNotFound(0);
    Game.Backend().Proxy().Restore();

    Search().StartMatchmaking(GameRoomType::Pve, 0, 1, false);
    Search().CancelMatchmaking();
    Game.Await("the cancelled step", [this] { return Game.Logged.Count("<color=red>Matchmaking Canceled") == 1; });

    // A record that is not valid JSON must give a plain false.
    Get<Preferences>().SetString(Game.Account().Id() + ":LastSessionData", "{]");
    EXPECT_FALSE(Search().TryToHardReconnect());

    Search().StartMatchmaking(GameRoomType::Pve, 0, 1, false);
    AwaitNote("found");
    // The journal was last emptied before the cancelled search, so this also shows that cancelling
    // reported neither "found" nor "not found".
    EXPECT_THAT(Journal, ElementsAre("found"));
}

} // namespace
} // namespace Brackenvow::Testing
