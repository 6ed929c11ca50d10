/*
 * Stacks a dropdown's list and button and flips its arrow.
 */
#include "game/menus/controls/FixDropdownSortingLayerWithArrow.h"

#include "engine/scene/GameObject.h"

namespace Brackenvow
{

void FixDropdownSortingLayerWithArrow::Sort()
{
    auto* canvas = GetObject().GetComponent<UI::Canvas>();
    if (!canvas)
        return;
    if (DefaultLayer || ParentCanvas)
    {
        // A parent at 10 puts the list at 11 and the button at 12; a default is taken as it is.
        canvas->SortingOrder = DefaultLayer ? *DefaultLayer : ParentCanvas->SortingOrder + 1;
        if (ButtonOpen)
            ButtonOpen->SortingOrder = canvas->SortingOrder + 1;
    }
    // Sets the scale outright, so sorting again does not flip it back.
    if (_arrow)
        _arrow->GetTransform().SetLocalScale({1, -1, 1});
}

void FixDropdownSortingLayerWithArrow::OnDestroy()
{
    if (_arrow)
        _arrow->GetTransform().SetLocalScale(1);
}

} // namespace Brackenvow
