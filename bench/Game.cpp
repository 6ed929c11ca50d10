#include "Commands.h"
#include "FrameMeter.h"
#include "Memory.h"

#include "engine/platform/Heap.h"
#include "engine/ui/views/Signals.h"
#include "engine/ui/views/Tag.h"
#include "engine/ui/views/View.h"
#include "game/battle/GameRuntimeData.h"
#include "game/battle/creatures/WorldCreature.h"
#include "game/foundation/ui/UiIds.h"
#include "game/services/matchmaking/MatchmakingService.h"
#include "support/game/TestGame.h"

#include <fmt/core.h>
#include <malloc.h>

namespace Brackenvow::Bench
{
namespace
{

using Testing::TestGame;

constexpr std::array Arenas = {"FernGlade", "TidalCove", "BoneHollow", "EmberRidge"};

/// From the launch to the end of a battle's first round.
struct Session
{
    Milliseconds Menu;
    Milliseconds BattleLoad;
    std::vector<FrameCost> BattleFrames;
};

/// Full hands whose first cards leave effects behind, and health enough for all six to stay on their feet.
void StageFullBattle(StandIn::Tables& tables)
{
    constexpr float health = 5000;
    constexpr float levelWithFourSlots = 9;
    constexpr std::array firstCards = {"bog_spit", "ember_flick", "ragged_bite"};
    for (std::size_t place = 0; place < firstCards.size(); ++place)
    {
        CreatureRow& starter = tables.Starters.at(place);
        starter.Level = levelWithFourSlots;
        starter.HealthMax = health;
        starter.Abilities = {firstCards[place], "grave_bloom", "cinder_cloak", "wild_wish"};
    }
    // The last mission's enemies wear the most.
    std::vector<CreatureRow>& enemies = tables.Chapters.front().Missions.front().Enemies;
    enemies = tables.Chapters.back().Missions.back().Enemies;
    for (CreatureRow& enemy : enemies)
        enemy.HealthMax = health;
}

/// By the finger, since aiming a card outlines creatures, and those frames are the busiest.
void PlayRound(TestGame& game)
{
    const GameRuntimeData& battle = game.Get<GameRuntimeData>();
    Testing::Finger& hand = game.Hand();
    game.AwaitOwnTurn();
    for (std::size_t place = 0; place < battle.Teams.PlayerCreatures().size(); ++place)
    {
        const WorldCreature& caster = *battle.Teams.PlayerCreatures()[place];
        const WorldCreature& target = *battle.Teams.EnemyCreatures().at(place);
        hand.Tap(fmt::format("Creature{}", place + 1));
        hand.Press("Card1");
        game.Engine().Run(0.5);
        hand.MoveTo(hand.LocateInWorld(target.GetTransform().Position() + Axis::Up));
        game.Engine().Run(0.5);
        hand.Release();
        game.Await("a cast to begin", [&] { return caster.IsCreatureInAbilityExecutingState(); });
        game.Await("a cast to end", [&] { return !caster.IsCreatureInAbilityExecutingState(); });
    }
    if (!battle.IsEnemyTurn.Value())
        hand.Tap("EndTurn");
    game.Await("the opponent's turn", [&] { return battle.IsEnemyTurn.Value(); });
    game.AwaitOwnTurn();
}

void StartBattleIn(TestGame& game, const char* arena)
{
    game.Get<ChaptersContainer>().Chapters.front()->ChapterLevelEnvironment = arena;
    game.StartBattle();
}

Session PlaySession(const char* arena)
{
    Session session;
    RealClock::time_point since;
    TestGame game({.Backend = {.Times = Testing::UnhurriedTimings(), .EditTables = StageFullBattle},
                   .Engine = {.Mode = Drawing::Offscreen},
                   .BeforeLaunch = [&](const auto&) { since = RealClock::now(); }});
    FrameMeter& meter = game.GetWorld().AddSystem<FrameMeter>(game.Engine());
    game.AwaitMenu();
    session.Menu = RealClock::now() - since;

    const Subscription onFound =
        game.Get<MatchmakingService>().OnGameFound.Subscribe([&] { since = RealClock::now(); });
    StartBattleIn(game, arena);
    const UI::View& loader = *UI::Find<UI::View>(game.GetWorld(), UiIds::Views::Loader);
    game.Await("the loader to go", [&] { return loader.IsHidden(); });
    session.BattleLoad = RealClock::now() - since;

    meter.Frames.clear();
    PlayRound(game);
    session.BattleFrames = std::move(meter.Frames);
    return session;
}

/// The cost that this share of the frames stays within.
double Percentile(std::vector<FrameCost> frames, Milliseconds FrameCost::* cost, double share)
{
    std::ranges::sort(frames, {}, cost);
    return (frames.at(static_cast<std::size_t>(share * static_cast<double>(frames.size()))).*cost).count();
}

/// Whole battles, as fast as they go. A few frames of each are drawn, so that what the driver holds counts too.
double MeasureGrowth()
{
    constexpr int settledAfter = 5;
    constexpr int battles = 30;
    TestGame game;
    game.Engine().FrameTime = std::chrono::milliseconds(50);
    game.AwaitMenu();

    double settled = 0;
    for (int battle = 1; battle <= battles; ++battle)
    {
        StartBattleIn(game, Arenas[battle % Arenas.size()]);
        game.Engine().GetEngine().Screenshot();
        game.AutoPlayToEnd();
        game.Engine().GetEngine().Screenshot();
        game.Get<UI::Signals>().Send(UiIds::Signals::GoToMenu);
        game.AwaitMenu("MissionSelection");
        game.Engine().GetEngine().Screenshot();

        // Growth could otherwise hide in pages that were freed and kept.
        game.Logged.Clear();
        malloc_trim(0);
        if (battle == settledAfter)
            settled = Megabytes("VmRSS:");
    }
    return Megabytes("VmRSS:") - settled;
}

} // namespace

void Game(Arguments)
{
    UseOneHeap();
    std::vector<Session> sessions;
    for (const char* arena : Arenas)
        sessions.push_back(PlaySession(arena));

    const auto printWorst = [&](std::string_view name, int decimals, auto figure) {
        double worst = 0;
        for (const Session& session : sessions)
            worst = std::max<double>(worst, figure(session));
        fmt::print("{} {:.{}f}\n", name, worst, decimals);
    };
    const auto percentile = [](Milliseconds FrameCost::* cost, double share) {
        return [=](const Session& session) { return Percentile(session.BattleFrames, cost, share); };
    };
    const auto most = [](int DrawStatistics::* count) {
        return [=](const Session& session) {
            const auto countOf = [=](const FrameCost& frame) { return frame.Drawn.*count; };
            return countOf(std::ranges::max(session.BattleFrames, {}, countOf));
        };
    };
    printWorst("update_p99_ms", 2, percentile(&FrameCost::Update, 0.99));
    printWorst("frame_ms", 1, percentile(&FrameCost::Whole, 0.5));
    printWorst("frame_cpu_ms", 1, percentile(&FrameCost::Processor, 0.5));
    printWorst("draw_calls", 0, most(&DrawStatistics::DrawCalls));
    printWorst("triangles", 0, most(&DrawStatistics::Triangles));
    printWorst("menu_ms", 0, [](const Session& session) { return session.Menu.count(); });
    printWorst("battle_load_ms", 0, [](const Session& session) { return session.BattleLoad.count(); });

    const double growth = MeasureGrowth();
    fmt::print("peak_mb {:.0f}\ngrowth_mb {:.1f}\n", Megabytes("VmHWM:"), growth);
}

} // namespace Brackenvow::Bench
