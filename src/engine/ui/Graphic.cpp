/*
 * Sets tint and fill, then lets the derived class paint its content with them.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/drawing/Painter.h"

namespace Brackenvow::UI
{

void Graphic::Paint(const Rect& rect, Painter& painter)
{
    if (Tint.A <= 0)
        return;
    painter.Tint(Tint, Grayscale);
    painter.Fill(rect, Fill, FillAmount);
    PaintContent(rect, painter);
}

} // namespace Brackenvow::UI
