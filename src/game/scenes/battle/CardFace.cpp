/*
 * Builds the layers of a card from its shadow up to the cooldown dial and adds the CardUIHolder
 * last, with handles to the images, texts and containers it works on. Pictures and labels are
 * created empty, as the same face serves for whichever ability is put on it.
 */
#include "game/scenes/battle/CardFace.h"

#include "game/scenes/theme/Theme.h"

namespace Brackenvow
{

using namespace UI;

CardUIHolder& AddCardFace(Node node)
{
    node.Size(CardWidth, CardHeight);
    // Places are counted downwards from the top left corner, while y points up in the layout,
    // hence the minus. The parchment, 82 high at 120, ends at 202 and leaves the same margin of 8
    // below as at its sides.
    const auto place = [&](std::string name, float x, float y, float width, float height) {
        return node.Child(std::move(name)).Size(width, height).At(Anchor::TopLeft, x, -y);
    };
    const auto picture = [](Node layer) -> UI::Image& { return layer.Picture(nullptr).Get<UI::Image>(); };
    const auto label = [](Node layer, const TextStyle& style) -> Text& { return layer.Label("", style).Get<Text>(); };
    const TextStyle prose{.Size = 12, .Ink = Theme::Soot, .MinSize = 7, .LineHeight = 1.12f};

    node.Child("Shadow").Fill(1).Untouchable().Box(
        {.Fill = Theme::Night, .Radius = 11, .Shadow = Theme::Shade, .ShadowBlur = 8});
    CardUIHolder::Parts parts;
    parts.FrameImage = picture(place("Frame", 0, 0, CardWidth, CardHeight));
    parts.IconImage = picture(place("Art", 9, 9, 132, 100));
    parts.ContainerImage = picture(place("Parchment", 8, 120, 134, 82));
    // Follows art and parchment among the children and reaches 10 over the parchment's upper edge,
    // from 120 to 130.
    parts.FrameInsideImage = picture(place("Bezel", 0, 0, CardWidth, 130));
    parts.RarityImage = picture(place("Plaque", 35, 192, 80, 18));
    parts.NameText = label(place("Name", 13, 103, 124, 20), Theme::Heading.Sized(13));
    parts.DescriptionText = label(place("Description", 13, 129, 124, 62), prose);
    parts.RarityText = label(place("Rarity", 47, 194, 56, 14), Theme::Heading.Sized(9));
    parts.CooldownTimeText = label(place("Cooldown", 6, 6, 26, 26), Theme::Heading.Sized(14));

    const Node wait = place("Wait", 40, 22, 70, 70)
                          .Untouchable()
                          .Box({.Fill = Theme::Night.WithAlpha(0.85f), .Radius = Theme::Round});
    // Only an edge is given, so the panel is a ring, and the radial fill below lets part of it be
    // shown.
    auto& dial =
        wait.Child("Dial").Fill().Box({.Radius = Theme::Round, .Edge = Theme::Amber, .EdgeWidth = 6}).Get<UI::Panel>();
    dial.Fill = FillMethod::Radial;
    parts.CooldownImage = dial;
    parts.RuntimeCooldownTimeText = label(wait.Child("Turns").Fill(), Theme::Heading.Sized(36));
    // Dial and number lie under this node, so one switch shows or hides both. The plain cooldown
    // label in the corner is separate.
    parts.CooldownContainer = wait.Active(false).Object();
    return node.Add<CardUIHolder>(std::move(parts));
}

} // namespace Brackenvow
