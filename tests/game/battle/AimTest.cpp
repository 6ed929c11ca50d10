#include "BattleTest.h"
#include "game/battle/GameEvents.h"
#include "game/battle/abilities/AbilityTargetSelector.h"
#include "game/battle/ui/GameCardHolderUI.h"
#include "game/services/matchmaking/GameMultiplayerService.h"

namespace Brackenvow::Testing
{

using enum UnitOutline;
using testing::ElementsAre;

class Aim : public BattleTest
{
protected:
    std::vector<UnitOutline> EnemyRoles() { return {RoleOf(Enemy(0)), RoleOf(Enemy(1)), RoleOf(Enemy(2))}; }
    GameCardUI::State CardState() { return App->Get<GameCardHolderUI>().Cards()[0]->CurrentState().Value(); }

    /// Lets go, and gives the enemies that the cast then hurts.
    std::vector<bool> LetGo()
    {
        App->Hand().Release();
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
    const Vector2 hand = App->Hand().Locate("Card2");
    for (const std::size_t card : {0u, 1u, 2u})
    {
        StartAiming(card);
        App->AwaitText("Let go here to cancel");
        PointAt(Enemy(0));
        if (card != 2)
            App->Hand().MoveTo(hand, 1);
        App->Hand().Release();
    }
    App->Engine().Step();
    ExpectNothingWasCast();
}

TEST_F(Aim, ATurnChangeInMidDragCancels)
{
    Begin({.Own = {{}}, .Enemies = {{}, {}, {}}});
    StartAiming(0);
    PointAt(Enemy(0));
    App->Get<GameMultiplayerService>().NextTurn();
    App->Await("the opponent's turn", [&] { return Runtime().IsEnemyTurn.Value(); });
    EXPECT_EQ(CardState(), GameCardUI::State::Normal);

    // The finger stays down into the next own turn.
    App->AwaitOwnTurn();
    PointAt(Enemy(1));
    App->Hand().Release();
    ExpectNothingWasCast();
}

TEST_F(Aim, ATauntLocksItsCasterIn)
{
    Begin({.Own = {{}}, .Enemies = {{}, {{"swagger"}}, {}}});
    ASSERT_TRUE(EndTurn());
    float chanceToMiss = 0;
    EXPECT_THAT(AbilityTargetSelector::ApplyTargetDisruptionEffectors(Own(0), {"anyone"}, chanceToMiss),
                ElementsAre(Enemy(1).Snapshot()->Id));
    StartAiming(0);
    PointAt(Enemy(0));
    EXPECT_THAT(EnemyRoles(), ElementsAre(Possible, Target, Possible));
    PointAt(Enemy(1));
    EXPECT_THAT(LetGo(), ElementsAre(false, true, false));
}

TEST_F(Aim, CertainConfusionSendsTheBlowToAnotherEnemy)
{
    Begin({.Own = {{}}, .Enemies = {{}, {}, {}}});
    Own(0).AddEffector(
        nullptr, std::make_shared<AbilityEffectorDataDto>(AbilityEffectorDataDto{
                     .Type = CreatureAbilityEffectorDataType::ConfusionEffector, .ChanceToAttackDifferentTarget = 1}));
    StartAiming(0);
    PointAt(Enemy(0));
    EXPECT_THAT(LetGo(), ElementsAre(false, true, false));
}

TEST_F(Aim, APickInALaterPhaseIsLeftToTheRules)
{
    const auto shootAfterwards = [](StandIn::Tables& tables) {
        std::vector<AbilityPhaseDto>& phases =
            StandIn::FindRow(tables.Abilities, &AbilityDto::Id, "forest_snack")->Phases;
        phases.push_back(tables.FindAbility("ember_flick")->Phases.front());
    };
    Begin({.Own = {{{"forest_snack"}}},
           .Enemies = {{}, {}, {}},
           .Options = {.Backend = {.Times = UnhurriedTimings(), .EditTables = shootAfterwards}}});
    StartAiming(0);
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

    Cast(0);
    EXPECT_TRUE(Own(1).IsSelected());
    ASSERT_TRUE(EndTurn());
    Select(0);
    StartAiming(0);
    EXPECT_EQ(CardState(), GameCardUI::State::Zoom);
    EXPECT_THAT(EnemyRoles(), ElementsAre(None, None, None));
}

} // namespace Brackenvow::Testing
