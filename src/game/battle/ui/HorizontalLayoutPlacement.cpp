/*
 * Places the children by their order alone, so it can be repeated after any change: a spacing of 2
 * gives 0, 2, 4.
 */
#include "game/battle/ui/HorizontalLayoutPlacement.h"

namespace Brackenvow
{

void HorizontalLayoutPlacement::UpdateChildPlacement() const
{
    float x = 0;
    for (GameObject* child : GetObject().Children())
    {
        child->GetTransform().SetLocalPosition({x, 0, 0});
        x += _spacing;
    }
}

} // namespace Brackenvow
