#include "Devices.h"
#include "common/Eventually.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/foundation/localization/LocalizationService.h"
#include "game/foundation/ui/RaisePopup.h"
#include "game/foundation/ui/SpendingGuard.h"
#include "game/menus/creature-info/CreatureInfoView.h"
#include "game/menus/reshuffle/ReshufflePremiumResultPopup.h"
#include "shared-data/progression/DailyWaits.h"

#include <fmt/format.h>

#include <numeric>

namespace Brackenvow::Testing
{

namespace
{

using namespace testing;
using namespace std::chrono_literals;

// A place among the starters counted from 0, as OpenCreature and the server's list take it. The
// tests that heal need a creature that lacks health.
constexpr std::size_t HurtStarter = 5;

class Spending : public Journey
{
protected:
    void LaunchWith(std::function<void(StandIn::Tables&)> editTables)
    {
        TestGameOptions options;
        options.Backend.EditTables = std::move(editTables);
        Launch(std::move(options));
    }

    /// By its place among the starters. The list has an order of its own.
    void OpenCreature(std::size_t starter)
    {
        const std::vector<AccountCreatureDto> owned = App->Account().Creatures();
        const std::string id = owned.at(starter).CreatureId;
        // The cards are expected in the order of their ids, so a card's number is one more than
        // the count of smaller ids. With two smaller ids among the starters, the creature is on
        // card 3.
        const auto before =
            std::ranges::count_if(owned, [&](const auto& each) { return std::string(each.CreatureId) < id; });
        Tap({"Shortcuts/Creature", fmt::format("CreatureSelection/Card {}", before + 1)});
        App->AwaitMenu("CreatureInfo");
    }

    // Waits for the element before it looks it up, so a page may still be opening. It cannot show
    // that something is absent: for that the tests compare Find with nullptr. The element must
    // have a component of type T, and the reference is good only as long as that component lives.
    template <class T>
    T& Part(std::string_view path)
    {
        App->Await(path, [&] { return App->Hand().Find(path); });
        return *App->Hand().Find(path)->GetComponent<T>();
    }

    std::string TextOf(std::string_view path) { return Part<UI::Text>(path).GetText(); }

    /// From the first frame on, a second tap would not reach it.
    void Pay(std::string_view button)
    {
        Tap({button});
        EXPECT_FALSE(App->Hand().CanReach(button)) << button;
    }

    /// On the screen and on the server alike.
    void ExpectBalances(int coins, int crystals)
    {
        // The coins are shown as the allowance with the balance in brackets, and one number stands
        // for both here: 95 is awaited as 95(95). An account whose allowance differs from its
        // balance cannot be checked this way.
        App->Await(fmt::format("{} coins and {} crystals", coins, crystals), [&] {
            return TextOf("Coins/Amount") == fmt::format("{0}({0})", coins) &&
                   TextOf("Crystals/Amount") == std::to_string(crystals);
        });
        // Asked for only after the screen has caught up, so the purchase has been answered by
        // then.
        const AccountDto account = App->Account().Account();
        EXPECT_EQ(account.CoinBalance, coins);
        EXPECT_EQ(account.AllowanceCoinBalance, coins);
        EXPECT_EQ(account.CrystalBalance, crystals);
    }

    /// Until whatever the last taps asked of the server has been answered and shown.
    void AwaitAnswers()
    {
        App->Await("the answers", [this] { return !App->GetWorld().GetScheduler().HasPendingWork(); });
        App->Engine().Step(2);
    }

    /// Taps with the wire cut, until the failure has been logged.
    void TapInVain(std::string_view button, const std::string& logged)
    {
        TapWithTheWireCut(button);
        // The wire stays cut until the failure is logged, or the request might still get through.
        // An earlier entry with the same text would end this wait at once, so each call within a
        // test needs a message of its own.
        App->Await(logged, [&] { return App->Logged.Count(logged) > 0; });
        App->Backend().Proxy().Restore();
    }

    // Both numbers count from 0, while the page counts from 1: slot 1 is Ability 2 on the screen.
    // Each call asks for the creatures anew.
    CreatureAbilityDto Ability(int creature, int slot)
    {
        return App->Account().Creatures().at(creature).CreatureRef->Abilities.at(slot);
    }

    /// Until the page shows the server's new ability in the first creature's second slot.
    CreatureAbilityDto AwaitOtherAbilityThan(const CreatureAbilityDto& old)
    {
        // Compares ids, so the caller must pass the ability as it was before the reshuffle. A test
        // that reshuffles again passes on the one returned here.
        App->Await("another ability", [&] { return Ability(0, 1).Id != old.Id; });
        const CreatureAbilityDto ability = Ability(0, 1);
        const std::string name = App->Get<LocalizationService>().GetText(ability.NameTranslations);
        App->Await(name, [&] { return TextOf("Ability 2/Name") == name; });
        return ability;
    }
};

TEST_F(Spending, PotionsAreBoughtWithEitherCurrencyAndOnlyOnce)
{
    // Two taps on Plus bring the price to 30 crystals, so 500 falls to 470 and the coins stay at
    // 100.
    Launch();
    Tap({"Shortcuts/Shop", "Product 2/Buy", "Plus", "Plus"});
    Pay("BuyPopup/Buy");
    ExpectBalances(100, 470);

    // The elixir comes first: the shelf is sorted by the bare number.
    Tap({"Product 1/Buy"});
    Pay("BuyPopup/Buy");
    ExpectBalances(98, 470);

    Tap({"Product 2/Buy"});
    App->Await("the owned count", [this] { return TextOf("Owned/Count") == "8"; });
}

TEST_F(Spending, TheShopOffersOnlyWhatHasAPriceAndCanBePaidFor)
{
    LaunchWith([](StandIn::Tables& tables) {
        tables.Economy.NewAccount.Crystals = 19;
        tables.Products.at(2).CoinPrice.reset();
    });
    // With 19 crystals the first product can still be bought and the second cannot. The product
    // that lost its coin price leaves the shelf, so there is no third.
    Tap({"Shortcuts/Shop"});
    App->AwaitUsable("Product 1/Buy");
    EXPECT_FALSE(Part<UI::Button>("Product 2/Buy").Interactable);
    EXPECT_EQ(App->Hand().Find("Product 3"), nullptr);
}

TEST_F(Spending, AHurtCreatureIsHealedUntilItIsWhole)
{
    Launch();
    OpenCreature(HurtStarter);
    bool isHealed = false;
    // Subscribed before the potion is used, so that the event cannot be missed. The flag is
    // declared first and therefore outlives the subscription that writes to it.
    const Subscription healing = App->Get<CreatureInfoView>().OnCreatureHealed.Subscribe([&] { isHealed = true; });
    Tap({"Heal"});
    Tap({"Potion 2/Use"});
    App->Await("the healing", [&] { return isHealed; });
    // Past the moment in which no potion is taken after another.
    App->Engine().Run(2 * SpendingGuard::SettlingSeconds);
    // Checked sooner, the button might be disabled merely because a potion had just been taken,
    // and not because the creature is whole.
    EXPECT_FALSE(Part<UI::Button>("Potion 1/Use").Interactable);

    const AccountCreatureDto healed = App->Account().Creatures().at(HurtStarter);
    EXPECT_EQ(healed.HealthCurrent, healed.CreatureRef->HealthMax);
    EXPECT_EQ(TextOf("Potion 2/Number"), "2");
}

TEST_F(Spending, LevellingUpUnlocksASlotAndEndsAtTheTopLevel)
{
    // Six rows leave room for exactly three level-ups: the page starts at 4 and ends at 7. With a
    // longer table the LevelUp button would not give way to TopLevel.
    LaunchWith([](StandIn::Tables& tables) { tables.Economy.CreatureLevels.resize(6); });
    OpenCreature(0);
    EXPECT_EQ(TextOf("Level/Value"), "4");
    EXPECT_NE(App->Hand().Find("Ability 3/Lock"), nullptr);

    int crystals = 500;
    for (const int price : {100, 120, 140})
    {
        // The new price shows that the page has taken in the last level-up, so the next tap pays
        // the price expected here. The crystals go from 500 to 400, 280 and 140.
        App->Await("the next price", [&] { return TextOf("LevelUp/Amount") == std::to_string(price); });
        Tap({"LevelUp"});
        ExpectBalances(100, crystals -= price);
    }
    App->Await("the top level", [this] { return App->Hand().Find("TopLevel"); });
    EXPECT_EQ(TextOf("Level/Value"), "7");
    EXPECT_EQ(App->Hand().Find("Ability 3/Lock"), nullptr);
    EXPECT_EQ(App->Hand().Find("LevelUp"), nullptr);
}

TEST_F(Spending, AnAbilityIsReshuffledInAllThreeWays)
{
    Launch();
    OpenCreature(0);
    // The ability before the first reshuffle. The three ways then cost 5 coins, 120 crystals and
    // 12 coins, which leaves 95 coins, then 380 crystals, then 83 coins.
    CreatureAbilityDto ability = Ability(0, 1);
    Tap({"Ability 2"});

    Pay("RegularCoins");
    Tap({"Continue"});
    ability = AwaitOtherAbilityThan(ability);
    ExpectBalances(95, 500);

    Pay("RegularCrystals");
    Tap({"Continue"});
    ability = AwaitOtherAbilityThan(ability);
    ExpectBalances(95, 380);

    Tap({"PremiumCoins"});
    // Read before the tap, because the popup with the candidates closes on it.
    const std::string picked = TextOf("Candidate 2/Name");
    // The page behind hears of it although the popup closes at once.
    Tap({"Candidate 2"});
    App->Hand().Back();
    AwaitOtherAbilityThan(ability);
    EXPECT_EQ(TextOf("Ability 2/Name"), picked);
    ExpectBalances(83, 380);
}

TEST_F(Spending, WhatCannotBePaidForOrHasNoPriceIsDisabled)
{
    LaunchWith([](StandIn::Tables& tables) {
        // Each number sits at a limit. With 99 crystals the level-up at 100 is one short, while a
        // reshuffle at 99 can just be paid. An allowance of 4 is one short of the 5 coins for a
        // regular reshuffle and for the ranked fee. Removing the last row leaves the premium
        // reshuffle without a price.
        tables.Economy.NewAccount.Crystals = 99;
        tables.Economy.NewAccount.Allowance = 4;
        tables.Economy.ReshufflePrices.at(0).CrystalAmount = 99;
        tables.Economy.ReshufflePrices.pop_back();
    });
    OpenCreature(0);
    EXPECT_FALSE(Part<UI::Button>("LevelUp").Interactable);
    Tap({"Ability 2"});
    // Awaiting the one button that can be paid for shows that the prices have arrived, so the
    // disabled ones are not merely still loading.
    App->AwaitUsable("RegularCrystals");
    EXPECT_FALSE(Part<UI::Button>("RegularCoins").Interactable);
    EXPECT_FALSE(Part<UI::Button>("PremiumCoins").Interactable);

    Tap({"ReshufflePopup/Close", "Ability 4"});
    App->AwaitText("Unlocks at level 10");
    EXPECT_EQ(App->Hand().Find("RegularCrystals"), nullptr);

    Tap({"ReshufflePopup/Close", "CreatureInfo/BackButton", "CreatureSelection/BackButton", "Play", "PVP"});
    App->Await("the fee", [this] { return TextOf("Fee/Amount") == "5"; });
    EXPECT_FALSE(Part<UI::Button>("Ranked").Interactable);
}

TEST_F(Spending, APremiumReshuffleShowsOnlyTheCandidatesThatCameAndTakesOnePick)
{
    Launch();
    const AbilityDto candidate = Ability(0, 1);
    int picks = 0;
    // Raised directly with two candidates, so no request is made and the third place must stay
    // empty.
    RaisePopup::RaiseWithArgs<ReshufflePremiumResultPopup>(
        App->Get<Container>(), "ReshufflePremiumResultPopup", CreatureType::Brimlet, std::vector{candidate, candidate},
        Reply<const AbilityDto&>({}, [&picks](const AbilityDto&) { ++picks; }));
    UI::Button& other = Part<UI::Button>("Candidate 2");
    EXPECT_EQ(App->Hand().Find("Candidate 3"), nullptr);

    Tap({"Candidate 1"});
    // Clicked through the reference taken before the first pick, not by a tap, so the second pick
    // is refused even when the click gets to the button.
    other.Click();
    EXPECT_EQ(picks, 1);
}

TEST_F(Spending, TheDailyRewardIsClaimedOnce)
{
    Launch();
    Tap({"DailyReward"});
    const Vector2 claim = App->AwaitUsable("Claim");
    EXPECT_EQ(TextOf("Timer"), "00h:00m");
    const int reward = std::stoi(TextOf("Reward/Amount"));
    // Both taps go to the place found earlier, without looking for the button again, so the second
    // lands there even if the button is disabled by then.
    App->Hand().Tap(claim);
    App->Hand().Tap(claim);

    ExpectBalances(100, 500 + reward);
    // A minute is taken off because the countdown is already running when it is read, and the
    // division drops the rest. For a wait of 24 hours, 23:59 divided by an hour gives 23, and the
    // text must start with 23h:.
    const std::string fullWait = fmt::format("{:02}h:", (DailyWaits::Reward - 1min) / 1h);
    App->Await(fmt::format("the popup to count down from the server's wait for the next reward ({}..)", fullWait),
               [&] { return TextOf("Timer").starts_with(fullWait); });
    EXPECT_FALSE(Part<UI::Button>("Claim").Interactable);
    App->Engine().Screenshot("menu-daily-reward-claimed");
    EXPECT_EQ(App->Logged.Count("ClaimDailyReward:"), 0);

    // The countdown ends when the server grants the next reward, and not before.
    const DateTime claimed = App->Account().Account().LastDailyRewardClaimTime;
    // Moves the time to one minute before the next reward is due. The run of 11 seconds then
    // covers the ten between two looks of the popup, and the two minutes added later pass the
    // moment itself.
    App->Backend().Advance(claimed + DailyWaits::Reward - 1min - App->Get<Clock>().UtcNow());
    App->Engine().Run(11);
    EXPECT_THAT(TextOf("Timer"), MatchesRegex("00h:0[01]m"))
        << "the popup counts down to another moment than the one at which the server grants the next reward";
    EXPECT_FALSE(Part<UI::Button>("Claim").Interactable);
    App->Backend().Advance(2min);
    App->AwaitUsable("Claim");
    EXPECT_EQ(TextOf("Timer"), "00h:00m");
}

TEST_F(Spending, ADoubleTapSpendsOnceHoweverSoonTheServerAnswers)
{
    Launch();
    OpenCreature(HurtStarter);
    const Vector2 levelUp = App->AwaitUsable("LevelUp");
    const int level = std::stoi(TextOf("Level/Value"));
    const int price = std::stoi(TextOf("LevelUp/Amount"));
    App->Hand().Tap(levelUp);
    // The level has come, and the balance is still on its way.
    App->Await("the new level", [&] { return TextOf("Level/Value") == std::to_string(level + 1); });
    App->Engine().Screenshot("journey-level-up-held");
    // Falls between the two answers: the level is new, but the balance on the screen may still be
    // the old one and seem to allow another level-up.
    App->Hand().Tap(levelUp);
    AwaitAnswers();
    ExpectBalances(100, 500 - price);
    App->AwaitUsable("LevelUp");
    EXPECT_EQ(TextOf("Level/Value"), std::to_string(level + 1));

    // The sum over all items that the server holds, so a potion of another kind taken by mistake
    // would show as well.
    const auto potions = [this] {
        const auto items = TestPlayer::Get(App->Account().Client().AccountEquipmentService()->GetAll());
        return std::accumulate(items.begin(), items.end(), 0,
                               [](int sum, const auto& item) { return sum + static_cast<int>(item.Count); });
    };
    const int owned = potions();
    Tap({"Heal"});
    const Vector2 use = App->AwaitUsable("Potion 1/Use");
    const std::string left = std::to_string(std::stoi(TextOf("Potion 1/Number")) - 1);
    App->Hand().Tap(use);
    App->Hand().Tap(use);
    AwaitAnswers();
    // Checked while the answers have just come and again once the button is usable, so a number
    // that changes late is noticed. From 5 it must go to 4 and stay there.
    EXPECT_EQ(TextOf("Potion 1/Number"), left);
    App->AwaitUsable("Potion 1/Use");
    EXPECT_EQ(TextOf("Potion 1/Number"), left);
    EXPECT_EQ(potions(), owned - 1);
}

TEST_F(Spending, AClaimedRewardIsNotOfferedAgainWhenTheUserCannotBeFetched)
{
    Launch();
    Tap({"DailyReward"});
    const Vector2 claim = App->AwaitUsable("Claim");
    const int reward = std::stoi(TextOf("Reward/Amount"));

    // The claim's answer comes, and then the wire is cut before the user is asked for.
    const TimeSpan frame = std::exchange(App->Engine().FrameTime, TimeSpan(0));
    App->Await("a quiet moment", [this] { return !App->GetWorld().GetScheduler().HasPendingWork(); });
    App->Hand().Press(claim);
    // Waits for the worker threads without stepping a frame here, so the claim can be answered
    // before the game goes on to ask for the user. The wire is cut in that gap.
    ASSERT_TRUE(Eventually([this] { return !App->GetWorld().GetScheduler().Workers().IsBusy(); }));
    App->Backend().Proxy().Cut();
    App->Hand().Release();
    App->Await("the failed refresh", [this] { return App->Logged.Count("GetCurrentUser:") > 0; });
    App->Engine().Step(3);
    EXPECT_FALSE(Part<UI::Button>("Claim").Interactable);
    App->Engine().FrameTime = frame;
    // The claim itself went through; only the refresh after it failed.
    EXPECT_EQ(App->Logged.Count("ClaimDailyReward:"), 0);

    // The popup looks again every ten seconds, at the user that it has, while the server is still out of reach.
    App->Engine().Run(11);
    EXPECT_FALSE(Part<UI::Button>("Claim").Interactable);
    EXPECT_TRUE(TextOf("Timer").starts_with("23h:")) << TextOf("Timer");
    App->Backend().Proxy().Restore();

    // With the wire back, the popup is opened anew, and the screen must catch up with the reward
    // that the server has already granted.
    Tap({"DailyRewardPopup/Close", "DailyReward"});
    ExpectBalances(100, 500 + reward);
    EXPECT_FALSE(Part<UI::Button>("Claim").Interactable);
}

TEST_F(Spending, FailedRequestsCostNothingAndLeaveTheScreensUsable)
{
    Launch();
    Tap({"DailyReward"});
    TapInVain("Claim", "ClaimDailyReward:");
    App->AwaitUsable("Claim");
    Tap({"DailyRewardPopup/Close", "Shortcuts/Shop", "Product 1/Buy"});
    TapInVain("BuyPopup/Buy", "Failed to buy product");
    Tap({"Shop/BackButton"});

    OpenCreature(HurtStarter);
    TapInVain("LevelUp", "LevelUpCreature:");
    App->AwaitUsable("LevelUp");
    Tap({"Ability 2"});
    TapInVain("RegularCoins", "RequestReshuffle:");
    App->AwaitText("Failed to reshuffle.");
    App->AwaitUsable("RegularCoins");
    Tap({"ReshufflePopup/Close", "Heal"});
    TapInVain("Potion 1/Use", "UseHealPotion:");
    // The condition also acts: whenever Retry can be reached it is tapped, until the list is back
    // with all 5 potions. Find comes before TextOf, which would otherwise start a wait of its own
    // inside this one.
    App->Await("the potion's return", [this] {
        if (App->Hand().CanReach("Potions/Retry"))
            Tap({"Potions/Retry"});
        return App->Hand().Find("Potion 1/Number") && TextOf("Potion 1/Number") == "5";
    });
    ExpectBalances(100, 500);
}

using AccountScreens = JourneyOnDevices;

TEST_P(AccountScreens, CanBeReachedAndRead)
{
    Launch(OnThisDevice());
    Inspect("account-main");
    // What to tap, what shows then, and the picture's name.
    const std::array<const char*, 3> visits[] = {
        {"Settings", "Music", "settings"},
        {"Language", "Option 1", "languages"},
        {GetParam().Language == "en" ? "Option 0" : "Option 1", "Done", nullptr},
        {"Done", "DailyReward", nullptr},
        {"DailyReward", "Claim", "reward"},
        {"DailyRewardPopup/Close", "Shortcuts/Shop", nullptr},
        {"Shortcuts/Shop", "Product 3", "shop"},
        {"Shop/BackButton", "Play", nullptr},
        {"Play", "PVP", nullptr},
        {"PVP", "Ranked", "ranked"},
        {"PVPMode/BackButton", "PVP", nullptr},
        {"SelectMode/BackButton", "Play", nullptr},
        {"Shortcuts/Creature", "CreatureSelection/Card 6", nullptr},
        {"CreatureSelection/Card 6", "Heal", "creature"},
        {"Heal", "Potion 3", "potions"},
        {"Abilities", "Ability 4", nullptr},
        {"Ability 4", "Reason", "locked"},
        {"ReshufflePopup/Close", "Ability 2", nullptr},
        {"Ability 2", "PremiumCoins", "reshuffle"},
        {"PremiumCoins", "Candidate 3", "candidates"},
    };
    // The rows form one route, and each tap needs the screen that the row before it left open, so
    // a row cannot be moved or removed alone. Rows without a picture are only steps on the way and
    // are not inspected.
    for (const auto& [control, shown, picture] : visits)
    {
        Tap({control});
        App->Await(shown, [&] { return App->Hand().Find(shown); });
        if (picture)
            Inspect(std::string("account-") + picture);
    }
}

INSTANTIATE_TEST_SUITE_P(Devices, AccountScreens, AccountScreens::All(), AccountScreens::NameOf);

} // namespace

} // namespace Brackenvow::Testing
