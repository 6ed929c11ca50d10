/*
 * Builds the page of a single creature: a header with its name, stats and level-up button, and a
 * board with two tabs, for abilities and for potions. The helpers fill one shared parts struct,
 * which is then moved into the page's view, so they all have to run before that. Clicks go to the
 * view, and the view's events turn the tabs, so the view can also switch them by itself. Tutorial
 * steps are attached to the places around the buttons along the way.
 */
#include "base/Container.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "engine/ui/views/Signals.h"
#include "engine/ui/views/View.h"
#include "game/foundation/data/IconTable.h"
#include "game/menus/creature-info/CreatureInfoView.h"
#include "game/menus/creatures/CreatureAbilitiesInfo.h"
#include "game/menus/creatures/CreaturesCardsContainer.h"
#include "game/menus/potions/PotionsContainer.h"
#include "game/scenes/menu/AbilityCard.h"
#include "game/scenes/menu/MenuLayout.h"
#include "game/scenes/menu/MenuWidgets.h"
#include "game/scenes/menu/TutorialHints.h"
#include "game/scenes/menu/pages/MenuPages.h"
#include "game/scenes/menu/popups/MenuPopups.h"
#include "game/scenes/theme/Widgets.h"

namespace Brackenvow
{

using namespace UI;

namespace
{

constexpr int AbilitySlots = 4;
namespace Tour = UiIds::CreatureHealTutorial;

/// A caption and its number on a small plate.
Text& AddStat(Node plate, std::string icon, Color tint, const std::string& key)
{
    plate.Height(40).Box(Theme::Well).Row({.Spacing = 8, .Padding = {14, 0}, .Fit = true});
    Theme::AddIcon(plate.Child("Icon").Size(24), std::move(icon), tint);
    // The caption is as wide as its text, so the plate, which fits its row, grows with longer
    // words.
    Theme::AddLabel(plate.Child("Caption").Height(36), key, Theme::Small.Sized(17).OneLine()).FitWidth = true;
    return plate.Child("Value").Height(36).Label("", Theme::Heading.Sized(21)).FitWidth().Get<Text>();
}

void AddHeader(Node header, CreatureInfoView::Parts& parts)
{
    parts.CreatureName = Theme::AddLabel(header.Child("Name").Size(440, 50).At(Anchor::TopLeft), "",
                                         Theme::Title.Sized(38).Aligned(Anchor::Left));
    const Node stats =
        header.Child("Stats").Size(440, 40).At(Anchor::BottomLeft).Row({.Spacing = 10, .Align = Anchor::Left});
    parts.CreatureLevel = AddStat(stats.Child("Level"), "ui_star", Theme::Amber, "ID_CREATURE_LEVEL");
    parts.CreatureMaxHp = AddStat(stats.Child("MaxHealth"), "ui_heart", Theme::Bad, "ID_CREATURE_MAX_HEALTH");

    // The level-up button and the top-level badge share this place. The badge starts inactive, and
    // both go into the parts so that the view can swap them.
    const Node place = header.Child("Growth").Size(250, 84).At(Anchor::Right);
    const Node levelUp = place.Child("LevelUp").Size(250, 84);
    parts.CreatureLevelUpButton = Theme::AddButton(levelUp, "ID_CREATURE_LEVEL_UP", Theme::ButtonKind::Main);
    const TextStyle letters = Theme::Heading.Inked(Theme::Soot);
    // The button made its own label, found here by name. It moves to the upper edge to leave the
    // lower part for the price.
    Node(*levelUp.Object().FindChild("Label")).Dock(Edge::Top, 36, {14, 8}).Get<Text>().SetStyle(letters.Sized(24));
    const Node price = levelUp.Child("Price").Dock(Edge::Bottom, 34, 7);
    parts.CreatureLevelUpPrice = Theme::AddAmount(price, "soft_currency", letters.Sized(20));
    parts.CreatureLevelUpCrystal = price.Object().FindChild("Icon");

    const Node top = place.Child("TopLevel").Fill({0, 10}).Box(Theme::Pill).Active(false);
    Theme::AddIcon(top.Child("Icon").Size(32).At(Anchor::Left, 20), "ui_crown", Theme::Gold);
    Theme::AddLabel(top.Child("Text").Fill({58, 4, 18, 4}), "ID_CREATURE_TOP_LEVEL", Theme::Heading.Inked(Theme::Gold));
    parts.CreatureLevelUpMax = top.Object();
    AddTutorialStep(place, Tour::LevelUp, "ID_TUTORIAL_LEVEL_UP", {.Side = Edge::Bottom, .Shift = -90});
}

void AddAbilities(Node sheet, const IconsData& icons, CreatureInfoView::Parts& parts)
{
    const SpritePtr coin = icons.GetIcon("hard_currency");
    const Node row = sheet.Child("Cards").Fill({0, 40, 0, 6}).Row({.Spacing = 12});
    std::vector<CreatureAbilityUIInfo> infos;
    for (int slot = 0; slot < AbilitySlots; ++slot)
    {
        const Node place = row.Child("Slot " + std::to_string(slot + 1));
        // The card is returned from inside its frame, so the node to press is its parent. The
        // slot's place around it takes over that node's size, because the row lays out the places
        // and the tutorial needs a node outside the button.
        CardUIHolder& card = AddAbilityCard(place.Child("Ability " + std::to_string(slot + 1)), 1.12f);
        const Node button(*card.GetObject().Parent());
        place.Frame().SetSizeDelta(button.Frame().SizeDelta());

        auto& item = button.Add<ReshuffleItemView>(slot);
        item.ShowcaseBuyButtons = {{coin}, {icons.GetIcon("soft_currency")}, {coin}};
        Theme::OnClick(Theme::MakeButton(button), [&item] { item.Click(); });
        // Both lists are filled in slot order, so an index means the same slot in either of them
        // and in the item's own number.
        infos.push_back({card, item, AddCardLock(button)});
        parts.ShopItems.push_back(item);
        if (slot == 1)
            AddTutorialStep(place, Tour::ChooseAbility, "ID_TUTORIAL_CHOOSE_ABILITY");
    }
    parts.AbilitiesInfo = sheet.Add<CreatureAbilitiesInfo>(std::move(infos));
    Theme::AddLabel(sheet.Child("Tip").Dock(Edge::Bottom, 28, {20, 10}), "ID_CREATURE_ABILITIES_TIP",
                    Theme::Small.Sized(17));
}

void AddPotions(Node sheet, CreatureInfoView::Parts& parts)
{
    const Node place = sheet.Child("Shelf").Size(474, 240).Move(0, 17);
    // Scaled by 1.28, the strip covers about 481 by 251. The tutorial's window adds its default
    // margin of 10 on each side of the shelf, which makes 494 by 260 and takes in the whole strip.
    parts.PotionsContainer = AddPotionStrip(place.Child("Potions").Size(376, 196).Scale(1.28f));
    Theme::AddLabel(sheet.Child("Tip").Dock(Edge::Bottom, 28, {20, 10}), "ID_CREATURE_POTIONS_TIP",
                    Theme::Small.Sized(17));
    AddTutorialStep(place, Tour::Heal, "ID_TUTORIAL_HEAL");
}

/// A button, and the sheet that it brings to the front.
struct Tab
{
    Tab(Node tabs, Node sheets, const std::string& name, const std::string& key, std::string icon)
        : Place(tabs.Child(name + "Place").Size(230, 56)),
          Opener(
              &Theme::AddButton(Place.Child(name).Size(230, 56), key, Theme::ButtonKind::Secondary, std::move(icon))),
          Mark(Node(Opener->GetObject()).Child("Mark").Fill(-3).Untouchable()),
          Sheet(sheets.Child(name + "Sheet").Fill())
    {
        Mark.Box({.Radius = 18, .Edge = Theme::Amber, .EdgeWidth = 4});
        Sheet.Add<ViewContainer>(ContainerOptions{.Motion = {.Seconds = 0.12f, .Offset = {0, 0}}, .StaysActive = true});
    }

    // Opening plays the container's short motion, but closing is instant, so two sheets are never
    // seen fading over each other.
    void SetOpen(bool isOpen) const
    {
        Mark.Active(isOpen);
        if (isOpen)
            Sheet.Get<ViewContainer>().Show();
        else
            Sheet.Get<ViewContainer>().InstantHide();
    }

    // Members are initialised in this order, and each needs the earlier ones: the opener is a
    // child of the place, and the mark is a child of the opener.
    Node Place;
    Button* Opener;
    Node Mark;
    Node Sheet;
};

} // namespace

void AddCreatureInfoPage(MenuLayout& menu)
{
    using namespace UiIds::Views;
    const Node page =
        menu.AddPage({CreatureInfo, CameraLocation::CreatureInfo, "ID_CREATURE_TITLE", To(CreatureSelection)});
    menu.Flow.OpenOnSignal(UiIds::Signals::CreatureSelected, CreatureInfo);
    AddCreatureSlot(menu.Scene, menu.Stage.InfoSlot, UiIds::Tags::CreatureInfoModel);

    // Reads the creature list from the menu, so the page that builds that list has to be added
    // before this one.
    CreatureInfoView::Parts parts{.CardsContainer = menu.CreatureList, .ReshufflePopupLink = ReshufflePopupLink};
    // The board is 540 high. The header ends at 120, the tabs run from 140 to 196, and the sheets,
    // 304 high and 20 from the bottom, start at 216. Changing one height means moving the others.
    const Node board = page.Child("Board").Size(780, 540).Move(226, -36).Box(Theme::Panel);
    const Node sheets = board.Child("Sheets").Dock(Edge::Bottom, 304, 20).Box(Theme::Well);
    const Node tabs = board.Child("Tabs").Dock(Edge::Top, 56, {24, 140}).Row({.Spacing = 16, .Align = Anchor::Left});
    const Tab abilities(tabs, sheets, "Abilities", "ID_CREATURE_ABILITIES", "ui_cards");
    const Tab potions(tabs, sheets, "Heal", "ID_CREATURE_HEAL", "ui_potion");
    AddHeader(board.Child("Header").Dock(Edge::Top, 100, {26, 20}), parts);
    AddAbilities(abilities.Sheet, menu.Resolve<IconsData>(), parts);
    AddPotions(potions.Sheet, parts);
    AddTutorialStep(potions.Place, Tour::OpenPotions, "ID_TUTORIAL_OPEN_POTIONS", {.Side = Edge::Bottom});
    AddTutorialStep(abilities.Place, Tour::OpenAbilities, "ID_TUTORIAL_OPEN_ABILITIES",
                    {.Side = Edge::Bottom, .Shift = 90});

    // Taken out now, because the parts are moved into the view on the next line.
    Button& levelUp = *parts.CreatureLevelUpButton;
    auto& view = page.Add<CreatureInfoView>(std::move(parts));
    Theme::OnClick(levelUp, [&view] { view.LevelUp(); });
    Theme::OnClick(*abilities.Opener, [&view] { view.OnAbilitiesView(); });
    Theme::OnClick(*potions.Opener, [&view] { view.OnPotionView(); });
    menu.GetScope().BindInstance<CreatureInfoView>(view);

    // The tabs are local to this function, so the handlers keep copies of them. The old sheet is
    // hidden before the new one is shown.
    const auto turnTo = [](Tab open, Tab closed) {
        return [=] {
            closed.SetOpen(false);
            open.SetOpen(true);
        };
    };
    view.AbilitiesViewOpened.Subscribe(turnTo(abilities, potions)).Detach();
    view.PotionViewOpened.Subscribe(turnTo(potions, abilities)).Detach();
    // The page opens on the abilities each time it is shown, whichever tab was left open.
    page.Get<View>().OnShow.Subscribe(turnTo(abilities, potions)).Detach();
    auto& signals = menu.Scene.GetWorld().GetSystem<Signals>();
    page.Get<View>().OnShow.Subscribe([&signals] { signals.Send(UiIds::Signals::CreatureInfoOpened); }).Detach();
}

} // namespace Brackenvow
