/*
 * Lays out two parchments, each with a tagged text that starts inactive, and makes each parchment
 * follow its text. The tutorial needs to switch only the text, as HintCard turns that flag into
 * the card's opacity.
 */
#include "game/scenes/battle/CombatHints.h"

#include "engine/ui/Group.h"
#include "game/foundation/ui/UiIds.h"
#include "game/menus/overlays/HiddenWhileLoading.h"
#include "game/scenes/theme/Widgets.h"

namespace Brackenvow
{

namespace
{

using namespace UI;

/// Shows a hint's parchment while the tutorial has its text switched on.
class HintCard final : public Component
{
public:
    explicit HintCard(GameObject& text) : _text(text) {}

private:
    // Fades nothing: the opacity is either 1 or 0. The card stays active while hidden, so this
    // keeps running, and it needs the Group on the same object.
    void OnLateUpdate(float) override { GetObject().GetComponent<Group>()->Opacity = _text->IsActiveSelf() ? 1 : 0; }

    Handle<GameObject> _text;
};

} // namespace

void BuildCombatHints(Scene& scene)
{
    const Node hints = Node::Screen(scene, "CombatHints", Order::Tutorial + 1).Untouchable().With<HiddenWhileLoading>();
    for (const auto& [tag, key] : {std::pair(UiIds::CombatTutorial::FirstStepText, "ID_TUTORIAL_COMBAT_FIRST_STEP"),
                                   std::pair(UiIds::CombatTutorial::SecondStepText, "ID_TUTORIAL_COMBAT_SECOND_STEP")})
    {
        // Both cards take the same place, so two texts active at once would overlap.
        const Node card = hints.Child("Hint").Size(400, 110).At(Anchor::TopLeft, Theme::Margin, -Theme::Margin);
        const Node text = card.Box(Theme::Parchment).Child(tag.Name).Fill({20, 10}).Tagged(tag).Active(false);
        Theme::AddLabel(text, key, Theme::Body.Inked(Theme::Soot));
        // Hides the parchment until HintCard's first update, which would otherwise come after the
        // card could already be seen.
        card.Add<Group>().Opacity = 0;
        card.Add<HintCard>(text.Object());
    }
}

} // namespace Brackenvow
