/*
 * Paints the sprite over the rectangle, or centred within it at the sprite's own proportions.
 */
#include "engine/ui/Image.h"

#include "engine/ui/drawing/Painter.h"

namespace Brackenvow::UI
{

void Image::PaintContent(const Rect& rect, Painter& painter)
{
    if (!Sprite || Sprite->Region.Width <= 0 || Sprite->Region.Height <= 0)
        return;

    Rect shape = rect;
    const SliceBorders& borders = Sprite->Borders;
    if (PreserveAspect && borders.Left + borders.Bottom + borders.Right + borders.Top == 0)
    {
        const Vector2 pixels(Sprite->Region.Width, Sprite->Region.Height);
        // The smaller ratio fits both ways: 200 by 100 pixels in a 100 by 100 rectangle scale by
        // 0.5, so half is 50 by 25.
        const Vector2 half = pixels * std::min(rect.Width() / pixels.x, rect.Height() / pixels.y) / 2.0f;
        shape = {rect.Center() - half, rect.Center() + half};
    }
    // Set again because the base gave the fill for the whole rectangle.
    painter.Fill(shape, Fill, FillAmount);
    painter.Picture(shape, *Sprite, Radius);
}

} // namespace Brackenvow::UI
