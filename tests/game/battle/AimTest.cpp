/*
 * Chooses targets for a card with the finger, and checks the choice by the outlines that creatures
 * wear during the drag and by the health they have after it. A typical test sets up a battle with
 * Begin, picks up a card with StartAiming, passes over enemies with PointAt, and ends in LetGo if
 * a cast is due or in ExpectNothingWasCast if not. Taunts and confusion are effectors on the
 * caster that overrule the finger. One long test does without the finger, and runs the game's
 * selector and the rules' helper side by side on equal random rolls.
 */
#include "BattleTest.h"
#include "game/battle/GameEvents.h"
#include "game/battle/abilities/AbilityTargetSelector.h"
#include "game/battle/ui/GameAbilityCastBorderUI.h"
#include "game/battle/ui/GameCardHolderUI.h"
#include "game/foundation/services/InputService.h"
#include "game/foundation/services/RandomService.h"
#include "game/services/matchmaking/GameMultiplayerService.h"
#include "shared-data/rules/CaptureState.h"
#include "shared-data/rules/GamePlayTargetSelectorHelper.h"

namespace Brackenvow::Testing
{

using enum UnitOutline;
using testing::ElementsAre;

// Needs three enemies, since EnemyRoles and LetGo look at places 0 to 2. LetGo counts anyone below
// the 5000 health of a default Fighter as hurt, so a second call in the same battle would still
// report the victims of the first.
class Aim : public BattleTest
{
protected:
    std::vector<UnitOutline> EnemyRoles() { return {RoleOf(Enemy(0)), RoleOf(Enemy(1)), RoleOf(Enemy(2))}; }
    GameCardUI::State CardState() { return App->Get<GameCardHolderUI>().Cards()[0]->CurrentState().Value(); }

    /// Lets go, and gives the enemies that the cast then hurts.
    std::vector<bool> LetGo()
    {
        App->Hand().Release();
        // Waiting for the end alone could succeed at once, before the cast has started.
        App->Await("the cast to begin", [this] { return IsCastPlaying(); });
        App->Await("the cast to end", [this] { return !IsCastPlaying(); });
        return {Health(Enemy(0)) < 5000, Health(Enemy(1)) < 5000, Health(Enemy(2)) < 5000};
    }
};

TEST_F(Aim, TheOldestPickGivesWayAndAPickCanBeTakenBack)
{
    Begin({.Own = {{{"splinter_volley"}}}, .Enemies = {{}, {}, {}}});
    StartAiming(0);
    EXPECT_THAT(EnemyRoles(), ElementsAre(Possible, Possible, Possible));

    // The card takes two picks. With 0 and 1 picked, passing over 2 drops 0, the older. Passing
    // over 1 again takes it back and leaves 2 alone, and 0 then fills the free place, so the cast
    // must hurt 0 and 2.
    const std::pair<std::size_t, std::vector<UnitOutline>> strokes[] = {
        {0, {Target, Possible, Possible}}, {1, {Target, Target, Possible}}, {2, {Possible, Target, Target}},
        {1, {Possible, Possible, Target}}, {0, {Target, Possible, Target}},
    };
    for (const auto& [enemy, roles] : strokes)
    {
        PointAt(Enemy(enemy));
        EXPECT_EQ(EnemyRoles(), roles) << "over enemy " << enemy;
    }
    EXPECT_THAT(LetGo(), ElementsAre(true, false, true));
    EXPECT_THAT(EnemyRoles(), ElementsAre(None, None, None));
}

TEST_F(Aim, NothingIsCastFromTheCancelZoneOrWithTooFewPicks)
{
    Begin({.Own = {{{"ember_flick", "skyfall_coals", "splinter_volley"}}}, .Enemies = {{}, {}, {}}});
    // Located before the first drag, while the cards still rest in the hand.
    const Vector2 hand = App->Hand().Locate("Card2");
    for (const std::size_t card : {0u, 1u, 2u})
    {
        StartAiming(card);
        App->AwaitText("Let go here to cancel");
        PointAt(Enemy(0));
        // The first two cards go back over the hand, where letting go cancels. The third stays
        // over its enemy, and fails because it has one pick of the two that it needs.
        if (card != 2)
            App->Hand().MoveTo(hand, 1);
        App->Hand().Release();
    }
    // ExpectNothingWasCast reads the outlines first, so the last release gets a frame to take
    // effect.
    App->Engine().Step();
    ExpectNothingWasCast();
}

TEST_F(Aim, ATurnChangeInMidDragCancels)
{
    Begin({.Own = {{}}, .Enemies = {{}, {}, {}}});
    StartAiming(0);
    PointAt(Enemy(0));
    // Ended through the service and not by the button, since the finger is holding the card.
    App->Get<GameMultiplayerService>().NextTurn();
    App->Await("the opponent's turn", [&] { return Runtime().IsEnemyTurn.Value(); });
    EXPECT_EQ(CardState(), GameCardUI::State::Normal);

    // The finger stays down into the next own turn.
    App->AwaitOwnTurn();
    // The cancelled drag must not come back to life, though the finger has not been lifted and now
    // passes over an enemy.
    PointAt(Enemy(1));
    App->Hand().Release();
    ExpectNothingWasCast();
}

TEST_F(Aim, ATauntLocksItsCasterIn)
{
    Begin({.Own = {{}}, .Enemies = {{}, {{"swagger"}}, {}}});
    ASSERT_TRUE(EndTurn());
    float chanceToMiss = 0;
    // The list of candidates that goes in holds an id that no creature has. The taunter's id comes
    // out in its place, so the taunt replaces the list and does not merely filter it.
    EXPECT_THAT(AbilityTargetSelector::ApplyTargetDisruptionEffectors(Own(0), {"anyone"}, chanceToMiss),
                ElementsAre(Enemy(1).Snapshot()->Id));
    StartAiming(0);
    PointAt(Enemy(0));
    // The finger is over the first enemy, but the second, which taunts, is marked.
    EXPECT_THAT(EnemyRoles(), ElementsAre(Possible, Target, Possible));
    PointAt(Enemy(1));
    EXPECT_THAT(LetGo(), ElementsAre(false, true, false));
}

TEST_F(Aim, CertainConfusionSendsTheBlowToAnotherEnemy)
{
    Begin({.Own = {{}}, .Enemies = {{}, {}, {}}});
    // The chance is in percent, so 100 leaves no roll at which the aimed enemy would be hit.
    Own(0).AddEffector(nullptr, std::make_shared<AbilityEffectorDataDto>(
                                    AbilityEffectorDataDto{.Type = CreatureAbilityEffectorDataType::ConfusionEffector,
                                                           .ChanceToAttackDifferentTarget = 100}));
    StartAiming(0);
    PointAt(Enemy(0));
    EXPECT_THAT(LetGo(), ElementsAre(false, true, false));
}

// A taunt by the second enemy makes it the only pick. So the confusion draw is the first that either selector makes,
// and one seed gives both the same roll.
TEST_F(Aim, AConfusedPlayerStraysWhereTheRulesStray)
{
    const std::pair<const char*, float> dazes[] = {{"daze-0", 0},   {"daze-1", 1},       {"daze-49.5", 49.5f},
                                                   {"daze-50", 50}, {"daze-99", 99},     {"daze-100", 100},
                                                   {"daze-30", 30}, {"daze-19.5", 19.5f}};
    const auto define = [&](StandIn::Tables& tables) {
        // The effectors are added to an ability's definition so that the battle's content knows
        // their ids. The states built below refer to them by id alone.
        std::vector<EffectorDataPtr>& effects = StandIn::FindRow(tables.Abilities, &AbilityDto::Id, "ember_flick")
                                                    ->Phases.front()
                                                    .EffectorsToApplyAtTargets;
        effects.push_back(std::make_shared<AbilityEffectorDataDto>(
            AbilityEffectorDataDto{.Id = "held", .Type = CreatureAbilityEffectorDataType::TauntedEffector}));
        for (const auto& [id, chance] : dazes)
            effects.push_back(std::make_shared<AbilityEffectorDataDto>(
                AbilityEffectorDataDto{.Id = id,
                                       .Type = CreatureAbilityEffectorDataType::ConfusionEffector,
                                       .ChanceToAttackDifferentTarget = chance}));
    };
    Begin({.Own = {{}},
           .Enemies = {{}, {}, {}},
           .Options = {.Backend = {.Times = UnhurriedTimings(), .EditTables = define}}});

    // Maps each roll from 0 to 99 to the lowest seed whose first draw gives it, with -1 for a roll
    // not yet found. The search goes on until no gap is left.
    std::vector<int> seedOfRoll(100, -1);
    for (int seed = 0; std::ranges::count(seedOfRoll, -1) > 0; ++seed)
    {
        int& known = seedOfRoll[static_cast<std::size_t>(SubtractiveRandom(seed).Next(0, 100))];
        known = known < 0 ? seed : known;
    }

    const Handle<WorldCreature> caster = Runtime().Teams.PlayerCreatures().at(0);
    const Handle<WorldCreature> taunter = Runtime().Teams.EnemyCreatures().at(1);
    RandomService& draws = App->Get<RandomService>();
    AbilityTargetSelector game(Runtime(), App->Get<GameAbilityCastBorderUI>(), App->Get<InputService>(), draws,
                               AbilityTargetSelectorType::MultipleEnemies, 1);
    const AbilityPhaseDto phase{.TargetSelectorType = AbilityTargetSelectorType::MultipleEnemies,
                                .CreaturesToSelect = 1};

    // The number is how many of the 100 rolls must stray, which fits a roll that strays when it is
    // below the chance. At 49.5 those are 0 to 49, so 50 rolls, and at 50 they are the same. The
    // last case shows that chances add up: 30 and 19.5 make 49.5, and so 50 again.
    const std::pair<std::vector<std::string>, int> cases[] = {
        {{"daze-0"}, 0},
        {{"daze-1"}, 1},
        {{"daze-49.5"}, 50},
        {{"daze-50"}, 50},
        {{"daze-99"}, 99},
        {{"daze-100"}, 100},
        {{"daze-30", "daze-19.5"}, 50},
    };
    for (const auto& [afflictions, strays] : cases)
    {
        const auto state = std::make_shared<RoomPlayerCreatureStateDto>(CaptureState(*caster));
        // Replaces the whole list, so nothing is left over from the case before. The taunt is in
        // every case, hence the one extra effector in the counts below.
        state->Effectors = {{"held", 2, caster->Snapshot()->Id, taunter->Snapshot()->Id}};
        for (const std::string& id : afflictions)
            state->Effectors.push_back({id, 2, caster->Snapshot()->Id, taunter->Snapshot()->Id});
        // The room's creature is the rules' caster, and the one on the field the game's.
        caster->Core()->SetState(nullptr, state);
        caster->SetState(nullptr, state);
        const std::string named = testing::PrintToString(afflictions);
        ASSERT_EQ(caster->Core()->Effectors().size(), afflictions.size() + 1) << named;
        ASSERT_EQ(caster->Effectors().size(), afflictions.size() + 1) << named;

        std::vector<int> gameStrays;
        std::vector<int> rulesStrays;
        for (int roll = 0; roll < 100; ++roll)
        {
            // Assigned through the reference, so it is the app's own service that starts again
            // from this roll's seed. The rules get a fresh generator with the same seed below.
            draws = RandomService(seedOfRoll[static_cast<std::size_t>(roll)]);
            const Routine selection = game.Select(caster, 0, 0);
            // The drag ends with no creature pointed at, and the taunt alone supplies the pick.
            game.TargetSelectionHandler()->OnDragEnded();
            ASSERT_TRUE(App->Engine().RunUntil([&] { return selection.IsDone(); })) << named;
            ASSERT_FALSE(game.Canceled) << named;
            if (game.SelectedCreatures() != CreatureList{taunter})
                gameStrays.push_back(roll);

            SubtractiveRandom random(seedOfRoll[static_cast<std::size_t>(roll)]);
            const TargetList chosen = GamePlayTargetSelectorHelper::SelectWithBuiltIn(
                phase.TargetSelectorType, *Runtime().Room, phase, *caster->Core(), {}, random);
            // Anything but the taunter alone counts as straying, an empty choice included, just as
            // for the game above.
            if (chosen.size() != 1 || chosen[0]->Snapshot()->Id != taunter->Snapshot()->Id)
                rulesStrays.push_back(roll);
        }
        // Compares the rolls themselves, since equal counts could hide different ones.
        EXPECT_EQ(gameStrays, rulesStrays) << named;
        EXPECT_EQ(std::ssize(gameStrays), strays) << named;
    }
}

TEST_F(Aim, APickInALaterPhaseIsLeftToTheRules)
{
    const auto shootAfterwards = [](StandIn::Tables& tables) {
        std::vector<AbilityPhaseDto>& phases =
            StandIn::FindRow(tables.Abilities, &AbilityDto::Id, "forest_snack")->Phases;
        // The healing card now has the attack as a second phase, while the drag serves only the
        // first.
        phases.push_back(tables.FindAbility("ember_flick")->Phases.front());
    };
    Begin({.Own = {{{"forest_snack"}}},
           .Enemies = {{}, {}, {}},
           .Options = {.Backend = {.Times = UnhurriedTimings(), .EditTables = shootAfterwards}}});
    StartAiming(0);
    // No enemy was pointed at, and which one is hit is not fixed, only that it is exactly one.
    EXPECT_THAT(LetGo(), testing::UnorderedElementsAre(true, false, false));
}

TEST_F(Aim, ACardIsEnlargedByATapAndCannotBeDraggedWhileItRests)
{
    Begin({.Own = {{{"ragged_bite"}}, {}}, .Enemies = {{}, {}, {}}});
    App->Hand().Tap(App->Hand().LocateInWorld(Own(0).GetTransform().Position() + Axis::Up));
    ASSERT_TRUE(Own(0).IsSelected());
    App->Hand().Tap("Card1");
    EXPECT_EQ(CardState(), GameCardUI::State::Zoom);
    App->Hand().Tap(Vector2(20, 400));
    EXPECT_EQ(CardState(), GameCardUI::State::Normal);

    // The cast puts the card to rest and moves the selection on to the other creature. One turn
    // later the card is still resting, so the first creature is selected again and its card
    // dragged: it is enlarged as by a tap, and no enemy is outlined.
    Cast(0);
    EXPECT_TRUE(Own(1).IsSelected());
    ASSERT_TRUE(EndTurn());
    Select(0);
    StartAiming(0);
    EXPECT_EQ(CardState(), GameCardUI::State::Zoom);
    EXPECT_THAT(EnemyRoles(), ElementsAre(None, None, None));
}

} // namespace Brackenvow::Testing
