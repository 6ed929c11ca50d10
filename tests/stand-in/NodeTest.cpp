/*
 * Plays whole games through the client's own SDK against a backend that the test hosts itself, and
 * checks what the players hear, what the node holds and what the accounts keep. Time is a stepped
 * clock: turns, grace periods and the computer's pauses pass when a test advances it, and a
 * player's view catches up once that player awaits or drains its messages. So the usual order is
 * to act, advance, drain and then compare. The fixtures differ in their backend: two equal parties
 * on the real timings, the same with a player who hangs up, a node of three rooms, and a computer
 * that moves at once. States and accounts are often compared as JSON, which covers every written
 * field at a time.
 */
#include "base/EnumNames.h"
#include "base/Json.h"
#include "client-sdk/node/SignalRWrapper.h"
#include "common/Eventually.h"
#include "net/NetworkError.h"
#include "net/WebSocketClient.h"
#include "net/hub/HubProtocol.h"
#include "shared-data/payload/HubMethods.h"
#include "shared-data/payload/ObjectTransformHelper.h"
#include "shared-data/progression/DailyWaits.h"
#include "shared-data/rules/CaptureState.h"
#include "shared-data/rules/RoomLookup.h"
#include "shared-data/rules/TurnLengths.h"
#include "support/backend/TestBackend.h"
#include "support/backend/TestPlayer.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <list>
#include <numeric>

namespace Brackenvow::StandIn
{

namespace
{

using namespace Testing;
using namespace std::chrono_literals;
using enum GameRoomType;

/// Two players whose parties are alike: each creature burns, and has one ability on a cooldown and one still locked.
class Node : public testing::Test
{
protected:
    // Given to the backend as `EditTables`, so it changes the starter rows that new accounts are
    // built from. The cast tests lean on these abilities: `hot_claws` leaves a burn,
    // `cinder_cloak` cannot be cast twice running, `chomp` can be cast at once, and `bonk` is
    // refused.
    static void Equip(Tables& tables)
    {
        for (CreatureRow& row : tables.Starters)
        {
            row.Level = 4;
            row.Abilities = {"hot_claws", "cinder_cloak", "chomp", "bonk"};
        }
    }

    /// Afterwards it is `First`'s turn.
    void BeginMatch(GameRoomType type = Pvp)
    {
        // Ann must have her room before Bob asks for one, so that his request finds her waiting.
        Ann.Start({type});
        Ann.Await([&] { return Ann.Room() != nullptr; });
        Bob.Start({type});
        for (TestPlayer* player : {&Ann, &Bob})
            player->GetReady();
        // A separate loop, because turn 1 does not begin until both are ready: waiting for it
        // right after Ann's report would wait for a Bob who has not reported yet.
        for (TestPlayer* player : {&Ann, &Bob})
            player->AwaitTurn(1);
        // Which of the two begins is not fixed, so the tests speak of `First` and `Second` and not
        // of Ann and Bob.
        if (!Ann.IsMyTurn())
            std::swap(First, Second);
    }

    // The player must already be in a room. An index beyond the party throws, as `at` checks it.
    static std::string CreatureId(const TestPlayer& player, std::size_t index)
    {
        return FindPlayer(*player.Room(), player.Id())->Creatures().at(index)->Snapshot()->Id;
    }

    /// `First`'s first creature against `Second`'s.
    GameApplyCreatureAbilityDto Attack(const char* ability)
    {
        // The salt is read from `First`'s present state, and a salt that has been used is refused.
        // Build the attack right before casting it, or renew its salt. The targets are one phase
        // with one creature in it.
        return {First->Room()->State()->RandomSalt, CreatureId(*First, 0), PhaseTargetIds{{{CreatureId(*Second, 0)}}},
                ability};
    }

    /// The turn, as `Second` sees it that much later.
    int TurnAfter(TimeSpan wait)
    {
        // The waits add up over calls, as the clock never goes back. A wait of zero only lets
        // `Second` catch up with what the node has sent.
        Host.Advance(wait);
        Second->Drain();
        return Second->Room()->State()->Turn;
    }

    void AwaitDismissal(TestPlayer& player)
    {
        // The list of rooms heard must have more than one entry and end in an empty one: a player
        // who was given a room and then lost it, not one who has yet to get one.
        player.Await([&] { return player.Heard.Rooms.size() > 1 && !player.Heard.Rooms.back(); });
    }

    bool HasGame(TestPlayer& player)
    {
        // Asks the node itself, so it tells whether a seat is still held even when the player's
        // own room model is gone or was never built.
        return player.Client().NodeManager()->CheckCurrentGame("127.0.0.1", Host.Server().Port());
    }

    // The order of these members matters. The backend refers to the clock and the players to the
    // backend, so they are built in this order and destroyed in the reverse one.
    SteppedClock Time;
    TestBackend Host{Time, {.Times = {}, .EditTables = Equip}};
    TestPlayer Ann{Host.ClientConfig(), "ann"};
    TestPlayer Bob{Host.ClientConfig(), "bob"};
    // Only a guess until `BeginMatch` has seen whose turn it is.
    TestPlayer* First = &Ann;
    TestPlayer* Second = &Bob;
    // A fixed seed, so that the turns played with it choose alike on each run.
    SubtractiveRandom Random{1};
};

TEST_F(Node, NobodyIsForwardUntilBothAreReady)
{
    Ann.Start({Pvp});
    Ann.Await([&] { return Ann.Room() != nullptr; });
    EXPECT_EQ(Ann.Heard.Rooms.back().value().RoomId, Ann.Room()->Snapshot()->Id);
    Bob.Start({Pvp});
    Ann.GetReady();
    // By now both are seated, as the second player's id shows, and still nobody is forward: the
    // missing report holds the game back, not a missing opponent.
    Ann.Drain();
    EXPECT_EQ(Ann.Room()->ForwardPlayerRef(), nullptr);
    EXPECT_EQ(Ann.Room()->Players()[1]->Snapshot()->UserId, Bob.Id());

    Bob.GetReady();
    Ann.AwaitTurn(1);
    EXPECT_NE(Ann.Room()->ForwardPlayerRef(), nullptr);
}

TEST_F(Node, ALonePlayerMeetsAComputerThatTakesItsTime)
{
    Bob.Start({PvpRank}); // Another queue, so no opponent for Ann.
    Ann.Start({Pvp});
    // Lets the node seat Ann before the clock moves, so that the nine seconds count in full
    // towards her wait.
    Ann.Drain();
    Host.Advance(9s);
    Ann.Drain();
    EXPECT_EQ(Ann.Room()->Players().size(), 1u);

    Time.Advance(1s); // The node must notice by itself.
    Ann.GetReady();
    Ann.AwaitTurn(1);
    // Either side may begin. If it is Ann, she passes, so that the casts counted below are the
    // computer's.
    if (Ann.IsMyTurn())
        Ann.Game().NextTurn();
    Ann.Drain();
    // The waits are steps but the casts are a running total. Since the computer's turn was heard,
    // 0.4 s have passed with no cast, 1.4 s with one, 3.2 s with still one, and 6.1 s with two.
    for (const auto& [wait, casts] : {std::pair{400ms, 0}, {1000ms, 1}, {1800ms, 1}, {2900ms, 2}})
    {
        Host.Advance(wait);
        Ann.Drain();
        EXPECT_EQ(Ann.Heard.Casts, casts);
    }
}

TEST_F(Node, RefusesBadStarts)
{
    using enum ErrorType;
    using Ids = std::vector<std::string>;
    const auto creatures = Ann.Creatures();
    const std::string own = creatures[0].CreatureId;
    // Each row is wrong in one way: another player's creature, a chosen creature in the tutorial,
    // an empty party, the same creature twice, four creatures, a mission without its numbers, a
    // mission number out of range, and a room type outside the enum. An empty list differs from
    // one left out: `{Pvp}` alone starts a game elsewhere in these tests.
    const std::pair<StartGameDto, ErrorType> starts[] = {
        {{Pvp, {}, {}, Ids{Bob.Creatures()[0].CreatureId}}, PlayerCreatureNotFound},
        {{Tutorial, {}, {}, Ids{own}}, PlayerCreatureNotFound},
        {{Pvp, {}, {}, Ids{}}, RoomNotCreated},
        {{Pvp, {}, {}, Ids{own, own}}, RoomNotCreated},
        {{Pvp, {}, {}, Ids{own, creatures[1].CreatureId, creatures[2].CreatureId, creatures[3].CreatureId}},
         RoomNotCreated},
        {{Pve}, RoomNotCreated},
        {{Pve, 0, 6}, RoomNotCreated},
        {{GameRoomType(9)}, RoomNotCreated},
    };
    for (const auto& [start, error] : starts)
    {
        Ann.Start(start);
        EXPECT_EQ(Ann.AwaitError().Type, error) << ToJson(start);
        // A refusal must also leave nothing behind: the node may not keep a seat for a game that
        // it did not start.
        EXPECT_FALSE(HasGame(Ann));
    }

    // Spends so many of Bob's coins that what is left does not cover a ranked battle.
    TestPlayer::Get(Bob.Client().StoreService()->BuyProduct({"potion_large", 48}));
    Bob.Start({PvpRank});
    EXPECT_EQ(Bob.AwaitError().Message, "Not enough coins.");

    Ann.Start({Pve, 0, 1});
    Ann.Drain();
    // A second client on Ann's account while the first is still in its mission. This is refused,
    // whereas the same client may start anew and gives up its old game by that.
    TestPlayer twin(Host.ClientConfig(), "ann");
    twin.Start({Pvp});
    EXPECT_EQ(twin.AwaitError().Type, PlayerAlreadyJoinedToRoom);
}

TEST_F(Node, RefusesBadCastsAndChangesNothing)
{
    using enum ErrorType;
    BeginMatch();
    const std::string own = CreatureId(*First, 0);
    const std::string enemy = CreatureId(*Second, 0);
    // Reads the salt anew on each call. The first use is therefore valid, and the later one in the
    // table fails for its cooldown and not for a stale salt.
    const auto cloak = [&] {
        return GameApplyCreatureAbilityDto{First->Room()->State()->RandomSalt, own, PhaseTargetIds{{{own}}},
                                           "cinder_cloak"};
    };
    // Kept from before the cast that uses it up, for the row that sends it a second time.
    const int usedSalt = cloak().RandomSalt;
    First->Cast(cloak());
    GameApplyCreatureAbilityDto spent = Attack("chomp");
    // The second creature spends its action here, which leaves the first one free for the cast
    // that ends the test.
    spent.CasterCreatureId = CreatureId(*First, 1);
    First->Cast(spent);

    // Renews the salt of `spent` as well. With its old one it would be refused as an incorrect
    // action, before or instead of showing that the creature has no action points left.
    const int salt = spent.RandomSalt = First->Room()->State()->RandomSalt;
    const PhaseTargetIds atEnemy{{{enemy}}};
    // Apart from the first row, each carries the current salt, so that its own mistake is what
    // gets refused. In order: a used salt, an enemy as caster, an unknown ability, a locked one,
    // one on cooldown, a spent creature, no targets, a phase too many, a target too many, and an
    // attack on one's own creature.
    const std::pair<GameApplyCreatureAbilityDto, ErrorType> casts[] = {
        {{usedSalt, own, atEnemy, "chomp"}, PlayerIncorrectAction},
        {{salt, enemy, PhaseTargetIds{{{own}}}, "chomp"}, PlayerCreatureNotFound},
        {{salt, own, atEnemy, "moonbeam"}, PlayerCreatureAbilityNotFound},
        {{salt, own, atEnemy, "bonk"}, PlayerIncorrectAction},
        {cloak(), PlayerIncorrectAction},
        {spent, PlayerCreatureHasNoActionPoints},
        {{salt, own, std::nullopt, "chomp"}, PlayerIncorrectAction},
        {{salt, own, PhaseTargetIds{{{enemy}}, {{enemy}}}, "chomp"}, PlayerIncorrectAction},
        {{salt, own, PhaseTargetIds{{{enemy}, {enemy}}}, "chomp"}, PlayerIncorrectAction},
        {{salt, own, PhaseTargetIds{{{own}}}, "chomp"}, PlayerIncorrectAction},
    };
    const std::string before = ToJson(*First->Room()->State());
    for (const auto& [cast, error] : casts)
    {
        First->Game().ApplyCreatureAbility(cast);
        EXPECT_EQ(First->AwaitError().Type, error) << ToJson(cast);
    }
    // A cast that would do for the player whose turn it is, salt included; only the sender is
    // wrong.
    Second->Game().ApplyCreatureAbility({salt, enemy, PhaseTargetIds{{{own}}}, "chomp"});
    EXPECT_EQ(Second->AwaitError().Message, "It is not your turn.");
    Second->Game().NextTurn();
    EXPECT_EQ(Second->AwaitError().Message, "It is not your turn.");

    // Rejoining fetches the state from the node again, so the comparison is with what the node
    // holds and not with a model that the client never changed.
    First->Rejoin();
    First->Drain();
    EXPECT_EQ(ToJson(*First->Room()->State()), before);
    // The salt and the action point have survived ten refusals, so a proper cast still goes
    // through.
    First->Cast(Attack("chomp"));
}

TEST_F(Node, TurnsRunOutAndThreeIdleOnesEndInTheKick)
{
    const TimeSpan grace = Timings().TurnGrace;
    BeginMatch();
    // With T for the turn's length, the checks fall at T - 1 s, T + 4 s and T + 5 s. The turn
    // outlasts T + 4 s and is over by T + 5 s, so the grace and the time given back for the cast
    // make more than 4 s and at most 5 s together.
    EXPECT_EQ(TurnAfter(TurnLengths::Turn - 1s), 1);
    First->Cast(Attack("chomp"));
    EXPECT_EQ(TurnAfter(5s), 1) << "the animation's time is given back";
    EXPECT_EQ(TurnAfter(1s), 2);

    // Turn 1 had a cast in it and does not count as idle, so `First`'s turn 3 still has the full
    // length. It runs out idle, and turn 5 gets the shorter one.
    for (const TimeSpan length : {TimeSpan(TurnLengths::Turn), TimeSpan(TurnLengths::AfterInactivity)})
    {
        Second->Game().NextTurn();
        const int turn = TurnAfter(0s);
        Second->AwaitTurn(turn);
        // At the exact end of its length the turn still stands. Only the grace on top of it brings
        // the next.
        EXPECT_EQ(TurnAfter(length), turn);
        EXPECT_EQ(TurnAfter(grace), turn + 1);
    }
    Second->Game().NextTurn();
    Second->Drain();
    // Turn 7 is the third idle one in a row, after 3 and 5. It brings the kick instead of a turn
    // 8.
    Host.Advance(TurnLengths::AfterInactivity + grace);

    First->Await([&] { return First->Heard.WasKicked; });
    Second->Await([&] { return Second->Heard.HasEnded; });
    EXPECT_EQ(Second->Heard.Reward.value().WonPlayerId, Second->Id());
    EXPECT_EQ(First->Account().Statistic->GamesLost, 1);
}

/// A newcomer who only reads the tutorial's hints has the same turns as anyone, and is never kicked for it.
TEST_F(Node, TheTutorialsTurnsRunOutLikeAnyOtherButIdleOnesAreNeverKicked)
{
    const Timings timings;
    Ann.Start({Tutorial});
    Ann.GetReady();
    Ann.AwaitTurn(1);
    TimeSpan length = TurnLengths::Turn;
    for (int idle = 0; idle < timings.InactiveTurnsToKick; ++idle)
    {
        // Steps through the computer's turn second by second. The bound turns a game that is stuck
        // into a failed assertion instead of an endless loop.
        for (int second = 0; second < 120 && !Ann.IsMyTurn(); ++second)
        {
            Host.Advance(1s);
            Ann.Drain();
        }
        ASSERT_TRUE(Ann.IsMyTurn()) << idle;
        ASSERT_FALSE(Ann.Heard.HasEnded) << idle;
        const auto state = Ann.Room()->State();
        const int turn = state->Turn;
        // It may begin once the computer's last cast has been shown.
        const TimeSpan left = state->TurnStartedAtUtc + length - Time.UtcNow();

        Host.Advance(left);
        Ann.Drain();
        EXPECT_EQ(Ann.Room()->State()->Turn, turn) << idle;
        Host.Advance(timings.TurnGrace);
        Ann.Drain();
        EXPECT_EQ(Ann.Room()->State()->Turn, turn + 1) << idle;
        // As in a versus battle, one idle turn shortens those that follow; only the kick is
        // missing here.
        length = TurnLengths::AfterInactivity;
    }
    EXPECT_FALSE(Ann.Heard.WasKicked);
    EXPECT_FALSE(Ann.Heard.HasEnded);
}

TEST_F(Node, OneWhoLeavesLosesAndHearsOnlyThatThereIsNoRoom)
{
    BeginMatch(PvpRank);
    First->Cast(Attack("chomp"));
    Second->Drain();
    // Counted before leaving. The number must stay the same, since the one who leaves gets the
    // empty room but no event about the ending.
    const std::size_t events = Second->Heard.Events.size();
    const float health = FindCreature(*Second->Room(), CreatureId(*Second, 0))->HealthCurrent().Value();

    Second->Client().NodeManager()->EndGame();
    AwaitDismissal(*Second);
    EXPECT_EQ(Second->Heard.Events.size(), events);
    const AccountDto loser = Second->Account();
    EXPECT_EQ(std::tuple(loser.CoinBalance, loser.CrystalBalance, loser.Statistic->RankPoints), std::tuple(95, 500, 0));
    // The account keeps the wound from the battle although the loser never heard of a result.
    EXPECT_EQ(Second->Creatures()[0].HealthCurrent, health);

    First->Await([&] { return First->Heard.HasEnded; });
    const AccountDto winner = First->Account();
    EXPECT_EQ(std::pair(winner.CoinBalance, winner.Statistic->RankPoints), std::pair(104.0, 25));
}

TEST_F(Node, LeavingBeforeTheGameIsFreeAndTheComputerStandsIn)
{
    // The whole account, so that a coin charged, a lost game counted or a daily mission marked as
    // played would each show.
    const std::string before = ToJson(Ann.Account());
    Ann.Start({PveDailyMission});
    Ann.Drain();
    Ann.Client().NodeManager()->EndGame();
    AwaitDismissal(Ann);

    Ann.Start({PvpRank});
    // Ann must be seated and have heard of this room first. The empty entry from the game that she
    // left before could otherwise pass for the dismissal awaited below.
    Ann.Drain();
    Bob.Start({PvpRank});
    Bob.GetReady();
    Bob.Drain();
    // Ann never reports ready, so she is sent away. Bob did, and keeps his game with the computer
    // in her seat.
    Host.Advance(2min);
    AwaitDismissal(Ann);
    EXPECT_EQ(ToJson(Ann.Account()), before);

    Bob.AwaitTurn(1);
    if (Bob.IsMyTurn())
        Bob.Game().NextTurn();
    Bob.Drain();
    Host.Advance(2s);
    Bob.Drain();
    EXPECT_EQ(Bob.Heard.Casts, 1);
}

TEST_F(Node, ADroppedPlayerRejoinsWithTheWholeState)
{
    BeginMatch();
    First->Cast(Attack("hot_claws"));
    First->Game().NextTurn();
    Second->AwaitTurn(2);
    Second->Disconnect();
    // Long enough for the absent player's turn 2 to run out and bring turn 3, yet short enough for
    // the node to hold the seat.
    Host.Advance(35s);
    First->AwaitTurn(3);
    EXPECT_TRUE(HasGame(*Second));

    // A new run of the game, whose room model ticks on top of the first record that it gets.
    TestPlayer again(Host.ClientConfig(), Second == &Ann ? "ann" : "bob");
    again.Rejoin();
    again.Drain();
    const CreaturePtr burning = FindCreature(*again.Room(), CreatureId(again, 0));
    // The burn from turn 1 has been ticking while its owner was away. A client that counted a tick
    // again while building its model would not arrive at 1.
    EXPECT_EQ(burning->Effectors().at(0)->TurnsRemaining(), 1);
    EXPECT_EQ(ToJson(CaptureState(*again.Room())), ToJson(*First->Room()->State()));
    EXPECT_EQ(ToJson(*again.Room()->Snapshot()), ToJson(*First->Room()->Snapshot()));

    // Goes on playing, to show that the rebuilt model can carry a turn and not only match a state.
    First->Game().NextTurn();
    again.AwaitTurn(4);
    again.PlayTurn(Random);
}

TEST_F(Node, ACutLinkComesBackAndAMissedEndingIsToldOnReturn)
{
    TcpProxy& proxy = Host.Proxy();
    Ann.Start({Pvp});
    Ann.Drain();
    // Ann is connected through the proxy by now. Bob comes after this change, and so he can still
    // reach the node while the proxy is cut.
    Host.Server().AdvertiseNodePort(std::nullopt);
    Bob.Start({Pvp});
    Ann.GetReady();
    Bob.GetReady();
    Ann.AwaitTurn(1);

    const auto node = Ann.Client().NodeManager();
    proxy.Cut();
    // The client must be asleep before the clock moves. A sleep that began after the step would
    // last 3 s more, and nothing would wake it.
    ASSERT_TRUE(Eventually([&] { return std::ranges::count(Time.PendingSleeps(), TimeSpan(3s)) > 0; }));
    // The game ends while Ann's link is down, so she cannot hear of it until she rejoins.
    Bob.Client().NodeManager()->EndGame();
    AwaitDismissal(Bob);

    proxy.Restore();
    Host.Advance(3s);
    ASSERT_TRUE(Eventually([&] { return node->NodeConnectionState() == HubConnectionState::Connected; }));
    Ann.Rejoin();
    Ann.Await([&] { return Ann.Heard.HasEnded; });
    EXPECT_EQ(Ann.Heard.Reward.value().WonPlayerId, Ann.Id());
    EXPECT_EQ(Ann.Account().Statistic->GamesWon, 1);
}

TEST_F(Node, AnAbandonedMissionDoesNotBlockTheNext)
{
    Ann.Start({Pve, 0, 1});
    Ann.GetReady();
    Ann.AwaitTurn(1);
    // Starting the second mission gives up the first without a call to `EndGame`. As the first was
    // in play, it counts as lost.
    Ann.Start({Pve, 0, 2});
    Ann.GetReady();
    Ann.AwaitTurn(1);
    EXPECT_EQ(Ann.Account().Statistic->GamesLost, 1);
}

/// Alone with the computer, in a mission unless told otherwise, Ann hangs up as soon as the computer's second turn
/// begins.
class Deserting : public Node
{
protected:
    // Ann has turns 1 and 3 and passes both, the computer has 2 and 4. She leaves as turn 4
    // begins, and the result is the node's state from just before that.
    std::shared_ptr<const RoomStateDto> BeginAndLeave(const StartGameDto& game = {Pve, 0, 1})
    {
        Ann.Start(game);
        Ann.GetReady();
        Ann.AwaitTurn(1);
        Ann.Game().NextTurn();
        PlayOn(3);
        Ann.Game().NextTurn();
        Ann.AwaitTurn(4);
        // Taken from the node and before hanging up, as the measure of what the game must still
        // look like later.
        std::shared_ptr<const RoomStateDto> left = Host.Server().RoomStateOf(Ann.Id());
        Ann.Disconnect();
        // Until the node waits for her.
        EXPECT_TRUE(
            Eventually([&] { return std::ranges::count(Time.PendingSleeps(), Timings().ReconnectGrace) > 0; }, 10s));
        // The wait above has seen the node's sleep for the grace begin, so time that a caller
        // advances from here counts towards it.
        return left;
    }

    /// While the computer plays, until that turn has begun.
    void PlayOn(int turn)
    {
        // Gives up after 120 steps; `AwaitTurn` then has to deal with a turn that never came.
        for (int second = 0; second < 120 && Ann.Room()->State()->Turn < turn; ++second)
        {
            Host.Advance(1s);
            Ann.Drain();
        }
        Ann.AwaitTurn(turn);
    }

    /// Each of Ann's creatures has the health that it had in the game, or the least that the account leaves it.
    void ExpectWounds(const RoomStateDto& left)
    {
        const RoomPlayerStateDto& side = *std::ranges::find(left.Players, Ann.Id(), &RoomPlayerStateDto::UserId);
        const float share = Host.Tables().Economy.LeastHealthShare;
        for (const AccountCreatureDto& owned : Ann.Creatures())
        {
            const auto fought = std::ranges::find(side.Creatures, owned.CreatureId, &RoomPlayerCreatureStateDto::Id);
            // A creature that did not take part has no wounds to compare.
            if (fought == side.Creatures.end())
                continue;
            // If the share is 0.3, a creature with 95 health at most keeps at least 29, as 28.5 is
            // rounded up. One that left the game with 10 then has 29, and one with 40 keeps its
            // 40. The least is never below 1, however small the share.
            const float least = std::max(std::ceil(owned.CreatureRef->HealthMax * share), 1.0f);
            EXPECT_FLOAT_EQ(owned.HealthCurrent, std::max(fought->HealthCurrent, least)) << owned.CreatureId;
        }
    }
};

TEST(Reconnecting, TheClientsAttemptsAllFallWithinTheNodesGrace)
{
    const std::vector<TimeSpan>& delays = Sdk::SignalRWrapper::ReconnectDelays();
    // The sum of the waits alone. It must stay strictly below the grace, so whoever lengthens the
    // client's schedule or shortens the node's grace has to look at the other.
    const TimeSpan schedule = std::accumulate(delays.begin(), delays.end(), TimeSpan::zero());
    const TimeSpan grace = Timings().ReconnectGrace;
    EXPECT_LT(schedule, grace) << fmt::format(
        "the client's reconnection schedule (SignalRWrapper::ReconnectDelays) spans {} s, but the node holds a "
        "dropped player's game for only {} s (Timings::ReconnectGrace): the last attempts would find it lost",
        TotalSeconds(schedule), TotalSeconds(grace));
}

TEST_F(Deserting, OneWhoDoesNotComeBackLosesTheGameAsItStoodWhenTheyLeft)
{
    const Timings timings;
    // The game gives up on the node once its schedule of attempts has run out, or starts another; or it has been
    // closed and started again, and signs in anew and shows the creatures, which it would show as they were.
    const std::function<void()> waysOfStayingAway[] = {[&] { Host.Advance(1s); },
                                                       [&] {
                                                           Ann.Start({Pve, 0, 1});
                                                           // This room is never reported ready, so the next
                                                           // pass replaces it at no cost and the count of lost
                                                           // games still grows by one a pass.
                                                           Ann.Await([&] { return Ann.Room() != nullptr; });
                                                       },
                                                       [&] { TestPlayer(Host.ClientConfig(), "ann"); },
                                                       [&] { Ann.Creatures(); }};
    int lost = 0;
    for (const auto& stayAway : waysOfStayingAway)
    {
        const std::shared_ptr<const RoomStateDto> left = BeginAndLeave();
        // One second short of the grace: the game is not lost yet, and the first way of staying
        // away is just to let that second pass.
        Host.Advance(timings.ReconnectGrace - 1s);
        // The computer strikes no empty seat meanwhile.
        EXPECT_EQ(ToJson(*Host.Server().RoomStateOf(Ann.Id())), ToJson(*left));
        // Reading the account does not settle the waiting game, unlike asking for the creatures.
        EXPECT_EQ(Ann.Account().Statistic->GamesLost, lost);

        stayAway();
        // Checked before the wounds on purpose. `ExpectWounds` asks for the creatures, which
        // settles the game by itself and would hide a loss that had not been counted.
        EXPECT_EQ(Ann.Account().Statistic->GamesLost, ++lost);
        ExpectWounds(*left);
    }
}

TEST_F(Deserting, OneWhoComesBackInTimeFindsTheGameWhereTheyLeftIt)
{
    // A link that comes back in the same run of the game; and a versus battle or a daily mission, which the game
    // rejoins after it has been started again, once it has signed in and shown the creatures.
    std::optional<TestPlayer> restarted;
    const std::pair<StartGameDto, std::function<TestPlayer&()>> ways[] = {
        {{Pve, 0, 1}, [&]() -> TestPlayer& { return Ann; }},
        {{PveDailyMission},
         [&]() -> TestPlayer& {
             // Signing in anew and showing the creatures would lose a plain mission, as the test
             // above has it. A daily mission must outlive both.
             restarted.emplace(Host.ClientConfig(), "ann");
             restarted->Creatures();
             return *restarted;
         }},
    };
    for (const auto& [game, comeBack] : ways)
    {
        SCOPED_TRACE(EnumName(game.Type));
        // Read on each pass, since the `EndGame` that closes a pass adds a loss of its own.
        const int lost = Ann.Account().Statistic->GamesLost;
        const std::shared_ptr<const RoomStateDto> left = BeginAndLeave(game);
        Host.Advance(50s);

        TestPlayer& again = comeBack();
        again.Rejoin();
        again.Drain();
        RoomStateDto resumed = CaptureState(*again.Room());
        // The countdown has been given the time away back.
        EXPECT_EQ(resumed.TurnStartedAtUtc, left->TurnStartedAtUtc + 50s);
        // Takes out the one difference that is expected, so that the rest can be compared as a
        // whole.
        resumed.TurnStartedAtUtc = left->TurnStartedAtUtc;
        EXPECT_EQ(ToJson(resumed), ToJson(*left));

        // And the computer goes on as it would have.
        for (int second = 0; second < 30 && again.Heard.Casts == 0; ++second)
        {
            Host.Advance(1s);
            again.Drain();
        }
        EXPECT_GT(again.Heard.Casts, 0);
        EXPECT_EQ(again.Account().Statistic->GamesLost, lost);

        // Clears the seat, so that the next way begins with a game of its own.
        again.Client().NodeManager()->EndGame();
        AwaitDismissal(again);
    }
}

TEST_F(Node, OneBadClientDisturbsNoOther)
{
    BeginMatch();
    const std::string hub = "ws://127.0.0.1:" + std::to_string(Host.Server().Port()) + "/s/c";
    // The constructor itself throws: a forged token does not get as far as an open socket.
    EXPECT_THROW(Net::WebSocketClient({.Url = hub, .Headers = {{"Authorization", "Bearer forged"}}}, {}),
                 Net::NetworkError);

    TestPlayer vandal(Host.ClientConfig(), "vandal");
    // Atomic, as the socket's callback raises it while this test polls it.
    std::atomic<std::size_t> errors = 0;
    // A raw socket with a valid session. The SDK would not send such messages, so they are written
    // by hand past it.
    Net::WebSocketClient socket(
        {.Url = hub, .Headers = {{"Authorization", vandal.Client().Vars().Session().Authorization()}}},
        {.OnMessage = [&](const std::string& text) {
            errors += text.find(HubMethods::RoomError) != std::string::npos;
        }});
    const auto call = [](const char* method, Net::HubArguments arguments) {
        return Net::HubProtocol::Write({.Target = method, .Arguments = std::move(arguments)});
    };
    // A well-formed cast from the match of the other two. Under `Start` it is the wrong kind of
    // payload, and under its own method it comes from someone who is in no room.
    const Bytes cast = ObjectTransformHelper::ToByteArray(Attack("chomp"));
    const std::string messages[] = {"not json\x1e",
                                    call(HubMethods::Start, {}),
                                    call(HubMethods::Start, {std::nullopt}),
                                    call(HubMethods::Start, {Bytes{1, 2, 3}}),
                                    call(HubMethods::Start, {cast}),
                                    call(HubMethods::ApplyCreatureAbility, {cast}),
                                    call(HubMethods::NextTurn, {}),
                                    call(HubMethods::Reconnect, {}),
                                    call("room:game:cheat", {})};
    // A SignalR connection opens with this handshake, before any call, and each message ends in
    // the 0x1e separator.
    socket.Send("{\"protocol\":\"json\",\"version\":1}\x1e");
    for (const std::string& message : messages)
        socket.Send(message);
    // Nine messages, nine errors on one socket: a bad message is answered, and the connection
    // stays open for the next.
    EXPECT_TRUE(Eventually([&] { return errors == std::size(messages); }));

    First->Cast(Attack("chomp"));
    Second->Drain();
    // The match has seen `First`'s one cast and is still in turn 1, so nothing from the other
    // socket got into it.
    EXPECT_EQ(std::pair(Second->Heard.Casts, Second->Room()->State()->Turn), std::pair(1, 1));
}

/// A node of three rooms, on the real timings.
class FullNode : public testing::Test
{
protected:
    TestPlayer& Join(const std::string& name, const StartGameDto& game = {Pve, 0, 1})
    {
        TestPlayer& player = Players.emplace_back(Host.ClientConfig(), name);
        player.Start(game);
        return player;
    }

    // Asks through the first player who joined, so there must have been a `Join` before.
    int FreeSlots()
    {
        return TestPlayer::Get(Players.front().Client().NodeManager()->GetServerState())
            .Nodes.at(0)
            .AvailablePlayerSlots;
    }

    // The same test as `AwaitDismissal` makes, but without waiting. Drain the player first, or the
    // answer may be out of date.
    static bool IsDismissed(const TestPlayer& player)
    {
        return player.Heard.Rooms.size() > 1 && !player.Heard.Rooms.back();
    }

    SteppedClock Time;
    TestBackend Host{Time, {.Times = {}, .MaxRooms = 3}};
    // A list, as `Join` hands out references that have to stay valid while further players are
    // added.
    std::list<TestPlayer> Players;
};

TEST_F(FullNode, ARoomWaitingForItsPlayersGivesWayOldestFirstAndOneInPlayNever)
{
    TestPlayer& ann = Join("ann");
    ann.GetReady();
    ann.AwaitTurn(1);
    TestPlayer& bob = Join("bob", {Pvp}); // Alone, waiting for an opponent.
    bob.Await([&] { return bob.Room() != nullptr; });
    TestPlayer& cid = Join("cid"); // Loading the battle.
    cid.Await([&] { return cid.Room() != nullptr; });
    // The three rooms are taken, yet two count as free: those of Bob and Cid have not begun and
    // can give way.
    EXPECT_EQ(FreeSlots(), 2);

    std::vector<TestPlayer*> playing = {&ann};
    // Bob has waited longer than Cid, so Dan takes his place and Cid stays. Then Cid is the only
    // one still waiting, and Eve takes his place while Ann plays on.
    for (const auto& [newcomer, givesWay, staysOn] : {std::tuple{"dan", &bob, &cid}, {"eve", &cid, &ann}})
    {
        SCOPED_TRACE(newcomer);
        TestPlayer& player = Join(newcomer);
        // Also stops at an error, so that a refusal fails the next line with its message instead
        // of using up the wait.
        player.Await([&] { return player.Room() || !player.Heard.Errors.empty(); });
        ASSERT_TRUE(player.Heard.Errors.empty()) << player.Heard.Errors.front().Message;
        givesWay->Await([&] { return IsDismissed(*givesWay); });
        EXPECT_EQ(givesWay->AwaitError().Type, ErrorType::RoomDeleted);
        staysOn->Drain();
        EXPECT_FALSE(IsDismissed(*staysOn));
        player.GetReady();
        // Puts the newcomer in play, so that the next one cannot push this room out.
        player.AwaitTurn(1);
        playing.push_back(&player);
    }

    // Ann, Dan and Eve are now in play. No room can give way, and the next to come is refused.
    EXPECT_EQ(FreeSlots(), 0);
    TestPlayer& fay = Join("fay");
    EXPECT_EQ(fay.AwaitError().Type, ErrorType::ServerOverflow);
    for (TestPlayer* player : playing)
    {
        player->Drain();
        EXPECT_FALSE(IsDismissed(*player)) << player->Id();
        EXPECT_EQ(player->Room()->State()->State, GameRoomState::InGame);
    }
}

TEST_F(FullNode, EachRoomClosesAtItsOwnDeadlineAndFreesItsSlot)
{
    // Each waits for its players from another moment, and none reports ready.
    std::vector<TestPlayer*> waiting;
    for (const std::string name : {"ann", "bob", "cid"})
    {
        TestPlayer& player = Join(name);
        player.Await([&] { return player.Room() != nullptr; });
        waiting.push_back(&player);
        // The rooms open at 0, 30 and 60 s, and the loop leaves the clock at 90 s.
        Host.Advance(30s);
    }
    const StandIn::Timings timings;
    // Brings the clock to the first room's deadline, counted from 0 s. The others follow 30 and 60
    // s later, which the step at the end of each pass below makes up. `GettingReady` has to be at
    // least 90 s for this sum to work.
    Host.Advance(timings.GettingReady - 90s);

    for (std::size_t closed = 1; closed <= waiting.size(); ++closed)
    {
        SCOPED_TRACE(closed);
        waiting[closed - 1]->Await([&] { return IsDismissed(*waiting[closed - 1]); });
        for (std::size_t later = closed; later < waiting.size(); ++later)
        {
            waiting[later]->Drain();
            EXPECT_FALSE(IsDismissed(*waiting[later])) << waiting[later]->Id();
        }
        // The slot of the closed room is free, so a newcomer needs no other room to give way.
        TestPlayer& newcomer = Join("newcomer-" + std::to_string(closed));
        newcomer.Await([&] { return newcomer.Room() || !newcomer.Heard.Errors.empty(); });
        ASSERT_TRUE(newcomer.Heard.Errors.empty()) << newcomer.Heard.Errors.front().Message;
        // Leaves again, so that the slot is free and this room has no deadline among those being
        // checked.
        newcomer.Client().NodeManager()->EndGame();
        newcomer.Await([&] { return IsDismissed(newcomer); });
        // Asked a second time, because the newcomer could have pushed out a waiting room instead
        // of taking the free slot.
        for (std::size_t later = closed; later < waiting.size(); ++later)
        {
            waiting[later]->Drain();
            EXPECT_FALSE(IsDismissed(*waiting[later])) << waiting[later]->Id();
        }
        Host.Advance(30s);
    }
}

/// A battle that never loads does not hold its room for good, even on a node with room to spare: its player is sent
/// away once the wait for getting ready is over, and not before.
TEST_F(FullNode, AMissionWhosePlayerNeverReportsReadyIsGivenBackAtTheDeadline)
{
    const TimeSpan deadline = Timings().GettingReady;
    // Room for a slow device's first load, and for the game's reconnection schedule if its link drops meanwhile.
    ASSERT_GE(deadline, 1min);
    TestPlayer& ann = Join("ann");
    ann.Await([&] { return ann.Room() != nullptr; });

    // The last second before the deadline: the player has heard of no dismissal, and the node
    // still holds the room.
    Host.Advance(deadline - 1s);
    ann.Drain();
    EXPECT_FALSE(IsDismissed(ann));
    EXPECT_NE(Host.Server().RoomStateOf(ann.Id()), nullptr);
    Host.Advance(1s);
    ann.Await([&] { return IsDismissed(ann); });
    EXPECT_EQ(Host.Server().RoomStateOf(ann.Id()), nullptr);
}

/// Against the computer, which moves at once.
class Settling : public testing::Test
{
protected:
    // Plays a whole game and returns the reward as the client was told it, so that the tests can
    // hold it against the account.
    RoomStateActionRecieveReward Play(const StartGameDto& game)
    {
        Player.Start(game);
        Player.GetReady();
        Player.PlayToEnd(Random);
        return Player.Heard.Reward.value();
    }

    SteppedClock Time;
    TestBackend Host{Time, {.Times = InstantTimings()}};
    TestPlayer Player{Host.ClientConfig(), "phone"};
    SubtractiveRandom Random{1};
};

TEST_F(Settling, PaysWhatItAnnouncesAndKeepsTheWounds)
{
    const std::string fresh = ToJson(Player.Creatures());
    EXPECT_EQ(Play({Tutorial}).Experience, 50);
    EXPECT_EQ(Play({Tutorial}).Experience, 0) << "the tutorial pays once";
    // Two tutorials have left no wound on the creatures, unlike the missions below.
    EXPECT_EQ(ToJson(Player.Creatures()), fresh);

    const RoomStateActionRecieveReward reward = Play({Pve, 0, 2});
    ASSERT_EQ(reward.WonPlayerId, Player.Id());
    EXPECT_EQ(reward.CrystalReward, 100u + 30 + 20) << "a win, one mission on, and a level gained";
    EXPECT_EQ(reward.EquipmentItems.at(0).Product->IconId, "potion_medium");
    const AccountDto account = Player.Account();
    // The last 150 are the 100 + 30 + 20 crystals just announced, so the account has received what
    // the client was told.
    EXPECT_EQ(account.CrystalBalance, 500 + 100 + 150);
    // Three games have ended, but only the mission counts as played. The 100 experience include
    // the 50 that the tutorial paid once.
    EXPECT_EQ(std::tuple(account.Statistic->LevelExperience, account.Statistic->Level, account.Statistic->GamesPlayed),
              std::tuple(100, 2, 1));
    EXPECT_EQ(TestPlayer::Get(Player.Client().AccountEquipmentService()->GetAll())[1].Count, 4u);

    EXPECT_NE(Play({Pve, 2, 5}).WonPlayerId, Player.Id());
    const AccountCreatureDto fallen = Player.Creatures()[0];
    // The battle is lost, and still the creature is left with three tenths of its full health,
    // rounded up.
    EXPECT_EQ(fallen.HealthCurrent, std::ceil(fallen.CreatureRef->HealthMax * 0.3f));
}

TEST_F(Settling, TheDailyMissionIsRefusedForAsLongAsTheClientCountsDown)
{
    Play({PveDailyMission});
    EXPECT_EQ(Player.Account().LastDailyMissionPlayedAt, Time.UtcNow());
    const Sdk::IUserService& client = *Player.Client().UserService();

    // Waits for either outcome, a room or an error, and leaves it to the caller to say which one
    // was right.
    const auto startOrRefusal = [this] {
        Player.Start({PveDailyMission});
        Player.Await([this] { return Player.Room() || !Player.Heard.Errors.empty(); });
    };

    // The client and the node are asked at the same moment, one second before the wait is over,
    // since each keeps its own count of it.
    Time.Advance(DailyWaits::Mission - 1s);
    EXPECT_FALSE(client.HasAvailableDailyMission())
        << "the client offers the daily mission before the node's wait for it is over";
    startOrRefusal();
    ASSERT_FALSE(Player.Heard.Errors.empty())
        << "the node grants the daily mission while the client still counts down to it";
    EXPECT_EQ(Player.AwaitError().Type, ErrorType::RoomNotCreated);

    // One second past the wait, not exactly at its end, so that the test does not settle which
    // side of the limit that instant belongs to.
    Time.Advance(2s);
    ASSERT_TRUE(client.HasAvailableDailyMission())
        << "the client still counts down once the node's wait for the daily mission is over";
    startOrRefusal();
    EXPECT_TRUE(Player.Heard.Errors.empty()) << "the node refuses the daily mission that the client offers again";
}

} // namespace

} // namespace Brackenvow::StandIn
