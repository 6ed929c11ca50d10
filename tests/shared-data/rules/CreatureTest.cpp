/*
 * Pins down the rules of a fight by playing short scenes in an Arena and comparing health, action
 * points and effects with exact numbers. The scenes go from direct changes to a creature, through
 * effects that react, tick or stun, to the applicators of a cast. The order of calls is often the
 * thing under test, so moving a cast or a subscription can change what a scene proves.
 */
#include "Arena.h"
#include "shared-data/rules/GamePlayRandomHelper.h"

namespace Brackenvow::Testing
{

using testing::ElementsAre;
using testing::IsEmpty;
using Applicator = AbilityApplicatorType;

namespace
{

// Left unset, breaks gives an immunity that absorbs a hit and stays; true gives one that the first
// hit of its type removes.
EffectorDataPtr Immunity(Element element, std::optional<bool> breaks)
{
    return Effect({.Id = "immunity",
                   .Type = Kind::ImmunityEffector,
                   .DurationInTurns = 9,
                   .DamageType = element,
                   .BreakOnDamage = breaks});
}

EffectorDataPtr Thorns()
{
    return Effect({.Id = "thorns",
                   .Type = Kind::ApplyDamageWhenAttacked,
                   .DurationInTurns = 9,
                   .DamageType = Element::Physical,
                   .HealthChange = -3});
}

} // namespace

TEST(Creature, HealthChanges)
{
    const auto resistance = [](float factor, Element element) {
        return Factor(Kind::ResistanceEffector, factor, element);
    };
    // Each case changes health with Poison, so only a Poison immunity answers. Resistances
    // multiply whatever their element: 0.5 * 0.8 lets 4 of 10 damage through, and 100 becomes 96.
    // Damage floors the resulting health even when nothing gets through, as 57.5 turning into 57
    // shows. A creature below 1 health is dead, so 0.99 is not healed.
    const struct
    {
        const char* Name;
        float Before;
        std::vector<EffectorDataPtr> Effects;
        float Change, After;
        std::size_t EffectsLeft;
    } cases[] = {
        {"healing stops at the maximum", 98, {}, 5, 100, 0},
        {"the dead stay dead", 0.99f, {}, 50, 0.99f, 0},
        {"damage stops at zero", 10, {}, -25, 0, 0},
        {"healing passes defences", 50, {Immunity(Element::Poison, true), resistance(0, Element::Fire)}, 5, 55, 2},
        {"resistances of any type multiply",
         100,
         {resistance(0.5f, Element::Fire), resistance(0.8f, Element::Heal)},
         -10,
         96,
         2},
        {"a resisted hit still floors", 57.5f, {resistance(0, Element::Fire)}, -10, 57, 1},
        {"an immunity absorbs", 100, {Immunity(Element::Poison, std::nullopt)}, -10, 100, 1},
        {"a breaking one is used up, even by nothing", 100, {Immunity(Element::Poison, true)}, 0, 100, 0},
        {"but not by another type", 100, {Immunity(Element::Fire, true)}, -10, 90, 1},
    };
    for (const auto& each : cases)
    {
        Arena arena;
        arena.SetHealth("b1", each.Before);
        for (const auto& effect : each.Effects)
            arena["b1"].AddEffector(nullptr, effect);
        // A simulated hit must leave a breaking immunity in place; the real change further down
        // may then use it up.
        arena["b1"].CalculateHealthChange(-1, Element::Poison, /*simulate=*/true);
        EXPECT_EQ(arena["b1"].Effectors().size(), each.Effects.size()) << each.Name;

        arena["b1"].ChangeHealth(&arena["a1"], each.Change, Element::Poison, true);
        EXPECT_EQ(arena.Health("b1"), each.After) << each.Name;
        EXPECT_EQ(arena["b1"].Effectors().size(), each.EffectsLeft) << each.Name;
    }
}

TEST(Creature, DeathTakesItsPointsAndAtTheEndOfTheTurnItsEffects)
{
    Arena arena;
    arena["a2"].AddEffector(nullptr, Thorns());
    EXPECT_TRUE(arena["a2"].IsAvailable());
    arena["a2"].ChangeHealth(nullptr, -99.5f, Element::Fire, true);
    EXPECT_FALSE(arena["a2"].IsAlive());
    EXPECT_EQ(arena.Points("a2"), 0);
    arena["a2"].TurnTick();
    // The turn tick does not count a dead creature's effects down; AfterTurnTick is what drops
    // them.
    EXPECT_EQ(arena["a2"].Effectors().at(0)->TurnsRemaining(), 9);
    arena["a2"].AfterTurnTick();
    EXPECT_THAT(EffectsOn(arena["a2"]), IsEmpty());
}

TEST(Creature, TheNewestEffectOfAKindAndTypeReplacesTheOlder)
{
    Arena arena;
    const EffectLog log(arena["b1"]);
    // The kind and the element together decide what is replaced, not the id: rot pushes out venom
    // since both are Poison health effects, while burn is Fire and stays. The loss is announced
    // before the gain.
    for (const auto& effect :
         {Stun(), OverTime("venom", -1), OverTime("burn", -1, Element::Fire), Stun(), OverTime("rot", -2)})
        arena["b1"].AddEffector(&arena["a1"], effect);
    EXPECT_THAT(log.Lines, ElementsAre("+stun", "+venom", "+burn", "-stun", "+stun", "-venom", "+rot"));
}

TEST(Creature, RemovalListsGoByIdentityAndAreSilent)
{
    Arena arena;
    const EffectorDataPtr venom = OverTime("venom", -1);
    arena.Cast({.EffectorsToApplyAtCaster = {venom}, .EffectorsToApplyAtTargets = {venom}}, {"b1"});
    const EffectLog log(arena["b1"]);
    // Effect(*venom) is an equal copy at another address, so a1 keeps its venom, while b1's list
    // holds the very pointer that was applied and the effect goes.
    arena.Cast({.EffectorsToRemoveFromCaster = {Effect(*venom)}, .EffectorsToRemoveFromTargets = {venom}}, {"b1"});
    EXPECT_THAT(EffectsOn(arena["a1"]), ElementsAre("venom"));
    EXPECT_THAT(EffectsOn(arena["b1"]), IsEmpty());
    EXPECT_THAT(log.Lines, IsEmpty());
}

TEST(Effectors, ThornsHitBackFirstWithTheAttackersModifierAndProvokeNothing)
{
    Arena arena;
    arena["a1"].AddEffector(nullptr, Factor(Kind::AttackModifierEffector, 2));
    for (const char* id : {"a1", "b1", "b2"})
        arena[id].AddEffector(nullptr, Thorns());
    arena["b2"].AddEffector(nullptr, Immunity(Element::Physical, false));
    const Subscription order =
        arena["a1"].HealthCurrent().OnValueChanged().Subscribe([&](auto...) { EXPECT_EQ(arena.Health("b1"), 100); });

    arena.Cast({.Applicators = {Fixed(Applicator::Damage, 5)}}, {"b1", "b2"});
    // Only b1 strikes back: 3 times a1's own modifier of 2 gives 6, and the immune b2 adds
    // nothing. The thorns on a1 do not answer that blow, so b1 loses just 5 * 2 = 10.
    EXPECT_EQ(arena.Health("a1"), 94);
    EXPECT_EQ(arena.Health("b1"), 90);
}

TEST(Effectors, AReactionChangesTheAttackerBeforeItsNextTarget)
{
    Arena arena;
    arena["b1"].AddEffector(nullptr, Effect({.Type = Kind::ApplyEffectorWhenAttacked,
                                             .EffectorData = Factor(Kind::AttackModifierEffector, 0.5f)}));
    arena["b2"].AddEffector(nullptr, Effect({.Type = Kind::ApplyEffectorWhenAttacked, .EffectorData = Stun()}));
    arena.Cast({.Applicators = {Fixed(Applicator::Damage, 20)}}, {"b1", "b2"});
    // The factor that b1 puts on a1 does not touch b1's own damage, but b2, hit next, takes 20 *
    // 0.5 = 10.
    EXPECT_EQ(arena.Health("b1"), 80);
    EXPECT_EQ(arena.Health("b2"), 90);
    EXPECT_EQ(arena["a1"].Effectors().at(1)->CastedByRef(), &arena["b2"]);
    EXPECT_EQ(arena.Points("a1"), 1) << "a stun that a reaction places waits for the next turn";
}

TEST(Effectors, HealthEffectsTickAtTheEndOfTheirBearersTurns)
{
    Arena arena;
    arena["a1"].AddEffector(nullptr, Factor(Kind::AttackModifierEffector, 1.5f));
    arena.SetHealth("b2", 90);
    arena.Cast({.EffectorsToApplyAtTargets = {OverTime("venom", -5)}}, {"b1"});
    arena.Cast({.EffectorsToApplyAtTargets = {OverTime("mend", 4)}}, {"b2"});
    std::vector<float> healths;
    // Four rounds for effects of two turns show that they stop. Venom does 5 * 1.5 = 7.5 and the
    // health is floored each time: 100, 92, 84. Mend ignores the modifier and goes 90, 94, 98.
    for (int turn = 0; turn < 4; ++turn)
    {
        arena["b1"].PlayerRef()->TurnTick();
        arena["b1"].PlayerRef()->AfterTurnTick();
        healths.insert(healths.end(), {arena.Health("b1"), arena.Health("b2")});
    }
    EXPECT_THAT(healths, ElementsAre(92, 94, 84, 98, 84, 98, 84, 98));
}

TEST(Effectors, APassSurvivesLosingAnEffectorOnTheWay)
{
    Arena arena;
    for (const auto& effect :
         {OverTime("venom", -5), Immunity(Element::Poison, true), OverTime("burn", -2, Element::Fire)})
        arena["b1"].AddEffector(nullptr, effect);
    // Venom uses up the immunity in the middle of the pass, and burn, behind it in the list, must
    // still take its 2.
    arena["b1"].TurnTick();
    EXPECT_EQ(arena.Health("b1"), 98);
    EXPECT_THAT(EffectsOn(arena["b1"]), ElementsAre("venom", "burn"));
}

TEST(Effectors, AStunCostsItsBearerOneTurn)
{
    Arena arena;
    arena.Cast({.EffectorsToApplyAtTargets = {Stun()}}, {"a2", "b1"});
    // The turn belongs to "a", so a2 loses its point at once, whereas b1 pays on the next turn of
    // "b".
    EXPECT_EQ(arena.Points("a2"), 0);
    arena.EndTurn();
    EXPECT_EQ(arena.Points("b1"), 0);
    EXPECT_EQ(arena.Points("b2"), 1);
    arena.EndTurn();
    EXPECT_EQ(arena.Points("a2"), 1);
    arena.EndTurn();
    EXPECT_EQ(arena.Points("b1"), 1);
}

TEST(Applicators, OneSaltGivesEveryTargetTheSameRoll)
{
    Arena arena;
    const auto roll = static_cast<float>(GamePlayRandomHelper::GetValue(10, 50, 12345));
    // From 1 health a heal of up to 50 stays clear of the maximum, so the roll shows in full. The
    // modifier doubles damage but not healing.
    arena.SetHealth("a2", 1);
    arena["a1"].AddEffector(nullptr, Factor(Kind::AttackModifierEffector, 2));
    arena.Cast({.Applicators = {{{10, 50}, Applicator::Damage}}}, {"b1", "b2"}, 12345);
    arena.Cast({.Applicators = {{{10, 50}, Applicator::Heal}}}, {"a2"}, 12345);
    EXPECT_EQ(arena.Health("b1"), 100 - 2 * roll);
    EXPECT_EQ(arena.Health("b2"), 100 - 2 * roll);
    EXPECT_EQ(arena.Health("a2"), 1 + roll);
}

TEST(Applicators, TheDamageTableIsWalkedInItsStoredOrder)
{
    // The first stored threshold that is not below the caster's health decides: 25 picks 25, 26
    // picks 50, and in the falling table 10 already picks 90. At 80, above both thresholds, the
    // last entry applies.
    const struct
    {
        std::vector<float> Thresholds;
        float CasterHealth, Damage;
    } cases[] = {{{25, 50, 90}, 25, 25}, {{25, 50, 90}, 26, 50}, {{90, 50, 25}, 10, 90}, {{50, 25}, 80, 25}};
    for (const auto& each : cases)
    {
        Arena arena;
        arena.SetHealth("a1", each.CasterHealth);
        AbilityApplicatorDataDto data = Fixed(Applicator::CasterHealthBasedDamage);
        for (const float threshold : each.Thresholds)
            data.DamageTable[threshold] = {static_cast<int>(threshold), static_cast<int>(threshold)};
        arena.Cast({.Applicators = {data}}, {"b1"});
        EXPECT_EQ(arena.Health("b1"), 100 - each.Damage);
    }
}

TEST(Applicators, SelfKindsCuresAndActionPoints)
{
    Arena arena;
    for (const auto& effect : {OverTime("mend", 1, Element::Heal), OverTime("venom", -1), Stun()})
        arena["b1"].AddEffector(nullptr, effect);
    arena.Cast({.Applicators = {Fixed(Applicator::SelfDamage, 30), Fixed(Applicator::SelfHeal, 10),
                                Fixed(Applicator::Cure), Fixed(Applicator::AddActionPoint)}},
               {"b1", "b2"});
    // The self kinds act once per cast, not once per target: 100 - 30 + 10 = 80.
    EXPECT_EQ(arena.Health("a1"), 80);
    EXPECT_EQ(arena.Health("b1"), 100);
    EXPECT_EQ(arena.Points("b2"), 1);
    // A cure takes away at most one effect and passes over mend, though that is the oldest.
    EXPECT_THAT(EffectsOn(arena["b1"]), ElementsAre("mend", "stun"));
    arena.Cast({.Applicators = {Fixed(Applicator::Cure), Fixed(Applicator::Cure)}}, {"b1"});
    EXPECT_THAT(EffectsOn(arena["b1"]), ElementsAre("mend"));
}

TEST(Applicators, InvalidDefinitionsAreErrors)
{
    Arena arena;
    EXPECT_THROW(arena.Cast({.Applicators = {Fixed(Applicator(7))}}, {"b1"}), std::out_of_range);
    EXPECT_THROW(arena.Cast({.EffectorsToApplyAtTargets = {Effect({.Type = Kind(10)})}}, {"b1"}), std::out_of_range);
    EXPECT_THROW(arena.Cast({.Applicators = {Fixed(Applicator::CasterHealthBasedDamage)}}, {"b1"}),
                 std::invalid_argument);
    // Adding the incomplete effect succeeds; the missing value only surfaces when the resistance
    // is worked out.
    arena["b1"].AddEffector(nullptr, Effect({.Id = "bare", .Type = Kind::ResistanceEffector}));
    EXPECT_THAT([&] { arena["b1"].GetResistanceForDamageType(); },
                testing::ThrowsMessage<std::invalid_argument>("The ResistanceEffector \"bare\" has no Percentage."));
}

} // namespace Brackenvow::Testing
