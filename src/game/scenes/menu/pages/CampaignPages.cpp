/*
 * Builds the two campaign pages: a scrolling shelf of chapters with the daily mission beside it,
 * and a map whose stops are the missions of a chapter. The chapter page comes first because the
 * mission page reads its view, both for the chosen chapter and for the loading status. Choosing a
 * chapter opens the missions, and choosing a mission opens the party selection. Chapter tiles are
 * made from a recipe, while the map's stops are all built in advance and start inactive.
 */
#include "game/menus/chapters/DailyMissionCardUI.h"
#include "game/menus/chapters/MissionSelectionView.h"
#include "game/scenes/menu/MenuLayout.h"
#include "game/scenes/menu/MenuWidgets.h"
#include "game/scenes/menu/pages/MenuPages.h"

namespace Brackenvow
{

using namespace UI;

namespace
{

const Vector2 TileSize{284, 392};

const TextStyle TileTitle = Theme::Title.Sized(27).Inked(Theme::Soot);
const TextStyle TileText = Theme::Body.Sized(19).Inked(Theme::Umber);

Node TitlePlace(const PictureCard& card)
{
    return card.Body.Child("Title").Dock(Edge::Top, 38);
}

// Starts 38 from the top, which is the height of the title, so the two never overlap.
Node TextPlace(const PictureCard& card)
{
    return card.Body.Child("Text").Dock(Edge::Top, 50, {0, 38});
}

void BuildChapterTile(GameObject& root)
{
    const Node tile = Node(root).Size(TileSize.x, TileSize.y);
    const PictureCard card(tile, "");
    const Node stars = card.Body.Child("Stars").Dock(Edge::Bottom, 52, {0, 6});

    const Node locked = tile.Child("Locked").Fill();
    // The veil covers just the picture, so it copies the height of the card's frame. The card must
    // be built before this line.
    const Node veil = locked.Child("Veil").Dock(Edge::Top, card.Frame.Frame().SizeDelta().y, 12);
    veil.Box({.Fill = Theme::Night.WithAlpha(0.68f), .Radius = 11});
    Theme::AddIcon(veil.Child("Lock").Size(72), "ui_lock", Theme::Cream);
    Theme::AddLabel(locked.Child("Hint").Dock(Edge::Bottom, 52, {24, 22}), "ID_CHAPTER_LOCKED",
                    Theme::Small.Inked(Theme::Umber));

    auto& chapter = tile.Add<ChapterUI>(ChapterUI::Parts{Theme::AddLabel(TitlePlace(card), "", TileTitle),
                                                         Theme::AddLabel(TextPlace(card), "", TileText), card.Picture,
                                                         locked.Object(), stars.Object(), AddStars(stars)});
    // The whole tile is the button, so a locked tile takes clicks too, and it is up to the
    // component what a click does.
    Theme::OnClick(Theme::MakeButton(tile), [&chapter] { chapter.OnClick(); });
}

void AddDailyMissionCard(MenuLayout& menu, Node node)
{
    const PictureCard card(node, "place_bone_hollow");
    // The panel comes with the picture card, so its style can only be replaced once the card has
    // been built on this node.
    node.Get<Panel>().Style = Theme::Panel;
    const Node emblem = card.Frame.Child("Emblem").Size(52).At(Anchor::TopLeft, 8, -8).Box(Theme::Pill);
    Theme::AddIcon(emblem.Child("Icon").Fill(12), "ui_calendar", Theme::Gold);
    Theme::AddLabel(TitlePlace(card), "ID_DAILY_MISSION_TITLE", TileTitle.Inked(Theme::Gold));
    Theme::AddLabel(TextPlace(card), "ID_DAILY_MISSION_TEXT", Theme::Small.Sized(17));

    Button& play =
        Theme::AddButton(card.Body.Child("PlayDaily").Dock(Edge::Bottom, 58, {8, 6}), "", Theme::ButtonKind::Main);
    auto& daily = node.Add<DailyMissionCardUI>(DailyMissionCardUI::Parts{Theme::LabelOf(play), card.Picture, play});
    Theme::OnClick(play, [&daily] { daily.Play(); });
    // One press has two handlers: the component's Play, attached first, and this one, which opens
    // the party page.
    menu.OpenOnClick(play, UiIds::Views::PartySelection);
}

ChapterSelectionView& AddChapterPage(MenuLayout& menu)
{
    using namespace UiIds::Views;
    const Node page =
        menu.AddPage({ChapterSelection, CameraLocation::ModeSelection, "ID_MODE_PVE_TITLE", To(SelectMode)});
    menu.Flow.OpenOnSignal(UiIds::Signals::GoToChapterSelection, ChapterSelection);

    const Node shelf = page.Child("Shelf").Size(1248, TileSize.y + 48).Move(0, -30);
    // The shelf is 1248 wide and the right inset is 284 + 32 = 316, so the list ends at 932. The
    // daily card, 284 wide and 16 from the right edge, starts at 948, which leaves a gap of 16.
    const Node list = shelf.Child("Chapters").Fill({0, 0, TileSize.x + 32, 0});
    const Node window = list.Child("Window").Fill();
    window.Scroll(Orientation::Horizontal).Row({.Spacing = 18, .Padding = {16, 0}, .Fit = true});
    AddDailyMissionCard(menu, shelf.Child("DailyMission").Size(TileSize.x, TileSize.y).At(Anchor::Right, -16));

    Button& left = Theme::AddIconButton(list.Child("Left").Size(56).At(Anchor::Bottom, -40, -52), "ui_back");
    Button& right = Theme::AddIconButton(list.Child("Right").Size(56).At(Anchor::Bottom, 40, -52), "ui_forward");
    const LoadStatus status(list);

    // The arrows' objects go to the view as well as their clicks, so it can switch them as the
    // list scrolls.
    auto& view = page.Add<ChapterSelectionView>(ChapterSelectionView::Parts{
        window.Get<ScrollView>(), {"Chapter", BuildChapterTile}, {left.GetObject(), right.GetObject()}, status.Parts});
    Theme::OnClick(left, [&view] { view.ScrollLeft(); });
    Theme::OnClick(right, [&view] { view.ScrollRight(); });
    Theme::OnClick(*status.Retry, [&view] { view.UpdateChapters(); });
    // Captures the flow by reference and not the menu, so the flow has to live for as long as the
    // view can raise this event.
    view.OnChapterChosen.Subscribe([&flow = menu.Flow] { flow.Open(MissionSelection); }).Detach();
    return view;
}

/// Where the trail runs on the map, as a share of its size, `stop` missions from its start.
Vector2 TrailAt(float stop, std::size_t stops)
{
    // With 5 stops, stop 0 lies at 0.115 of the width, stop 2 at 0.5 and stop 4 at 0.885. A single
    // stop goes to the middle, which also avoids dividing by zero. The cosine swings the height
    // between 0.36 at even stops and 0.64 at odd ones, and a fractional stop lies on the curve
    // between them.
    const float along = stops > 1 ? stop / static_cast<float>(stops - 1) : 0.5f;
    return {std::lerp(0.115f, 0.885f, along), 0.5f - 0.14f * std::cos(stop * glm::pi<float>())};
}

/// Faint sketches in the bends of the trail.
void AddLandmarks(Node map, std::size_t stops)
{
    constexpr std::array Sketches{"ui_pine", "ui_mushroom", "ui_peaks", "ui_fern", "ui_compass"};
    for (std::size_t stop = 0; stop < stops; ++stop)
    {
        // Takes the side that the trail leaves empty: an even stop lies at 0.36, so its sketch
        // goes to 0.8, and an odd one at 0.64 has its sketch at 0.19. After five stops the
        // sketches repeat.
        const Vector2 place{TrailAt(static_cast<float>(stop), stops).x, stop % 2 == 0 ? 0.8f : 0.19f};
        Theme::AddIcon(map.Child("Landmark").Span(place, place).Size(104), Sketches[stop % Sketches.size()],
                       Theme::Umber.WithAlpha(0.22f));
    }
    map.Child("Border").Fill(8).Box({.Radius = 12, .Edge = Theme::Umber.WithAlpha(0.35f), .EdgeWidth = 1.5f});
}

void AddTrail(Node map, std::size_t stops)
{
    constexpr std::size_t DotsPerLeg = 9;
    // There is one leg fewer than there are stops, so 5 stops give 4 × 9 = 36 dots. The leg is
    // added on the left because subtracting it on the right would wrap around for zero stops. Zero
    // or one stop gives no dots.
    for (std::size_t dot = 0; dot + DotsPerLeg < stops * DotsPerLeg; ++dot)
    {
        // Straight legs keep clear of the names under the stops.
        const float leg = static_cast<float>(dot / DotsPerLeg);
        // Dot 13 is on leg 1, four ninths of the way from stop 1 to stop 2. The first dot of a leg
        // lies right on its stop, under the face that is added later.
        const Vector2 place =
            glm::mix(TrailAt(leg, stops), TrailAt(leg + 1, stops), static_cast<float>(dot % DotsPerLeg) / DotsPerLeg);
        map.Child("Dot")
            .Span(place, place)
            .Size(10)
            .Box({.Fill = Theme::Umber.WithAlpha(0.55f), .Radius = Theme::Round});
    }
}

MissionUI& AddMissionStop(Node stop, const IconsData& icons, bool isOnCrest)
{
    MissionUI::Parts parts;
    // Every state gets its own face in the same spot, and Looks ties the state to its icon and
    // face. The faces are made before the icon so that the icon comes after them among the
    // children.
    const auto addLook = [&](MissionState state, const std::string& icon, const BoxStyle& face) {
        parts.Looks[state] = {icons.GetIcon(icon), {stop.Child("Face").Fill().Box(face).Object()}};
    };
    addLook(MissionState::Locked, "ui_lock",
            {Color::Hex(0xb5a581), Color::Hex(0x8c7b58), Theme::Round, Theme::Umber, 3});
    addLook(
        MissionState::Current, "ui_swords",
        {Color::Hex(0xffc53d), Color::Hex(0xe07f12), Theme::Round, Theme::Cream, 4, Color::Hex(0xff9a1a), 20, {0, 0}});
    addLook(MissionState::Completed, "ui_check",
            {Color::Hex(0x62a85a), Color::Hex(0x2a6238), Theme::Round, Theme::Gold, 4, Theme::Shade, 6, {0, -3}});
    parts.MissionIcon = Theme::AddIcon(stop.Child("Icon").Fill(24), "", Theme::Cream);

    // Names stand on the side that the trail leaves free.
    const Node caption =
        stop.Child("Caption").Size(164, 92).At(isOnCrest ? Anchor::Top : Anchor::Bottom, 0, isOnCrest ? 96 : -96);
    // The edge that faces the stop. The stars take the first 34 from it and the name starts at 38,
    // so the order is mirrored on a crest and the stars stay nearest to the stop.
    const Edge near = isOnCrest ? Edge::Bottom : Edge::Top;
    parts.Stars = AddStars(caption.Child("Stars").Dock(near, 34));
    TextStyle letters = Theme::Heading.Sized(18).Inked(Theme::Soot).Aligned(isOnCrest ? Anchor::Bottom : Anchor::Top);
    letters.Wrap = true;
    parts.MissionName = Theme::AddLabel(caption.Child("Name").Dock(near, 52, {0, 38}), "", letters);

    Button& button = Theme::MakeButton(stop);
    // A locked stop has a face and an icon of its own, so the button's greying isn't needed to
    // show it.
    button.GreysWhenBlocked = false;
    parts.Button = button;
    auto& mission = stop.Add<MissionUI>(std::move(parts));
    Theme::OnClick(button, [&mission] { mission.OnClick(); });
    return mission;
}

void AddMissionPage(MenuLayout& menu, ChapterSelectionView& chapters)
{
    using namespace UiIds::Views;
    const Node page =
        menu.AddPage({MissionSelection, CameraLocation::ModeSelection, "ID_MISSIONS_TITLE", To(ChapterSelection)});
    menu.Flow.OpenOnSignal(UiIds::Signals::GoToLevelSelection, MissionSelection);

    const Node board = page.Child("Board").Size(1232, 520).Move(0, -36).Box(Theme::Panel);
    const Node side = board.Child("Chapter").Size(300, 400).At(Anchor::Left, 10);
    const PictureCard card(side, "");
    // Clears the panel that came with the picture card, so that the chapter's side blends into the
    // board.
    side.Get<Panel>().Style = {};
    MissionSelectionView::Parts parts{.ChapterIcon = card.Picture, .Chapters = chapters};
    parts.ChapterName =
        Theme::AddLabel(card.Body.Child("Title").Dock(Edge::Top, 48, {0, 10}), "", Theme::Title.Sized(34));
    parts.Subtitle =
        Theme::AddLabel(card.Body.Child("Text").Fill({0, 0, 0, 62}), "", Theme::Body.Sized(22).Aligned(Anchor::Top));

    // The map needs enough stops for the longest chapter: chapters of 3, 5 and 4 missions give 5.
    // The count is taken once, while the page is built, so the chapters must be in their container
    // by then. With none there, the map has no stops.
    std::size_t stops = 0;
    for (const auto& chapter : menu.Resolve<ChaptersContainer>().Chapters)
        stops = std::max(stops, chapter->Missions.size());
    const Node map = board.Child("Map").Fill({316, 18, 18, 18}).Box(Theme::Parchment);
    AddLandmarks(map, stops);
    AddTrail(map, stops);
    for (std::size_t index = 0; index < stops; ++index)
    {
        const Vector2 place = TrailAt(static_cast<float>(index), stops);
        const Node stop = map.Child("Mission " + std::to_string(index + 1)).Span(place, place).Size(100).Active(false);
        // Odd indices are the crests of the trail, matching the heights that TrailAt gives them.
        // Elements are added in mission order.
        parts.MissionElements.push_back(AddMissionStop(stop, menu.Resolve<IconsData>(), index % 2 == 1));
    }

    const LoadStatus status(map);
    // The chapters view does the loading for both pages, so this page lends it a second status
    // display, and a retry here calls the same update.
    chapters.AddStatusDisplay(status.Parts);
    Theme::OnClick(*status.Retry, [&chapters] { chapters.UpdateChapters(); });

    auto& view = page.Add<MissionSelectionView>(std::move(parts));
    view.OnMissionChosen.Subscribe([&flow = menu.Flow] { flow.Open(PartySelection); }).Detach();
}

} // namespace

void AddCampaignPages(MenuLayout& menu)
{
    // The argument is evaluated before the call, so the chapter page is finished before the
    // mission page uses its view.
    AddMissionPage(menu, AddChapterPage(menu));
}

} // namespace Brackenvow
