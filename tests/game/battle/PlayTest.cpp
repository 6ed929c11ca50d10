/*
 * Plays battles against a node and compares what the creatures show with the state that the node
 * holds. A test begins a battle, acts through cards, events or services, and then awaits a
 * condition while the engine steps. Some tests stop or slow the stepped frame time, so that
 * messages from the node arrive at a chosen point of an animation. Several end by checking the log
 * for problems, since a battle can look right and still have logged some.
 */
#include "BattleTest.h"
#include "base/Json.h"
#include "engine/assets/ContentFolder.h"
#include "engine/ui/views/Signals.h"
#include "game/battle/AutoPlayService.h"
#include "game/battle/GameEvents.h"
#include "game/battle/states/GameOverState.h"
#include "game/battle/states/PlayerTurnState.h"
#include "game/battle/states/ReconnectingState.h"
#include "game/battle/ui/GameCardHolderUI.h"
#include "game/foundation/data/AutoPlaySettings.h"
#include "game/foundation/ui/UiIds.h"
#include "game/services/matchmaking/GameMultiplayerService.h"
#include "shared-data/rules/IGamePlayRoom.h"
#include "support/ScreenTexts.h"
#include "support/backend/TestPlayer.h"

namespace Brackenvow::Testing
{

using testing::IsEmpty;

using Play = BattleTest;

TEST_F(Play, AMissionIsWonByTheFingerAloneAndItsStarsAreSaved)
{
    Begin();
    // Taken before the first cast, so that the gain can be measured after the victory.
    const double crystals = App->Account().Account().CrystalBalance;
    const auto isOver = [&] { return std::ranges::all_of(Runtime().Teams.EnemyCreatures(), &WorldCreature::IsDead); };
    // Casts the second card if it is available and the first otherwise, until no own creature is
    // available, and then ends the turn. The inner loop relies on every cast using up some
    // availability. The end is tested before each cast and before EndTurn, so nothing more is
    // played once the last enemy is dead; an EndTurn that returns false also leaves the loop.
    do
    {
        // The bar moves on to the next creature by itself.
        while (!isOver() && std::ranges::any_of(Runtime().Teams.PlayerCreatures(), &WorldCreature::IsAvailable))
            Cast(App->Get<GameCardHolderUI>().Cards()[1]->Ability()->IsAvailable() ? 1 : 0);
    } while (!isOver() && EndTurn());

    App->AwaitText("Victory!");
    // Read after the victory text has appeared, since value() throws while there is no reward.
    const auto reward = App->Get<GameMultiplayerService>().Reward().value();
    EXPECT_TRUE(App->Shows("XP </color>" + std::to_string(reward.Experience)));
    EXPECT_TRUE(App->Shows(std::to_string(reward.CrystalReward.value())));
    EXPECT_GT(App->Account().Account().CrystalBalance, crystals);

    // The stars are read back through the account's own service, so the save has to be finished
    // first.
    App->Await("the save", [&] { return App->Logged.Count("Save successful") == 1; });
    const auto chapters = TestPlayer::Get(App->Account().Client().AccountChapterService()->GetAll());
    // Three stars less one for each dead own creature: with two dead, one star is left.
    EXPECT_EQ(chapters.at(0).Levels.at(0).Stars,
              3 - std::ranges::count_if(Runtime().Teams.PlayerCreatures(), &WorldCreature::IsDead));
    EXPECT_THAT(App->Logged.Problems(), IsEmpty());

    App->Hand().Tap("Continue");
    App->AwaitMenu("MissionSelection");
}

/// The content's abilities are dealt out over this many battles.
constexpr std::size_t AbilityBattles = 4;

// The parameter is the first index dealt. With four battles, battle 1 takes the abilities 1, 5, 9,
// 13 and so on, and together the battles cover the whole table.
class EveryAbility : public BattleTest, public testing::WithParamInterface<std::size_t>
{
};

TEST_P(EveryAbility, PlaysCleanlyAndLeavesTheNodesHealth)
{
    // Read from the content itself, so a new ability is played without a change here.
    const auto table =
        ReadJsonFile<std::vector<AbilityDto>>(ContentFolder() / "tables/abilities.json", JsonMode::Sparse);
    std::vector<Fighter> own(3, {.Knows = {}});
    for (std::size_t index = GetParam(), dealt = 0; index < table.size(); index += AbilityBattles)
        own[dealt++ % own.size()].Knows.push_back(table[index].Id);
    // Fighter 0 is served first in each round, so no hand is longer than his. At four cards each,
    // 4 battles of 3 fighters have room for 48 abilities.
    ASSERT_LE(own[0].Knows.size(), 4u) << "There are more abilities than cards. Add a battle.";
    Begin({.Own = own,
           .Enemies = {{{"hot_claws", "bramble_coat"}}, {{"bog_spit", "bubble_wrap"}}, {{"ragged_bite", "chomp"}}}});

    // Raised when the rules have ended a creature's turn, and before it is resynchronised.
    Subscriptions turnEnds;
    // Counts the comparisons, as the test would otherwise pass if the event were not raised at
    // all.
    int compared = 0;
    for (const Handle<WorldCreature>& creature : Runtime().Teams.AllCreatures())
    {
        // The handle is copied into the handler because the loop's reference is gone by the time
        // the event comes.
        turnEnds += creature->OnAfterTurnTick().Subscribe([&, creature] {
            EXPECT_EQ(Health(*creature), creature->Core()->State()->HealthCurrent) << creature->GetObject().Name;
            ++compared;
        });
    }
    for (std::size_t card = 0; card < own[0].Knows.size(); ++card)
    {
        // In the last round the later fighters may have one card less, so the round stops at the
        // first one without a card at this place.
        for (std::size_t caster = 0; caster < own.size() && card < own[caster].Knows.size(); ++caster)
        {
            SCOPED_TRACE(own[caster].Knows[card]);
            Select(caster);
            Cast(card);
            // An attacker may run to its target; afterwards it must stand at its own origin again.
            EXPECT_LT(glm::length(Own(caster).GetTransform().LocalPosition()), 0.01f) << "It has not come back.";
        }
        ASSERT_TRUE(EndTurn());
    }
    // Three own creatures and three enemies are compared once per round: with four rounds, 24
    // times.
    EXPECT_EQ(compared, 6 * std::ssize(own[0].Knows));
    EXPECT_THAT(App->Logged.Problems(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Content, EveryAbility, testing::Range<std::size_t>(0, AbilityBattles));

TEST_F(Play, AnOpponentWhoRunsAheadOfTheAnimationsIsNotCountedTwice)
{
    // A single own creature has to take the blows of all three enemies, so its health should
    // change three times in the opponent's turn.
    Begin({.Own = {{{"hot_claws"}}}, .Enemies = {{}, {}, {}}, .Options = {.Backend = {.Times = InstantTimings()}}});
    std::vector<float> changes;
    const Subscription watch = Own(0).HealthCurrent().OnValueChanged().Subscribe(
        [&](const void*, float previous, float current) { changes.push_back(current - previous); });

    // As when a turn runs out during a cast: the opponent's whole turn arrives while that is still being played.
    Release(0);
    App->Await("the cast to begin", [&] { return IsCastPlaying(); });
    // Ends the turn at the service while the cast is still playing on screen.
    App->Get<GameMultiplayerService>().NextTurn();
    // With a frame time of zero the engine still steps and hears the node, but no animation gets
    // any further. The old value is kept to be put back.
    const TimeSpan frame = std::exchange(App->Engine().FrameTime, TimeSpan(0));
    App->Await("the opponent's turn to be over", [&] { return Runtime().Room->State()->Turn == 3; });
    App->Engine().FrameTime = frame;
    // The room has been at turn 3 since the wait above; the battle on screen gets there once it
    // has played what came in between.
    App->Await("the next own turn", [&] { return Runtime().CurrentTurn.Value() == 3; });

    // A count above three would mean that some damage was applied twice, once from the state and
    // once from the animation.
    EXPECT_EQ(changes.size(), 3u);
    EXPECT_EQ(Health(Own(0)), Own(0).Core()->State()->HealthCurrent);
}

TEST_F(Play, ASurrenderShowsOneDefeatAndLeadsBackToTheMenu)
{
    Begin();
    App->Get<GameEvents>().SurrenderButtonPressed.Raise();
    App->AwaitText("Defeat");
    App->Await("the node to hang up", [&] { return !App->Get<GameMultiplayerService>().Room(); });
    // Gives a second defeat popup the time to appear before the buttons are counted.
    App->Engine().Run(1);

    EXPECT_EQ(std::ranges::count(ShownTexts(App->GetWorld()), "Continue"), 1);
    App->Hand().Tap("Continue");
    App->AwaitMenu("MissionSelection");
}

TEST_F(Play, TheAutoPlayerCastsAndEndsWithItsBattle)
{
    Begin({.Own = {{}, {}, {}}, .Enemies = {{}}});
    App->Get<AutoPlaySettings>().ToggleAutoPlay(true);
    App->Get<AutoPlayService>().MakeTurn(Runtime().CurrentPlayer());
    // The setting is off again before the cast begins; the turn already started has to carry on
    // without it.
    App->Get<AutoPlaySettings>().ToggleAutoPlay(false);
    App->Await("its cast", [&] { return IsCastPlaying(); });

    // Out of the battle in the middle of its turn, and of a cast.
    App->Get<UI::Signals>().Send(UiIds::Signals::GoToMenu);
    App->AwaitMenu("MissionSelection");
    // Six seconds in the menu give anything left of the abandoned turn the chance to act and be
    // logged.
    App->Engine().Run(6);
    // When the stepped clock outruns the wire it casts again too soon, which the node refuses.
    EXPECT_THAT(App->Logged.Problems(), testing::Each(testing::HasSubstr("OnRoomError(PlayerIncorrectAction)")));
}

TEST_F(Play, TheLastCastIsPlayedOutAfterTheNodeHasHungUp)
{
    // With a health of 1 the enemy falls to the first cast, so the node ends the battle while that
    // cast is still being shown.
    Begin({.Own = {{{"feeding_frenzy"}}}, .Enemies = {{.Health = 1}}});
    Release(0);
    App->Await("the cast to begin", [&] { return IsCastPlaying(); });
    // Time stands still until the node has gone.
    const TimeSpan frame = std::exchange(App->Engine().FrameTime, TimeSpan(0));
    App->Await("the node to hang up", [&] { return !App->Get<GameMultiplayerService>().Room(); });
    App->Engine().FrameTime = frame;
    // The node has already finished, but the blow has not landed on screen.
    EXPECT_FALSE(Enemy(0).IsDead());

    App->Await("the end", [&] { return App->IsIn<GameOverState>(); });
    // The state may change to game over only after the cast has ended, hence no wait between these
    // checks.
    EXPECT_FALSE(IsCastPlaying());
    EXPECT_TRUE(Enemy(0).IsDead());
    App->AwaitText("Victory!");
    EXPECT_THAT(App->Logged.Problems(), IsEmpty());
}

TEST_F(Play, ACastThatCannotBePlayedDoesNotStallTheQueue)
{
    Begin({.Own = {{{"hot_claws"}}}, .Enemies = {{}}});
    const std::string caster = Own(0).Snapshot()->Id;
    const std::string claws = Own(0).BaseAbilities[0]->Snapshot()->Id;
    using Cast = ServerEventQueue::Cast;
    // Each case gets further than the one before: an unknown creature, an unknown ability, no
    // phases at all, and one phase whose only target list is empty.
    const std::pair<Cast, std::string> cases[] = {
        {{"nobody", claws}, "Creature with id nobody not found"},
        {{caster, "nothing"}, "Ability with id nothing not found"},
        {{caster, claws}, "lacks targets"},
        {{caster, claws, PhaseTargetIds(1, std::vector<std::vector<std::string>>(1))}, "no target to run to"},
    };
    // Put straight into the queue, ahead of anything that ending the turn will add.
    for (const auto& [cast, reason] : cases)
        App->Get<ServerEventQueue>().Events.emplace_back(cast);

    EXPECT_TRUE(EndTurn());
    // Exactly one line per case shows that a bad cast is reported and then dropped, not tried
    // again.
    for (const auto& [cast, reason] : cases)
        EXPECT_EQ(App->Logged.Count(reason), 1) << reason;
}

TEST_F(Play, AfterAReconnectionTheCreaturesShowTheNodesState)
{
    Begin({.Own = {{{"ragged_bite"}}, {}}, .Enemies = {{{"bramble_coat"}}}});
    Select(0);
    // The confirmation is lost with the connection.
    Release(0);
    auto& queue = App->Get<ServerEventQueue>().Events;
    // Empties the queue as soon as the confirmation arrives, so the cast is known to the node but
    // is not played here.
    const Subscription lose =
        App->Get<GameMultiplayerService>().OnUseCreatureAbility.Subscribe([&](auto&&...) { queue.clear(); });
    App->Await("the node's answer", [&] { return Own(0).Core()->ActionPoints().Value() == 0; });
    // The action point is spent, yet the enemy still shows 5000: the two sides now differ, which
    // the reconnection has to mend.
    ASSERT_EQ(Health(Enemy(0)), 5000);

    App->Backend().Proxy().Cut();
    // The proxy is restored only after the loss has been noticed; otherwise the battle might not
    // enter the reconnecting state.
    App->Await("the loss", [&] { return App->IsIn<GameplayStates::ReconnectingState>(); });
    App->Backend().Proxy().Restore();
    // The hub gives up by the stepped clock, which must not outrun the real connection.
    App->Engine().FrameTime = std::chrono::milliseconds(1);
    // No cast is left to play, so the health can fall only through the node's state.
    App->Await("the node's state", [&] { return Health(Enemy(0)) < 5000; });

    EXPECT_EQ(Health(Enemy(0)), Enemy(0).Core()->State()->HealthCurrent);
    EXPECT_EQ(Enemy(0).Effectors().size(), 1u);
    EXPECT_EQ(Own(0).BaseAbilities[0]->CoolDown(), 2);
    EXPECT_FALSE(Own(0).HasActionPoints());
    // The first creature has no action points left, so the selection has moved on to the second.
    EXPECT_TRUE(Own(1).IsSelected());

    // The enemy grows thorns, and the bleeding that it has from the record pricks the biter.
    App->Engine().FrameTime = std::chrono::milliseconds(16);
    ASSERT_TRUE(EndTurn());
    EXPECT_LT(Health(Own(0)), 5000);
    EXPECT_EQ(Health(Own(0)), Own(0).Core()->State()->HealthCurrent);
}

} // namespace Brackenvow::Testing
