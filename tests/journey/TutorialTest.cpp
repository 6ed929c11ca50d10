#include "Devices.h"
#include "client-sdk/GameClientManager.h"
#include "engine/ui/controls/Control.h"
#include "game/battle/GameEvents.h"
#include "game/battle/creatures/WorldCreature.h"
#include "game/battle/states/GameOverState.h"
#include "game/battle/ui/GameCreaturesSelectionsUI.h"
#include "game/flow/app/MainMenuState.h"
#include "game/foundation/localization/LocalizationService.h"
#include "shared-data/rules/TurnLengths.h"

namespace Brackenvow::Testing
{

namespace
{

template <class Base>
class WithTutorial : public Base
{
protected:
    using Base::App;
    using Base::Tap;

    std::string Text(std::string_view key) { return App->template Get<LocalizationService>().GetText(key); }
    void AwaitHint(std::string_view key) { App->AwaitText(Text(key)); }

    /// The health that the tutorial's creatures lack, as the server knows it.
    float Wounds()
    {
        Sdk::GVars& vars = App->Account().Client().Vars();
        vars.SetTutorialMode(true);
        const std::vector<AccountCreatureDto> creatures = App->Account().Creatures();
        vars.SetTutorialMode(false);
        // The tutorial has three creatures only.
        EXPECT_EQ(creatures.size(), 3);
        float wounds = 0;
        for (const AccountCreatureDto& creature : creatures)
            wounds += creature.CreatureRef->HealthMax - creature.HealthCurrent;
        return wounds;
    }

    void ReachTheStartButton(TestGameOptions options = {})
    {
        options.HasSeenTutorial = false;
        App.emplace(std::move(options));
        Tap({"PlayTutorial", "Card 1", "Card 2", "Card 3"});
    }

    void ExpectAnOrdinaryMenu()
    {
        App->AwaitMenu();
        EXPECT_FALSE(App->template Get<Sdk::GameClientManager>().Vars().TutorialMode());
        EXPECT_FALSE(App->template Get<CurrentGameData>().IsTutorial);
        // The tutorial has three creatures only.
        Tap({"Shortcuts/Creature", "CreatureSelection/Card 6"});
        App->AwaitMenu("CreatureInfo");
        App->Engine().Step(2);
        EXPECT_EQ(App->Hand().Find("Hint"), nullptr);
        App->Hand().Back();
        App->AwaitMenu("CreatureSelection");
    }

    void ExpectNoSecondOffer()
    {
        App->Await("the stored status", [this] { return App->Account().Account().ShowTutorial; });
        App->Restart();
        App->AwaitMenu();
        EXPECT_EQ(App->Hand().Find("WelcomePopup"), nullptr);
    }
};

class FirstRun : public WithTutorial<JourneyOnDevices>
{
protected:
    /// The hint shows, and the settings are out of reach, as is all else that it does not point at. The ways out,
    /// which do nothing meanwhile, look it.
    void Read(const std::string& key)
    {
        AwaitHint(key);
        Inspect(fmt::format("tutorial-{:02}", ++_hints));
        EXPECT_FALSE(App->Hand().CanReach("Settings")) << key;
        for (const char* idle : {"Settings", "BackButton"})
        {
            const GameObject* shown = App->Hand().Find(idle);
            const auto* control = shown ? shown->GetComponentInChildren<UI::Control>() : nullptr;
            EXPECT_FALSE(control && control->Interactable) << idle << " looks usable beside " << key;
        }
    }

    void CastAtAnEnemy()
    {
        const WorldCreature& enemy = *Battle().Teams.EnemyCreatures().at(0);
        const float health = enemy.HealthCurrent().Value();
        App->Hand().Drag(App->Hand().Locate("Card1"),
                         App->Hand().LocateInWorld(enemy.GetTransform().Position() + Axis::Up));
        App->Await("the blow", [&] { return enemy.HealthCurrent().Value() < health; });
    }

private:
    int _hints = 0;
};

TEST_P(FirstRun, TheHintsLeadFromTheWelcomeToTheMainMenu)
{
    App.emplace(OnThisDevice({.HasSeenTutorial = false}));
    Tap({"PlayTutorial"});
    Read("ID_TUTORIAL_CHOOSE_PARTY");
    App->Hand().Back();
    Tap({"Card 1", "Card 2"});
    EXPECT_FALSE(App->Hand().CanReach("StartGame"));
    Tap({"Card 3"});
    Read("ID_TUTORIAL_START_BATTLE");
    Tap({"StartGame"});

    Read("ID_TUTORIAL_COMBAT_FIRST_STEP");
    CastAtAnEnemy();
    Read("ID_TUTORIAL_COMBAT_SECOND_STEP");
    Tap({"EndTurn"});
    App->Await("the third turn", [this] { return Battle().CurrentTurn.Value() == 3; });
    Tap({"Settings"});
    Inspect("tutorial-settings");
    EXPECT_EQ(App->Hand().Find("Surrender"), nullptr);
    Tap({"Resume"});
    App->AutoPlayToEnd();
    App->Hand().Locate("Continue");
    Inspect("tutorial-result");
    Tap({"Continue"});

    const AccountDto before = App->Account().Account();
    const std::pair<const char*, const char*> tour[] = {
        {"ID_TUTORIAL_CHOOSE_CREATURE", "CreatureSelection/Card 2"},
        {"ID_TUTORIAL_OPEN_POTIONS", "Heal"},
        {"ID_TUTORIAL_HEAL", "Potion 1/Use"},
        {"ID_TUTORIAL_OPEN_ABILITIES", "Abilities"},
        {"ID_TUTORIAL_LEVEL_UP", "LevelUp"},
        {"ID_TUTORIAL_CHOOSE_ABILITY", "Ability 2"},
        {"ID_TUTORIAL_RESHUFFLE", "RegularCoins"},
    };
    for (const auto& [hint, control] : tour)
    {
        Read(hint);
        const float wounds = Wounds();
        if (hint == std::string_view("ID_TUTORIAL_OPEN_POTIONS"))
            EXPECT_GT(wounds, 0) << "There is nothing to heal.";
        if (hint == std::string_view("ID_TUTORIAL_LEVEL_UP"))
            EXPECT_TRUE(App->Shows(Text("ID_PRICE_FREE"))) << "The free level-up shows a price.";
        Tap({control});
        if (hint == std::string_view("ID_TUTORIAL_HEAL"))
            App->Await("the potion to heal", [&] { return Wounds() < wounds; });
    }
    App->Hand().Locate("Continue");
    Inspect("tutorial-reshuffled");
    Tap({"Continue", "ReshufflePopup/Close"});

    App->AwaitText(fmt::format("{}\\100", before.Statistic->LevelExperience));
    ExpectAnOrdinaryMenu();
    EXPECT_EQ(App->Account().Account().CrystalBalance, before.CrystalBalance);
    EXPECT_EQ(App->Logged.Count("UITag not found"), 0);
    ExpectNoSecondOffer();
}

TEST_P(FirstRun, TheLanguageCanBeChosenOverTheWelcome)
{
    App.emplace(OnThisDevice({.HasSeenTutorial = false}));
    App->Hand().Locate("PlayTutorial");
    Tap({"Language"});
    App->Hand().Locate("Language/Option 1");
    Inspect("welcome-languages");
    const bool wasSpanish = GetParam().Language == "es";
    Tap({wasSpanish ? "Language/Option 0" : "Language/Option 1"});

    EXPECT_EQ(App->Get<LocalizationService>().CurrentLocaleName(), wasSpanish ? "English" : "Español");
    AwaitHint("ID_WELCOME_TEXT");
    Tap({"PlayTutorial"});
    AwaitHint("ID_TUTORIAL_CHOOSE_PARTY");
}

INSTANTIATE_TEST_SUITE_P(Devices, FirstRun, FirstRun::All(), FirstRun::NameOf);

using TutorialExit = WithTutorial<Journey>;

TEST_F(TutorialExit, SkippingIsRemembered)
{
    App.emplace(TestGameOptions{.HasSeenTutorial = false});
    Tap({"Skip"});
    ExpectAnOrdinaryMenu();
    ExpectNoSecondOffer();
}

TEST_F(TutorialExit, ASearchWithoutAConnection)
{
    ReachTheStartButton();
    TapWithTheWireCut("StartGame");
    App->Await("the menu", [this] { return App->IsIn<MainMenuState>(); });
    App->Backend().Proxy().Restore();
    ExpectAnOrdinaryMenu();
}

TEST_F(TutorialExit, ABattleThatLosesItsNode)
{
    ReachTheStartButton();
    Tap({"StartGame"});
    AwaitHint("ID_TUTORIAL_COMBAT_FIRST_STEP");
    App->Backend().Proxy().Cut();
    App->Hand().Locate("Continue");
    App->Backend().Proxy().Restore();
    Tap({"Continue"});
    ExpectAnOrdinaryMenu();
}

TEST_F(TutorialExit, ALostBattleIsNotPraised)
{
    ReachTheStartButton({.Language = "es"});
    Tap({"StartGame"});
    while (App->AwaitOwnTurn())
    {
        const int turn = Battle().CurrentTurn.Value();
        App->Get<GameEvents>().EndTurnButtonPressed.Raise();
        App->Await("the computer's turn",
                   [&] { return !App->IsIn<PlayerTurnState>() || Battle().CurrentTurn.Value() != turn; });
    }
    Tap({"Continue"});
    AwaitHint("ID_TUTORIAL_CHOOSE_CREATURE_AFTER_LOSS");
    App->Hand().Locate("CreatureSelection/Card 1");
    App->Engine().Step(60);
    App->Engine().Screenshot("tutorial-after-a-loss");
    EXPECT_FALSE(App->Shows(Text("ID_TUTORIAL_CHOOSE_CREATURE")));
    Tap({"CreatureSelection/Card 1"});
    AwaitHint("ID_TUTORIAL_OPEN_POTIONS");
    EXPECT_GT(Wounds(), 0);
}

TEST_F(TutorialExit, AStatusThatCannotBeStored)
{
    ReachTheStartButton();
    Tap({"StartGame"});
    AwaitFirstTurn();
    App->AutoPlayToEnd();
    Tap({"Continue", "CreatureSelection/Card 1", "Heal", "Potion 1/Use", "Abilities", "LevelUp", "Ability 2"});
    TapWithTheWireCut("ReshufflePopup/Close");
    App->Await("the menu", [this] { return App->IsIn<MainMenuState>(); });
    App->Backend().Proxy().Restore();
    ExpectAnOrdinaryMenu();
    EXPECT_FALSE(App->Account().Account().ShowTutorial);
}

/// A battle that leaves every creature at full health, as allies' heals can (here, because no battle may leave a
/// creature hurt), still hands the tour wounded creatures, whichever is chosen.
TEST_F(TutorialExit, ABattleThatHealsEveryoneLeavesAWoundToHeal)
{
    TestGameOptions options{.Backend = {.Times = UnhurriedTimings(), .EditTables = [](StandIn::Tables& tables) {
                                            tables.Economy.LeastHealthShare = 1;
                                        }}};
    ReachTheStartButton(std::move(options));
    const float hatched = Wounds();
    Tap({"StartGame"});
    AwaitFirstTurn();
    App->AutoPlayToEnd();
    Tap({"Continue"});
    AwaitHint("ID_TUTORIAL_CHOOSE_CREATURE");
    EXPECT_EQ(Wounds(), hatched);
    Tap({"CreatureSelection/Card 3", "Heal", "Potion 1/Use"});
    AwaitHint("ID_TUTORIAL_OPEN_ABILITIES");
    EXPECT_LT(Wounds(), hatched);
}

using Newcomer = WithTutorial<Journey>;

/// The whole tutorial on the node's own turn clock, with a read before every move of the battle: every creature casts
/// its first card at an enemy, as the hints say, and then the turn is ended.
TEST_F(Newcomer, WinsTheWholeTutorialAtAReadersPace)
{
    ReachTheStartButton({.Backend = {.Times = PatientTimings()}});
    Tap({"StartGame"});
    const auto isAlive = [](const auto& creature) { return creature->IsAlive(); };
    // Before each of three casts and the end of the turn, with time to spare. The last blow may be still on its way.
    const auto read = [this] {
        App->Engine().Run(TotalSeconds(TurnLengths::Turn) / 5);
        return !App->IsIn<GameOverState>();
    };
    while (App->AwaitOwnTurn())
    {
        const int turn = Battle().CurrentTurn.Value();
        const auto isPast = [&] { return !App->IsIn<PlayerTurnState>() || Battle().CurrentTurn.Value() != turn; };
        while (!isPast() && std::ranges::any_of(Battle().Teams.PlayerCreatures(),
                                                [](const auto& creature) { return creature->IsAvailable(); }))
        {
            if (!read())
                break;
            ASSERT_FALSE(isPast()) << "Turn " << turn << " ran out while the player read.";
            const auto enemies = Battle().Teams.EnemyCreatures();
            const auto target = std::ranges::find_if(enemies, isAlive);
            if (target == enemies.end())
                break;
            const Handle<WorldCreature> caster = App->Get<GameCreaturesSelectionsUI>().SelectedCreature();
            ASSERT_TRUE(caster && caster->IsAvailable()) << "No creature is ready to cast on turn " << turn;
            App->Hand().Drag(App->Hand().Locate("Card1"),
                             App->Hand().LocateInWorld((*target)->GetTransform().Position() + Axis::Up));
            App->Await("the cast", [&] {
                return isPast() || (!caster->IsAvailable() && !caster->IsCreatureInAbilityExecutingState());
            });
        }
        if (isPast() || !read())
            continue;
        ASSERT_FALSE(isPast()) << "Turn " << turn << " ran out before the player ended it.";
        Tap({"EndTurn"});
        App->Await("the end of the turn", isPast);
    }
    ASSERT_TRUE(std::ranges::none_of(Battle().Teams.EnemyCreatures(), isAlive)) << "The computer won.";
    EXPECT_THAT(Battle().Teams.PlayerCreatures(), testing::Contains(testing::Truly(isAlive)));

    Tap({"Continue"});
    AwaitHint("ID_TUTORIAL_CHOOSE_CREATURE");
    Tap({"CreatureSelection/Card 1", "Heal", "Potion 1/Use", "Abilities", "LevelUp", "Ability 2",
         "ReshufflePopup/Close"});
    ExpectAnOrdinaryMenu();
}

/// A newcomer who only reads: each turn runs out when its countdown says, the whole turn at first and less after an
/// idle one, as in any battle. The battle that is lost so leads on to the tour all the same, with words of its own.
TEST_F(Newcomer, WhoOnlyReadsSeesEachTurnRunOutWhenTheCountdownSaysAndIsLedOnAfterTheLoss)
{
    ReachTheStartButton({.Backend = {.Times = PatientTimings()}});
    Tap({"StartGame"});
    const SteppedClock& clock = App->Engine().GetClock();
    // The node's grace, and how far the game may run ahead of its word on a busy machine.
    const double lateness = TotalSeconds(StandIn::Timings().TurnGrace) + 2;
    TimeSpan length = TurnLengths::Turn;
    while (App->AwaitOwnTurn())
    {
        const int turn = Battle().CurrentTurn.Value();
        const auto isPast = [&] { return !App->IsIn<PlayerTurnState>() || Battle().CurrentTurn.Value() != turn; };
        App->Engine().Step();
        // The turn may begin once the computer's last cast has been shown, which gives more than the whole length.
        const TimeSpan sinceStart = clock.UtcNow() - Battle().Room->State()->TurnStartedAtUtc;
        EXPECT_NEAR(Battle().CurrentTurnTime.Value(), TotalSeconds(length - sinceStart), 0.05) << "turn " << turn;

        float shown = Battle().CurrentTurnTime.Value();
        App->Await("the turn to run out", [&] {
            if (isPast())
                return true;
            shown = Battle().CurrentTurnTime.Value();
            return false;
        });
        EXPECT_LT(shown, 0.05) << "Turn " << turn << " ended while the countdown still showed time.";
        EXPECT_GT(shown, -lateness) << "Turn " << turn << " went on after the countdown had run out.";
        length = TurnLengths::AfterInactivity;
    }

    AwaitHint("ID_RESULT_TUTORIAL_LOST");
    EXPECT_FALSE(App->Shows(Text("ID_RESULT_MISSION_LOST")));
    App->Engine().Step(60);
    App->Engine().Screenshot("tutorial-lost-by-a-reader");
    Tap({"Continue"});
    AwaitHint("ID_TUTORIAL_CHOOSE_CREATURE_AFTER_LOSS");
    Tap({"CreatureSelection/Card 1"});
    App->Hand().Locate("Heal");
}

using TutorialTour = WithTutorial<Journey>;

/// A quick second tap on the last potion lands on the buy button that takes the use button's place, and the popup
/// opens while the heal is on its way: the tour moves on under it.
TEST_F(TutorialTour, APopupThatOpensOverTheTourCanBeAnswered)
{
    ReachTheStartButton();
    Tap({"StartGame"});
    AwaitFirstTurn();
    App->AutoPlayToEnd();
    Tap({"Continue", "CreatureSelection/Card 1", "Heal"});
    AwaitHint("ID_TUTORIAL_HEAL");
    const float wounds = Wounds();
    const Vector2 last = App->AwaitUsable("Potion 3/Use");
    // The first tap empties the shelf's last potion, and the second finds its Buy in the same place, unless the heal's
    // answer has come between them and the tour has moved on: then no popup opens, and there is nothing to show.
    App->Hand().Tap(last);
    App->Hand().Tap(last);
    App->Await("the potion to heal", [&] { return Wounds() < wounds; });
    if (!App->Shows(Text("ID_BUY_OWNED")))
        GTEST_SKIP() << "The heal was answered before the second tap, so no popup opened over the tour.";
    App->Hand().Locate("BuyPopup/Close");
    App->Engine().Step(30);
    App->Engine().Screenshot("tutorial-buy-over-the-tour");
    EXPECT_FALSE(App->Shows(Text("ID_TUTORIAL_OPEN_ABILITIES")));

    Tap({"BuyPopup/Close"});
    AwaitHint("ID_TUTORIAL_OPEN_ABILITIES");
    Tap({"Abilities", "LevelUp", "Ability 2", "ReshufflePopup/Close"});
    ExpectAnOrdinaryMenu();
}

} // namespace

} // namespace Brackenvow::Testing
