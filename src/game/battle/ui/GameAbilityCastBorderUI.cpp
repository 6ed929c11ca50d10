/*
 * Tests the pointer against the rectangle of the component's own object; without a RectTransform
 * the answer is no.
 */
#include "game/battle/ui/GameAbilityCastBorderUI.h"

#include "engine/scene/World.h"
#include "engine/ui/Manager.h"
#include "engine/ui/RectTransform.h"

namespace Brackenvow
{

bool GameAbilityCastBorderUI::IsMouseInside() const
{
    const auto* rect = GetObject().GetComponent<UI::RectTransform>();
    return rect && rect->Contains(GetWorld().GetSystem<UI::Manager>().PointerPosition());
}

} // namespace Brackenvow
