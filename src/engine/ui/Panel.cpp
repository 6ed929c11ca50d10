#include "engine/ui/Panel.h"

#include "engine/ui/drawing/Painter.h"

#include <algorithm>

namespace Brackenvow::UI
{

void Panel::PaintContent(const Rect& rect, Painter& painter)
{
    Rect shape = rect;
    if (Fill != FillMethod::Radial && FillAmount < 1)
    {
        // A bar keeps its round end, until it is too short for one.
        const int axis = Fill == FillMethod::Horizontal ? 0 : 1;
        const float shortest = std::min({2 * Style.Radius, rect.Width(), rect.Height()});
        shape.Max[axis] = rect.Min[axis] + std::max(rect.Size()[axis] * FillAmount, shortest);
    }
    painter.Box(shape, Style);
}

} // namespace Brackenvow::UI
