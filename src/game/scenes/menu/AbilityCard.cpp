/*
 * Shows a battle card's face on a menu node and can lay a lock over it.
 */
#include "game/scenes/menu/AbilityCard.h"

#include "game/scenes/battle/CardFace.h"
#include "game/scenes/theme/Widgets.h"

namespace Brackenvow
{

CardUIHolder& AddAbilityCard(UI::Node node, float scale)
{
    // Node and face use the same factor, so the space taken matches what is drawn: at 0.5 the node
    // is half of CardWidth by half of CardHeight.
    return AddCardFace(node.Size(CardWidth * scale, CardHeight * scale).Child("Face").Scale(scale));
}

GameObject& AddCardLock(UI::Node card)
{
    // Callers show or hide veil and icon together through the returned object.
    const UI::Node lock = card.Child("Lock").Fill().Untouchable().Active(false);
    lock.Box({.Fill = Theme::Night.WithAlpha(0.66f), .Radius = 12});
    Theme::AddIcon(lock.Child("Icon").Span({0.3f, 0.58f}, {0.7f, 0.866f}), "ui_lock", Theme::Cream);
    return lock.Object();
}

} // namespace Brackenvow
