// Whole games through the SDK, with a second set of rules following each one as the battle scene does.

#include "base/Json.h"
#include "shared-data/rules/CaptureState.h"
#include "shared-data/rules/RoomLookup.h"
#include "stand-in/Draws.h"
#include "support/backend/TestBackend.h"
#include "support/backend/TestPlayer.h"

#include <gtest/gtest.h>

namespace Brackenvow::StandIn
{

namespace
{

using namespace Testing;

/// A game takes thirty times as long under a sanitizer, so there a few are played and the balance is not judged.
constexpr bool IsSanitized = __has_feature(address_sanitizer) || __has_feature(thread_sanitizer);

/// Takes the node's first record, and from then on only its casts and turn changes. Every record must agree with it.
class Replay
{
public:
    explicit Replay(TestPlayer& player) : _player(player)
    {
        const auto follow = [this](Sdk::IGameClientService& game) {
            game.OnUseCreatureAbility.Subscribe(std::bind_front(&Replay::OnCast, this)).Detach();
            game.OnRoomEvent.Subscribe([this](RoomStateEventType) { OnRecord(); }).Detach();
        };
        _subscription = player.OnGame.Subscribe(follow);
    }

    // Lets the test tell a replay that agreed from one that never heard a cast.
    int Casts = 0;

private:
    void OnCast(const CreaturePtr& caster, const Sdk::PhaseTargets& targets, const AbilityPtr& ability, int salt)
    {
        // The second rules have creatures of their own, so everything in the player's cast is
        // looked up again there by id.
        const auto own = [&](const CreaturePtr& creature) {
            return FindCreature(_rules, creature->Snapshot()->Id).get();
        };
        CastTargets ownTargets;
        for (const auto& loop : targets)
        {
            // Keeps the shape of the targets, loops of phases of creatures, so that even an empty
            // phase holds its place.
            ownTargets.emplace_back();
            for (const auto& phase : loop)
                std::ranges::transform(phase, std::back_inserter(ownTargets.back().emplace_back()), own);
        }
        _rules.UseCreatureAbility(*own(caster), ownTargets, *FindAbility(*own(caster), ability->Snapshot()->Id), salt);
        ++Casts;
    }

    void OnRecord()
    {
        const auto record = _player.Room()->State();
        // Until the game begins, the record is taken over whole, as the state from which both sets
        // of rules start.
        if (record->State == GameRoomState::WaitingPlayers)
            return _rules.SetState(_player.Room()->Snapshot(), record);

        // The next state is built from the replay's own, and only the player whose turn it is
        // comes from the record. Copying more would hide the very differences that the loop below
        // looks for.
        const auto next = std::make_shared<RoomStateDto>(CaptureState(_rules));
        next->ForwardPlayerId = record->ForwardPlayerId;
        _rules.SetState(nullptr, next);
        for (const RoomPlayerStateDto& player : record->Players)
            ASSERT_EQ(ToJson(CaptureState(*FindPlayer(_rules, player.UserId)).Creatures), ToJson(player.Creatures));
    }

    TestPlayer& _player;
    GamePlayDefaultRoom _rules;
    Subscription _subscription;
};

struct Series
{
    std::string Name;
    StartGameDto Game;
    int Games = 0;
    double LeastWinRate = 0;
    double MostWinRate = 1;
    void (*EditTables)(Tables&) = nullptr;
};

// GoogleTest finds this by the type's namespace; without it, a failure would show the parameter as
// raw bytes.
void PrintTo(const Series& series, std::ostream* stream)
{
    *stream << series.Name;
}

/// Deals all the abilities out among the starters, so that both sides play every one.
void ShuffleAbilities(Tables& tables)
{
    SubtractiveRandom random(7);
    // A copy, because clearing the table would leave a reference to its first row dangling.
    const CreatureRow model = tables.Starters.front();
    tables.Starters.clear();
    const auto abilities = DrawSome(tables.Abilities, tables.Abilities.size(), random);
    for (std::size_t first = 0; first < abilities.size(); first += 3)
    {
        CreatureRow& row = tables.Starters.emplace_back(model);
        row.Id += std::to_string(first);
        row.Level = 9;
        row.Abilities.clear();
        // Rows take four abilities but start three apart, so neighbours share one, and the last
        // row wraps round: of 10 abilities, the row that starts at 9 gets 9, 0, 1 and 2.
        for (std::size_t slot = 0; slot < 4; ++slot)
            row.Abilities.push_back(abilities[(first + slot) % abilities.size()].Id);
    }
}

void GrowStarters(Tables& tables)
{
    for (CreatureRow& row : tables.Starters)
    {
        // Adds 3 health per level gained, so a starter of level 4 gets 45. It must come before the
        // level is overwritten.
        row.HealthMax += 3 * (19 - row.Level);
        row.Level = 19;
    }
}

std::vector<Series> AllSeries()
{
    using enum GameRoomType;
    std::vector<Series> series = {{"FirstMission", {Pve, 0, 1}, 150, 0.9},
                                  {"LastMission", {Pve, 2, 5}, 100, 0, 0.1},
                                  {"LastMissionFullyGrown", {Pve, 2, 5}, 200, 0.01, 1, GrowStarters},
                                  {"Tutorial", {Tutorial}, 50, 0.95},
                                  {"Daily", {PveDailyMission}, 70, 0.3, 0.9},
                                  {"Match", {Pvp}, 70, 0.2, 0.7},
                                  {"RankedMatch", {PvpRank}, 70, 0.08, 0.6},
                                  {"EveryAbility", {Pvp}, 100, 0, 1, ShuffleAbilities}};
    // Fills in the missions between the first and the last, which have series above. Index 1
    // becomes "Mission2" as {0, 2} and index 13 "Mission14" as {2, 4}. With no bounds on the win
    // rate, these are judged on replay and length alone.
    for (int index = 1; index < 14; ++index)
        series.push_back({"Mission" + std::to_string(index + 1), {Pve, index / 5, index % 5 + 1}, 30});
    return series;
}

using SeededGames = testing::TestWithParam<Series>;

TEST_P(SeededGames, ReplayExactlyAndAreBalanced)
{
    const Series& series = GetParam();
    SteppedClock clock;
    TestBackend backend(clock, {.Times = InstantTimings(), .EditTables = series.EditTables});
    SubtractiveRandom random(2);

    int wins = 0;
    std::vector<int> turns;
    // Under a sanitizer 150 games become 10 and 30 become 2. The first failure ends the series, as
    // later games would only repeat it.
    for (int game = 0; game < series.Games / (IsSanitized ? 15 : 1) && !HasFailure(); ++game)
    {
        clock.Advance(std::chrono::days(1));
        TestPlayer player(backend.ClientConfig(), "device " + std::to_string(game));
        Replay replay(player);

        StartGameDto request = series.Game;
        // The tutorial's request leaves the creatures unset; other games name three drawn from the
        // player's own.
        if (request.Type != GameRoomType::Tutorial)
        {
            request.CreatureIds.emplace();
            for (const AccountCreatureDto& creature : DrawSome(player.Creatures(), 3, random))
                request.CreatureIds->push_back(creature.CreatureId);
        }
        player.Start(request);
        player.GetReady();
        player.PlayToEnd(random);

        EXPECT_GT(replay.Casts, 0);
        wins += player.Heard.Reward.value().WonPlayerId == player.Id();
        turns.push_back(player.Room()->State()->Turn);
    }
    if (IsSanitized)
        return;

    // The percentiles below are read by position, so the order matters: of 70 games, they are
    // entries 7, 35 and 63.
    std::ranges::sort(turns);
    const double winRate = static_cast<double>(wins) / series.Games;
    const int median = turns[turns.size() / 2];
    std::cout << series.Name << ": " << wins << " of " << series.Games << " won; turns " << turns[turns.size() / 10]
              << ", " << median << ", " << turns[turns.size() * 9 / 10] << " at 10, 50 and 90 percent\n";
    EXPECT_GE(winRate, series.LeastWinRate);
    EXPECT_LE(winRate, series.MostWinRate);
    EXPECT_GE(median, series.Game.Type == GameRoomType::Tutorial ? 3 : 6);
    EXPECT_LE(median, 14);
}

// The name becomes part of the test's name, so each series needs a unique one of letters and
// digits only.
INSTANTIATE_TEST_SUITE_P(, SeededGames, testing::ValuesIn(AllSeries()),
                         [](const auto& each) { return each.param.Name; });

} // namespace

} // namespace Brackenvow::StandIn
