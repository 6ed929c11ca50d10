/*
 * Asks target selectors many times over whom they pick for a1, and compares the distinct answers
 * with the full set expected. Select joins the picked ids, in order, into one string per call, so
 * a random selector must show its whole range and a fixed one a single answer. The cases alter
 * health, effects, the number of players and the registry of selectors.
 */
#include "Arena.h"
#include "shared-data/rules/GamePlayTargetSelectorHelper.h"

#include <set>

namespace Brackenvow::Testing
{
namespace
{

using enum AbilityTargetSelectorType;
using Outcomes = std::set<std::string>;

/// Everything that the selector can answer for "a1". The rarest answer below comes one time in twelve, so the chance
/// that this misses one is under 1e-20.
Outcomes Select(const Arena& arena, AbilityTargetSelectorType type, int count,
                std::initializer_list<const char*> wished = {})
{
    Outcomes outcomes;
    for (int i = 0; i < 600; ++i)
    {
        std::string ids;
        for (const IGamePlayCreature* target : GamePlayTargetSelectorHelper::Get(type).SelectTargets(
                 arena.Room, {.CreaturesToSelect = count}, arena["a1"], arena.Targets(wished)))
            ids += target->Snapshot()->Id;
        outcomes.insert(ids);
    }
    return outcomes;
}

} // namespace

TEST(Selectors, ChooseAmongTheLiving)
{
    Arena arena;
    arena.SetHealth("a3", 0);
    arena.SetHealth("b2", 0);
    // With a3 and b2 dead, the "all" kinds ignore the count, a count above the living is cut down
    // to them, and a negative count picks nobody.
    const std::tuple<AbilityTargetSelectorType, int, Outcomes> cases[] = {
        {Self, 0, {"a1"}},
        {AllEnemies, 1, {"b1b3"}},
        {AllAllies, 1, {"a1a2"}},
        {All, 1, {"a1a2b1b3"}},
        {MultipleAllies, 1, {"a1", "a2"}},
        {MultipleEnemies, 1, {"b1", "b3"}},
        {MultipleEnemies, -1, {""}},
        {RandomEnemy, 1, {"b1", "b3"}},
        {RandomAlly, 4, {"a1a2"}},
        {RandomAll, 1, {"a1", "a2", "b1", "b3"}},
    };
    for (const auto& [type, count, outcomes] : cases)
        EXPECT_EQ(Select(arena, type, count), outcomes) << static_cast<int>(type);
}

TEST(Selectors, ATaunterComesBeforeTheWishedTargets)
{
    Arena arena;
    // A target wished for twice counts once, and chance fills the second place.
    EXPECT_EQ(Select(arena, MultipleEnemies, 2, {"b3", "b3"}), (Outcomes{"b3b1", "b3b2"}));
    arena["a1"].AddEffector(&arena["b2"], Effect({.Type = Kind::TauntedEffector}));
    // With one place the taunter pushes out the wish; with two, both fit. A random selector pays
    // the taunt no heed, and a dead taunter no longer binds.
    EXPECT_EQ(Select(arena, MultipleEnemies, 1, {"b3"}), Outcomes{"b2"});
    EXPECT_EQ(Select(arena, MultipleEnemies, 2, {"b3"}), Outcomes{"b2b3"});
    EXPECT_EQ(Select(arena, MultipleEnemies, 3, {"b3"}), Outcomes{"b1b2b3"});
    EXPECT_EQ(Select(arena, RandomEnemy, 1), (Outcomes{"b1", "b2", "b3"}));
    arena.SetHealth("b2", 0);
    EXPECT_EQ(Select(arena, MultipleEnemies, 1, {"b3"}), Outcomes{"b3"});
}

TEST(Selectors, ConfusionMisleads)
{
    Arena arena;
    const auto confuse = [&](float chance) {
        arena["a1"].AddEffector(nullptr,
                                Effect({.Type = Kind::ConfusionEffector, .ChanceToAttackDifferentTarget = chance}));
    };
    confuse(0);
    EXPECT_EQ(Select(arena, MultipleEnemies, 1, {"b1"}), Outcomes{"b1"});
    confuse(100);
    // At full chance the wished target is never the one hit.
    EXPECT_EQ(Select(arena, MultipleEnemies, 1, {"b1"}), (Outcomes{"b2", "b3"}));
    EXPECT_EQ(Select(arena, MultipleEnemies, 0), Outcomes{""});
    EXPECT_EQ(Select(arena, MultipleAllies, 1), (Outcomes{"a1", "a2", "a1a2", "a1a3", "a2a1", "a2a3", "a3a1", "a3a2"}));
}

TEST(Selectors, WithoutAnOpponent)
{
    const auto snapshot = TwoTeams();
    // Without a second player some selectors pick nobody, while the one that needs a choice of
    // targets throws.
    snapshot->Players.pop_back();
    const Arena arena(snapshot);
    EXPECT_EQ(Select(arena, AllEnemies, 1), Outcomes{""});
    EXPECT_EQ(Select(arena, RandomEnemy, 1), Outcomes{""});
    EXPECT_THAT([&] { Select(arena, MultipleEnemies, 1); },
                testing::ThrowsMessage<std::logic_error>("PossibleTargets is null."));
}

TEST(Selectors, CanBeReplaced)
{
    using GamePlayTargetSelectorHelper::Register;
    const Arena arena;
    // Register hands back the selector it replaces, and a null one makes the lookup throw.
    const auto self = Register(Self, nullptr);
    EXPECT_THROW(Select(arena, Self, 1), std::out_of_range);
    const auto builtIn = Register(MultipleEnemies, self);
    EXPECT_EQ(Select(arena, MultipleEnemies, 1), Outcomes{"a1"});
    // The registry is shared by the whole process, so both selectors must be put back for later
    // tests.
    Register(MultipleEnemies, builtIn);
    Register(Self, self);
}

} // namespace Brackenvow::Testing
