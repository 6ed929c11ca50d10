#include "Devices.h"
#include "base/TextFormat.h"
#include "client-sdk/GameClientManager.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Manager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/views/Tag.h"
#include "game/battle/GameEvents.h"
#include "game/battle/creatures/WorldCreature.h"
#include "game/battle/effects/VFXTarget.h"
#include "game/battle/states/GameOverState.h"
#include "game/battle/ui/GameCreaturesSelectionsUI.h"
#include "game/flow/app/MainMenuState.h"
#include "game/foundation/localization/LocalizationService.h"
#include "game/foundation/ui/UiIds.h"
#include "game/menus/creature-info/CreatureInfoView.h"
#include "game/menus/creatures/CreatureOnMainMenu.h"
#include "shared-data/rules/TurnLengths.h"

namespace Brackenvow::Testing
{

namespace
{

struct ReshuffleOffer
{
    const char* Button;
    CreatureReshuffleType Type;
    CurrencyType Currency;
};

constexpr ReshuffleOffer ReshuffleOffers[] = {
    {"RegularCoins", CreatureReshuffleType::Regular, CurrencyType::Coin},
    {"RegularCrystals", CreatureReshuffleType::Regular, CurrencyType::Crystal},
    {"PremiumCoins", CreatureReshuffleType::Premium, CurrencyType::Coin},
};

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

    /// The potions that the tutorial lends, as the server counts them.
    std::uint32_t LentPotions()
    {
        Sdk::GVars& vars = App->Account().Client().Vars();
        vars.SetTutorialMode(true);
        const auto items = App->Account().Get(App->Account().Client().AccountEquipmentService()->GetAll());
        vars.SetTutorialMode(false);
        std::uint32_t count = 0;
        for (const AccountEquipmentItemDto& item : items)
            count += item.Count;
        return count;
    }

    /// Taps a potion at the tour's heal step. The tutorial only shows the heal: its effect and its sound, and the tour
    /// moves on, without a request and without a change of health, whatever the creature's health.
    void UseAPotionOnTheTour(std::string_view potion)
    {
        const auto& slot = *UI::FindTagged<CreatureOnMainMenu>(App->GetWorld(), UiIds::Tags::CreatureInfoModel);
        const float health = slot.Data->HealthCurrent;
        const float wounds = Wounds();
        const std::uint32_t potions = LentPotions();
        int healed = 0;
        std::vector<std::string> heard;
        const Subscription onHealed =
            App->template Get<CreatureInfoView>().OnCreatureHealed.Subscribe([&] { ++healed; });
        const Subscription onHeard = App->Engine().template Get<Audio>().OnClipStarted.Subscribe(
            [&](const AudioClip& clip, auto&&...) { heard.push_back(clip.Name); });
        const auto effects = [&] {
            int count = 0;
            std::function<void(const GameObject&)> visit = [&](const GameObject& object) {
                count += object.Name == "heal";
                for (const GameObject* child : object.Children())
                    visit(*child);
            };
            visit(slot.Target->GetObject());
            return count;
        };
        const auto before = effects();

        Tap({potion});
        AwaitHint("ID_TUTORIAL_OPEN_ABILITIES");
        EXPECT_EQ(healed, 1);
        EXPECT_THAT(heard, testing::Contains("heal_1"));
        EXPECT_EQ(effects(), before + 1) << "The heal's effect does not play.";
        EXPECT_EQ(slot.Data->HealthCurrent, health);
        EXPECT_EQ(Wounds(), wounds);
        EXPECT_EQ(LentPotions(), potions);
        EXPECT_EQ(App->Logged.Count("UseHealPotion"), 0);
    }

    std::string TextOf(std::string_view path)
    {
        App->Await(path, [&] { return App->Hand().Find(path); });
        return App->Hand().Find(path)->template GetComponent<UI::Text>()->GetText();
    }

    /// The tour's last step offers the three reshuffles at the server's prices, each with its currency, and each can
    /// be bought exactly when the balances allow it.
    void ExpectTheReshufflesAtTheirPrices()
    {
        const AccountDto account = App->Account().Account();
        for (const auto& [offer, type, currency] : ReshuffleOffers)
        {
            const auto row = std::ranges::find(App->Backend().Tables().Economy.ReshufflePrices, type,
                                               &CreatureReshufflePriceDto::Type);
            const Decimal price = (currency == CurrencyType::Coin ? row->CoinAmount : row->CrystalAmount).value();
            App->Await(offer, [&] { return TextOf(fmt::format("{}/Amount", offer)) == FormatGrouped(price); });
            EXPECT_NE(App->Hand().Find(fmt::format("{}/Icon", offer)), nullptr) << offer << " shows no currency.";
            const double cost = static_cast<double>(price.ToInt64());
            const bool canPay = currency == CurrencyType::Coin
                                    ? cost <= account.CoinBalance && cost <= account.AllowanceCoinBalance
                                    : cost <= account.CrystalBalance;
            const auto* button = App->Hand().Find(offer)->template GetComponent<UI::Control>();
            EXPECT_EQ(button->Interactable, canPay) << offer;
        }
    }

    /// The controls that look usable on the screen now, though a tap cannot reach them.
    std::vector<std::string> OutOfReachButLookingUsable()
    {
        App->Engine().Step(2);
        std::vector<std::string> idle;
        for (const UI::Shown& shown : App->Engine().template Get<UI::Manager>().ShownElements())
        {
            const auto* control = dynamic_cast<const UI::Control*>(shown.Source.Get());
            if (!control || !control->Interactable || !control->GreysWhenBlocked || shown.Place.Opacity <= 0 ||
                App->Hand().CanReach(control->GetObject()))
                continue;
            const GameObject& object = control->GetObject();
            idle.push_back((object.Parent() ? object.Parent()->Name + "/" : "") + object.Name);
        }
        return idle;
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
    /// The hint shows, and all else that it does not point at is out of reach: the settings keep their usual look, but
    /// a tap on them under the fade opens nothing. The way back, which the tutorial turns off, looks it.
    void Read(const std::string& key)
    {
        AwaitHint(key);
        Inspect(fmt::format("tutorial-{:02}", ++_hints));
        const GameObject* back = App->Hand().Find("BackButton");
        const auto* way = back ? back->GetComponentInChildren<UI::Control>() : nullptr;
        EXPECT_FALSE(way && way->Interactable) << "The way back looks usable beside " << key;

        EXPECT_FALSE(App->Hand().CanReach("Settings")) << key;
        const GameObject* gear = App->Hand().Find("Settings");
        const auto* settings = gear ? gear->GetComponentInChildren<UI::Control>() : nullptr;
        ASSERT_NE(settings, nullptr) << key;
        EXPECT_TRUE(settings->Interactable) << "The settings are greyed out beside " << key;
        App->Hand().Tap(settings->GetObject().GetComponent<UI::RectTransform>()->CanvasBounds().At({0.5f, 0.5f}));
        App->Engine().Step(10);
        EXPECT_EQ(App->Hand().Find("Music"), nullptr) << "The settings open under the fade beside " << key;
        AwaitHint(key);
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
    // The turn's hint stays without the fade, and makes way for the popups.
    const std::string turnHint = Text("ID_TUTORIAL_COMBAT_SECOND_STEP");
    EXPECT_TRUE(App->Shows(turnHint)) << "The turn's hint has gone with the fade.";
    Inspect("tutorial-later-turn");
    Tap({"Settings"});
    App->Await("the hint to make way for the settings", [&] { return !App->Shows(turnHint); });
    Inspect("tutorial-settings");
    EXPECT_EQ(App->Hand().Find("Surrender"), nullptr);
    Tap({"Resume"});
    App->AwaitText(turnHint);
    App->AutoPlayToEnd();
    App->Hand().Locate("Continue");
    App->Await("the hint to make way for the result", [&] { return !App->Shows(turnHint); });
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
        const std::string_view step = hint;
        if (step == "ID_TUTORIAL_OPEN_POTIONS")
            EXPECT_EQ(Wounds(), 0) << "The tutorial's creatures are not whole.";
        if (step == "ID_TUTORIAL_LEVEL_UP")
            EXPECT_NE(App->Hand().Find("LevelUp/Price/Icon"), nullptr) << "The level-up's price shows no crystal.";
        if (step == "ID_TUTORIAL_RESHUFFLE")
            ExpectTheReshufflesAtTheirPrices();
        if (step == "ID_TUTORIAL_HEAL")
            UseAPotionOnTheTour(control);
        else
            Tap({control});
    }
    App->Hand().Locate("Continue");
    Inspect("tutorial-reshuffled");
    // The reshuffle is charged at once, and the screen shows what the server holds.
    const AccountDto paid = App->Account().Account();
    const auto& prices = App->Backend().Tables().Economy.ReshufflePrices;
    const auto regular = std::ranges::find(prices, CreatureReshuffleType::Regular, &CreatureReshufflePriceDto::Type);
    const auto price = static_cast<double>(regular->CoinAmount->ToInt64());
    EXPECT_EQ(paid.CoinBalance, before.CoinBalance - price);
    EXPECT_EQ(paid.AllowanceCoinBalance, before.AllowanceCoinBalance - price);
    EXPECT_EQ(TextOf("Coins/Amount"), fmt::format("{}({})", paid.AllowanceCoinBalance, paid.CoinBalance));
    Tap({"Continue", "ReshufflePopup/Close"});

    App->AwaitText(fmt::format("{}\\100", before.Statistic->LevelExperience));
    // The tour ends with what it spent given back, and the menu shows the whole purse.
    const AccountDto after = App->Account().Account();
    EXPECT_EQ(std::tuple(after.CoinBalance, after.AllowanceCoinBalance, after.CrystalBalance),
              std::tuple(before.CoinBalance, before.AllowanceCoinBalance, before.CrystalBalance));
    EXPECT_EQ(TextOf("Coins/Amount"), fmt::format("{}({})", before.AllowanceCoinBalance, before.CoinBalance));
    ExpectAnOrdinaryMenu();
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

INSTANTIATE_TEST_SUITE_P(Devices, FirstRun, FirstRun::AllInBothLanguages(), FirstRun::NameOf);

using TutorialExit = WithTutorial<Journey>;
using TutorialTour = WithTutorial<Journey>;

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
    EXPECT_EQ(Wounds(), 0) << "The tutorial's battle has left wounds.";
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

/// Against a backend that serves the tutorial's creatures whole, before its battle and after it, and whose allowance is
/// below every coin price: the tour heals at full health and goes on, and the reshuffles that cannot be paid for cannot
/// be bought.
TEST_F(TutorialTour, GoesOnWithWholeCreaturesAndAPoorWallet)
{
    ReachTheStartButton({.Backend = {.Times = UnhurriedTimings(), .EditTables = [](StandIn::Tables& tables) {
                                         for (const auto& row : tables.Tutorial.PlayerCreatures)
                                             tables.Economy.NewAccount.HurtStarters.erase(row.Id);
                                         tables.Economy.LeastHealthShare = 1;
                                         tables.Economy.NewAccount.Allowance = 4;
                                     }}});
    Tap({"StartGame"});
    AwaitFirstTurn();
    App->AutoPlayToEnd();
    Tap({"Continue", "CreatureSelection/Card 3", "Heal"});
    AwaitHint("ID_TUTORIAL_HEAL");
    ASSERT_EQ(Wounds(), 0);
    UseAPotionOnTheTour("Potion 1/Use");
    Tap({"Abilities", "LevelUp", "Ability 2"});
    AwaitHint("ID_TUTORIAL_RESHUFFLE");
    ExpectTheReshufflesAtTheirPrices();
    Tap({"ReshufflePopup/Close"});
    ExpectAnOrdinaryMenu();
}

/// The party stage keeps the party page's own rules under its fade: with one creature chosen the start button is as
/// usable as it is outside the tutorial, and a hurt creature can take a potion, though the fade lets only the cards be
/// tapped until the party is whole. Only then does the tour move on.
TEST_F(TutorialTour, ThePartyStageKeepsThePagesRulesUnderItsFade)
{
    App.emplace(TestGameOptions{.Backend = {.EditTables =
                                                [](StandIn::Tables& tables) {
                                                    for (const auto& row : tables.Tutorial.PlayerCreatures)
                                                        tables.Economy.NewAccount.HurtStarters.insert_or_assign(row.Id,
                                                                                                                0.5f);
                                                }},
                                .HasSeenTutorial = false});
    Tap({"PlayTutorial"});
    AwaitHint("ID_TUTORIAL_CHOOSE_PARTY");
    const auto isUsable = [this](std::string_view path) {
        App->Engine().Step(2);
        const GameObject* shown = App->Hand().Find(path);
        const auto* control = shown ? shown->GetComponentInChildren<UI::Control>() : nullptr;
        return control && control->Interactable;
    };
    EXPECT_FALSE(isUsable("StartGame")) << "with nobody in the party";
    Tap({"Card 1"});
    EXPECT_TRUE(isUsable("StartGame")) << "with one creature in the party";
    EXPECT_TRUE(isUsable("Potion 1/Use")) << "with a hurt creature selected";
    EXPECT_FALSE(App->Hand().CanReach("StartGame"));
    EXPECT_FALSE(App->Hand().CanReach("Potion 1/Use"));
    App->Engine().Screenshot("tutorial-party-one-chosen");
    Tap({"Card 2"});
    EXPECT_TRUE(isUsable("StartGame")) << "with two creatures in the party";
    EXPECT_FALSE(App->Hand().CanReach("StartGame"));
    EXPECT_FALSE(App->Shows(Text("ID_TUTORIAL_START_BATTLE")));
    Tap({"Card 3"});
    AwaitHint("ID_TUTORIAL_START_BATTLE");
    EXPECT_TRUE(isUsable("StartGame")) << "with the party whole";
    EXPECT_TRUE(App->Hand().CanReach("StartGame"));
}

/// The tour's level-up is only shown: the creature gains a level and 3 health, and the level, health and price texts
/// stay as they were. The price is the next level's, beside its crystal, in the tutorial as outside it. (The backend
/// serves no creature of level 0, so the creature starts at 1.)
TEST_F(TutorialTour, ALevelUpLeavesTheLabelsAsTheyWere)
{
    ReachTheStartButton({.Backend = {.Times = UnhurriedTimings(), .EditTables = [](StandIn::Tables& tables) {
                                         for (CreatureRow& row : tables.Tutorial.PlayerCreatures)
                                         {
                                             row.Level = 1;
                                             row.HealthMax = 20;
                                             tables.Economy.NewAccount.HurtStarters.erase(row.Id);
                                         }
                                         tables.Economy.LeastHealthShare = 1;
                                     }}});
    Tap({"StartGame"});
    AwaitFirstTurn();
    App->AutoPlayToEnd();
    Tap({"Continue", "CreatureSelection/Card 3", "Heal"});
    AwaitHint("ID_TUTORIAL_HEAL");
    UseAPotionOnTheTour("Potion 1/Use");
    Tap({"Abilities"});
    AwaitHint("ID_TUTORIAL_LEVEL_UP");

    const auto priceOfLevel = [this](double level) {
        const auto& rows = App->Backend().Tables().Economy.CreatureLevels;
        const auto row =
            std::ranges::find_if(rows, [&](const auto& each) { return std::abs(each.Level - level) < 1e-6; });
        return row == rows.end() ? std::string() : FormatGrouped(row->CrystalPrice.value_or(Decimal(0)));
    };
    const auto labels = [this] {
        App->Engine().Step(2);
        return std::vector{TextOf("Level/Value"), TextOf("MaxHealth/Value"), TextOf("LevelUp/Amount")};
    };
    const auto& slot = *UI::FindTagged<CreatureOnMainMenu>(App->GetWorld(), UiIds::Tags::CreatureInfoModel);
    const auto stored = [&] {
        return std::vector{slot.Data->CreatureRef->Level, slot.Data->CreatureRef->HealthMax, slot.Data->HealthCurrent};
    };
    ASSERT_EQ(stored(), (std::vector<float>{1, 20, 20}));
    const std::vector<std::string> before = labels();
    EXPECT_EQ(before, (std::vector<std::string>{"2", "20", priceOfLevel(2)}));
    EXPECT_NE(App->Hand().Find("LevelUp/Price/Icon"), nullptr) << "The price shows no crystal.";
    App->Engine().Screenshot("tutorial-level-up-before");

    Tap({"LevelUp"});
    AwaitHint("ID_TUTORIAL_CHOOSE_ABILITY");
    EXPECT_EQ(stored(), (std::vector<float>{2, 23, 23}));
    EXPECT_EQ(labels(), before);
    EXPECT_NE(App->Hand().Find("LevelUp/Price/Icon"), nullptr) << "The price shows no crystal.";
    App->Engine().Screenshot("tutorial-level-up-after");

    Tap({"Ability 2"});
    AwaitHint("ID_TUTORIAL_RESHUFFLE");
    Tap({"ReshufflePopup/Close"});
    ExpectAnOrdinaryMenu();
    Tap({"CreatureSelection/Card 1"});
    App->AwaitMenu("CreatureInfo");
    EXPECT_EQ(TextOf("LevelUp/Amount"), priceOfLevel(std::stod(labels()[0])));
    EXPECT_NE(App->Hand().Find("LevelUp/Price/Icon"), nullptr) << "The price shows no crystal.";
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
            // The node ends the turn on a thread of its own: on a busy machine the frames would run on without it.
            App->Backend().Advance(TimeSpan{});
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

/// A potion that the tutorial does not lend is for sale on the strip, and its popup opens over the tour: the hint and
/// the fade make way while it shows. Whether it is closed or the potion bought, which fills the strip anew, the lent
/// potions can still be used on the whole creature, and the tour goes on.
TEST_F(TutorialTour, APopupThatOpensOverTheTourCanBeAnswered)
{
    for (const char* answer : {"BuyPopup/Close", "BuyPopup/Buy"})
    {
        SCOPED_TRACE(answer);
        ReachTheStartButton({.Backend = {.Times = UnhurriedTimings(), .EditTables = [](StandIn::Tables& tables) {
                                             tables.Economy.NewAccount.TutorialItems.erase("potion_large");
                                         }}});
        Tap({"StartGame"});
        AwaitFirstTurn();
        App->AutoPlayToEnd();
        Tap({"Continue", "CreatureSelection/Card 1", "Heal"});
        AwaitHint("ID_TUTORIAL_HEAL");
        Tap({"Potion 3/Buy"});
        App->Hand().Locate("BuyPopup/Close");
        App->Engine().Step(30);
        App->Engine().Screenshot("tutorial-buy-over-the-tour");
        EXPECT_FALSE(App->Shows(Text("ID_TUTORIAL_HEAL")));

        const double coins = App->Account().Account().CoinBalance;
        Tap({answer});
        AwaitHint("ID_TUTORIAL_HEAL");
        if (answer == std::string_view("BuyPopup/Buy"))
            App->Await("the purchase", [&] { return App->Account().Account().CoinBalance < coins; });
        ASSERT_EQ(Wounds(), 0);
        UseAPotionOnTheTour("Potion 1/Use");
        Tap({"Abilities", "LevelUp", "Ability 2", "ReshufflePopup/Close"});
        ExpectAnOrdinaryMenu();
    }
}

} // namespace

} // namespace Brackenvow::Testing
