/*
 * Looks the rectangle up at each call, adding a missing one.
 */
#include "engine/ui/Element.h"

#include "engine/scene/GameObject.h"

namespace Brackenvow::UI
{

RectTransform& Element::GetRect() const
{
    return GetObject().GetOrAddComponent<RectTransform>();
}

} // namespace Brackenvow::UI
