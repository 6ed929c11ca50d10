/*
 * Copies a sorting order onto its object's canvas.
 */
#include "game/menus/controls/FixDropdownSortingLayer.h"

#include "engine/scene/GameObject.h"

namespace Brackenvow
{

void FixDropdownSortingLayer::Sort()
{
    auto* canvas = GetObject().GetComponent<UI::Canvas>();
    // Tests whether a default is present, so a default of 0 still wins.
    if (canvas && (DefaultLayer || PopupCanvas))
        canvas->SortingOrder = DefaultLayer ? *DefaultLayer : PopupCanvas->SortingOrder;
}

} // namespace Brackenvow
