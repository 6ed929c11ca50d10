/*
 * Puts tutorial hints on existing menu nodes and builds the fade that they belong to. A step and
 * the fade don't refer to each other here: both carry tags, by which they can be found. The hint
 * card and the fade start inactive.
 */
#include "game/scenes/menu/TutorialHints.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/views/TutorialFade.h"
#include "engine/ui/views/TutorialHighlight.h"
#include "game/scenes/theme/Widgets.h"

namespace Brackenvow
{

using namespace UI;

void AddTutorialStep(Node place, const UiIds::TutorialStep& tags, const std::string& key, const HintPlace& hint)
{
    // The window must neither take a slot in the place's layout nor swallow the press that the
    // hint asks for.
    const Node window = place.Child("Tutorial").IgnoreLayout().Fill().Untouchable().Tagged(tags.Highlight);
    window.Add<TutorialHighlight>().Margin = hint.Margin;

    constexpr float Height = 76;
    const bool isAbove = hint.Side == Edge::Top;
    const float outwards = isAbove ? 1 : -1;
    const Node card = window.Child("Hint").Size(hint.Width, Height).Tagged(tags.Text).Active(false);
    // The distance is the card's height, the margin and a gap of 20. With the default margin that
    // is 76 + 10 + 20 = 106, upwards for a hint above and -106 for one below.
    card.At(isAbove ? Anchor::Top : Anchor::Bottom, hint.Shift, outwards * (Height + hint.Margin + 20));
    card.With<Canvas>(Order::Tutorial + 1);

    card.Child("Pointer")
        .Size(24)
        .Move(-hint.Shift, -outwards * Height / 2)
        .Rotate(45)
        .Box({.Fill = Theme::Amber, .Radius = 4});
    BoxStyle face = Theme::Parchment;
    face.Edge = Theme::Amber;
    face.EdgeWidth = 3;
    Theme::AddLabel(card.Child("Face").Fill().Box(face).Child("Text").Fill({20, 8}), key,
                    Theme::Body.Sized(21).Inked(Theme::Soot));
}

void BuildTutorialViews(Scene& persistent)
{
    const auto build = [](GameObject& root) {
        const Node views = Node(root).AsScreen(Order::Tutorial).Tagged(UiIds::SharedTutorial::TutorialViews);
        const Node fade = views.Child("Fade").Fill().Tagged(UiIds::SharedTutorial::FadeImage).Active(false);
        // Light enough for the creatures to be watched through it.
        fade.Add<TutorialFade>().Shade = Theme::Shade;
    };
    persistent.Instantiate({"TutorialViews", build});
}

} // namespace Brackenvow
