/*
 * Drives the party page of a running game: choosing creatures, healing them with potions, buying
 * potions and filling the card list. The fixture opens the page and reads its cards, potions and
 * three spots, which stand in the scene and are found by tag. Most steps click a component
 * directly and then compare the spots, the Start button or a potion's amount. Healing and buying
 * go through the backend, so their results are awaited, and one test cuts the connection in
 * between.
 */
#include "engine/ui/views/Tag.h"
#include "game/foundation/ui/UiIds.h"
#include "game/menus/creatures/CreatureOnMainMenu.h"
#include "game/menus/creatures/CreaturesCardsContainer.h"
#include "game/menus/navigation/MenuFlow.h"
#include "game/menus/party/PartySelectionView.h"
#include "game/menus/potions/PotionCardUI.h"
#include "support/game/TestGame.h"

#include <gmock/gmock.h>

namespace Brackenvow::Testing
{
namespace
{

using namespace testing;

/// The party page of an account that has one small potion.
class Party : public Test
{
protected:
    Party()
    {
        Game.AwaitMenu();
        Open();
    }

    // Static because Game is built from these options before the constructor's body runs. The
    // table is edited so that a new account owns exactly one potion_small.
    static TestGameOptions Options()
    {
        TestGameOptions options;
        options.Backend.EditTables = [](StandIn::Tables& tables) {
            tables.Economy.NewAccount.Items = {{"potion_small", 1}};
        };
        return options;
    }

    // Returns only after the first card and the first potion have been located, so that tests can
    // index into both right away.
    void Open()
    {
        Flow().Open(UiIds::Views::PartySelection);
        Hand.Locate("PartySelection/Card 1");
        Hand.Locate("Potion 1");
    }

    MenuFlow& Flow() { return *Game.GetWorld().FindComponent<MenuFlow>(); }
    PartySelectionView& View() { return Game.Get<PartySelectionView>(); }
    std::vector<CreatureCardUI*> Cards() { return View().GetObject().GetComponentsInChildren<CreatureCardUI>(); }
    // Places count from 0 here, while the objects' names count from 1: Potion(0) is "Potion 1". A
    // place without a potion throws.
    PotionCardUI& Potion(int place) { return *View().GetObject().GetComponentsInChildren<PotionCardUI>().at(place); }
    bool CanStart() { return Hand.Find("StartGame")->GetComponent<UI::Button>()->Interactable; }

    CreatureOnMainMenu& Slot(int place)
    {
        using namespace UiIds::Tags;
        const std::array tags{PartySelectionFirstModel, PartySelectionSecondModel, PartySelectionThirdModel};
        return *UI::FindTagged<CreatureOnMainMenu>(Game.GetWorld(), tags.at(place));
    }

    /// The number of the card whose creature stands on each spot, or "+".
    std::string Lineup()
    {
        std::string lineup;
        const auto cards = Cards();
        for (int place = 0; place < 3; ++place)
        {
            // The plus marks a free spot, and Data is read only where it is hidden. With cards 3
            // and 2 on the outer spots and the middle one free, the result is "3+2".
            if (Slot(place).GetObject().FindChild("Plus")->IsActiveSelf())
                lineup += "+";
            else
                lineup += std::to_string(std::ranges::find(cards, Slot(place).Data->CreatureId,
                                                           [](auto* card) { return card->Data.CreatureId; }) -
                                         cards.begin());
        }
        return lineup;
    }

    // Needs an account with at least one hurt creature, since the search result is used without a
    // check.
    CreatureCardUI& HurtCard()
    {
        const auto cards = Cards();
        return **std::ranges::find_if(
            cards, [](auto* card) { return card->Data.HealthCurrent < card->Data.CreatureRef->HealthMax; });
    }

    TestGame Game{Options()};
    Finger& Hand = Game.Hand();
};

TEST_F(Party, CardsTakeFreeSpotsThenAFallenCreaturesThenTheFirst)
{
    // Card 4 has fallen, while card 5 is just above zero. The two are treated differently below.
    Cards()[4]->Data.HealthCurrent = 0;
    Cards()[5]->Data.HealthCurrent = 0.5f;
    EXPECT_FALSE(CanStart());

    // Each tap continues from the lineup before it. Card 3 finds no free spot and replaces the
    // first creature, and tapping card 1 again removes it. Card 4 takes the gap, and card 5 then
    // replaces it because it has fallen. Card 5 itself isn't replaced, so card 0 takes the first
    // spot, but its 0.5 health still prevents a start until it is removed.
    const std::tuple<int, std::string, bool> taps[] = {
        {0, "0++", true},  {1, "01+", true},  {2, "012", true},  {3, "312", true}, {1, "3+2", true},
        {4, "342", false}, {5, "352", false}, {0, "052", false}, {5, "0+2", true},
    };
    for (const auto& [card, lineup, canStart] : taps)
    {
        Cards()[card]->Click();
        EXPECT_EQ(Lineup(), lineup);
        EXPECT_EQ(CanStart(), canStart) << lineup;
        // Ready means that all three spots are taken, which a start doesn't need: "0++" can start
        // but isn't ready.
        EXPECT_EQ(View().IsReady(), lineup.find('+') == lineup.npos) << lineup;
    }

    // The lineup is "0+2" here, so the match must get two creatures in spot order and no entry for
    // the gap.
    const std::string first = Cards()[0]->Data.CreatureId, third = Cards()[2]->Data.CreatureId;
    View().StartGame();
    const auto id = &AccountCreatureDtoWrapper::CreatureId;
    EXPECT_THAT(Game.Get<CurrentGameData>().PlayerCreatureInitializations,
                ElementsAre(Field(id, StrEq(first)), Field(id, StrEq(third))));
}

TEST_F(Party, IsEmptyAgainWhenThePageIsReopened)
{
    HurtCard().Click();
    Flow().Open(UiIds::Views::MainMenu);
    Game.AwaitMenu();
    Open();

    EXPECT_EQ(Lineup(), "+++");
    EXPECT_FALSE(CanStart());
    // Nobody is selected after the reopening, so the click must not use up the potion.
    Potion(0).Click();
    EXPECT_EQ(Potion(0).Amount, 1u);
}

TEST_F(Party, AHealGoesToItsCreatureWhoeverIsSelectedByThen)
{
    CreatureCardUI& hurt = HurtCard();
    // Any card other than the hurt one: the second if the hurt creature comes first, else the
    // first.
    CreatureCardUI& well = *Cards()[&hurt == Cards()[0] ? 1 : 0];
    const float before = hurt.Data.HealthCurrent;

    well.Click();
    Potion(0).Click();
    EXPECT_EQ(Potion(0).Amount, 1u) << "a creature at full health needs none";

    hurt.Click();
    Potion(0).Click();
    // Selects the healthy creature before the heal has been answered. The health must still go to
    // the one that was selected when the potion was used, on its card as well as on its spot.
    Slot(0).Click();
    Game.Await("the heal", [&] { return hurt.Data.HealthCurrent > before; });
    EXPECT_EQ(Slot(0).Data->CreatureId, well.Data.CreatureId);
    EXPECT_EQ(Slot(1).Data->HealthCurrent, hurt.Data.HealthCurrent);
    // The only potion is spent, so its place now offers to buy one.
    EXPECT_TRUE(Hand.CanReach("Potion 1/Buy"));
}

TEST_F(Party, APotionComesBackIfItsHealNeverArrived)
{
    HurtCard().Click();
    Game.Backend().Proxy().Cut();
    Potion(0).Click();
    // The amount drops at once, without waiting for the backend, so a failed heal has to give the
    // potion back.
    EXPECT_EQ(Potion(0).Amount, 0u);

    Game.Await("the strip to say that it failed", [&] { return Hand.Find("Potions/Retry"); });
    Game.Backend().Proxy().Restore();
    Hand.Tap("Potions/Retry");
    Game.Await("the potion", [&] { return Potion(0).Amount == 1; });
}

TEST_F(Party, AMissingPotionCanBeBoughtFromTheStrip)
{
    // Remembered before the purchase, because the bought potion is expected to move from the
    // second place to the first.
    const std::string wanted = Potion(1).Data.ProductId;
    Hand.Tap("Potion 2/Buy");
    Hand.Tap("Quantity/Plus");
    Hand.Tap("BuyPopup/Buy");
    Game.Await("the purchase", [&] { return !Hand.Find("BuyPopup") && Potion(0).Amount == 2; });
    EXPECT_EQ(Potion(0).Data.ProductId, wanted);
}

TEST_F(Party, CardsAreSortedByDefinitionAndSurviveOddRecords)
{
    // The fractions are deliberate: level 9.9 has to be shown as 10, but health 37.8 as 37.
    const auto record = [](std::string id, std::string definition, RarityType rarity) {
        CreatureDto creature{
            .Id = definition, .Type = CreatureType::Brimlet, .Rarity = rarity, .Level = 9.9f, .HealthMax = 120};
        return AccountCreatureDto{.CreatureId = id, .CreatureRef = creature, .HealthCurrent = 37.8f};
    };
    auto& list = *View().GetObject().GetComponentInChildren<CreaturesCardsContainer>();
    // The first request's reply is kept and answered after the second one's. Its empty list is out
    // of date by then and must not clear the cards.
    Reply<const std::vector<AccountCreatureDto>&> stale;
    list.PopulateContainer([&](auto reply) { stale = reply; });
    list.PopulateContainer([&](auto reply) {
        reply({record("z23456789", "b", RarityType::Rare),
               record("odd", "a", RarityType::Unknown),
               {},
               record("y", "b", RarityType::Common),
               record("zz", "a", RarityType::Legendary)});
    });
    stale({});
    Game.Engine().Step();

    std::vector<std::string> ids;
    for (const CreatureCardUI* card : Cards())
        ids.push_back(card->GetObject().FindRecursive("Name")->GetComponent<UI::Text>()->GetText());
    // Five records leave three cards: the one of unknown rarity and the empty one are dropped.
    // Definition "a" comes before "b", and the nine-character id is cut to eight.
    EXPECT_THAT(ids, ElementsAre("zz", "z2345678", "y"));
    EXPECT_EQ(Hand.Find("Card 1/Level/Number")->GetComponent<UI::Text>()->GetText(), "10");
    EXPECT_TRUE(Game.Shows("37/120"));

    // All three creatures are Brimlets, so this filter leaves no card; lifting it must bring them
    // back without another request.
    list.FilterCards(static_cast<int>(CreatureType::Tidefang));
    EXPECT_THAT(Cards(), IsEmpty());
    list.FilterCards(CreaturesCardsContainer::AllTypes);
    EXPECT_THAT(Cards(), SizeIs(3));
}

} // namespace
} // namespace Brackenvow::Testing
