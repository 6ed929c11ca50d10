#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/drawing/BoxStyle.h"
#include "engine/ui/drawing/DrawList.h"
#include "engine/ui/drawing/Placement.h"
#include "engine/ui/text/GlyphAtlas.h"
#include "engine/ui/text/TextLayout.h"

namespace Brackenvow::UI
{
struct Polygon;

/// Turns the boxes, pictures and texts of one graphic into polygons. Its arguments are in the graphic's own space.
class Painter
{
public:
    Painter(DrawList& list, GlyphAtlas& atlas, const Placement& placement, float pixelsPerUnit);

    /// Multiplies the colours of what follows, and greys them by at least `grayscale`.
    void Tint(Color tint, float grayscale);

    /// Shows only the share `amount` of `area` of what follows.
    void Fill(const Rect& area, FillMethod method, float amount) { _fill = {area, method, amount}; }

    void Box(const Rect& rect, const BoxStyle& style);

    /// Covers the corners of `rect` that lie outside a rounded rectangle.
    void Corners(const Rect& rect, float radius, Color color);

    /// Stretches the sprite over `rect`, all but its borders.
    void Picture(const Rect& rect, const Sprite& sprite, float radius = 0);

    void Text(Vector2 origin, const TextLayout& layout, const TextStyle& style);

private:
    struct Filling
    {
        Rect Area;
        FillMethod Method = FillMethod::Horizontal;
        float Amount = 1;
    };

    /// What gives each corner of a polygon its values.
    struct Paint
    {
        Brush Kind = Brush::Flat;
        const Texture* Picture = nullptr;
        Rect Shape;
        Vector4 Top{0};
        Vector4 Bottom{0};
        Vector4 Edge{0};
        Vector4 Finish{0};
        Rect Texels;
    };

    Vector4 Blend(Color color) const;
    void RoundedRect(Paint paint, float reach, float rim, bool hollow);
    void Letters(Vector2 origin, const TextLayout& layout, Color ink, float thickening, bool tagged);
    void Quad(const Rect& quad, const Paint& paint);
    void Emit(Polygon polygon, const Rect& quad, const Paint& paint);

    DrawList& _list;
    GlyphAtlas& _atlas;
    Placement _placement;
    float _canvasScale;
    /// Pixels to one of the graphic's own units.
    float _scale;
    Color _tint{1, 1, 1, 1};
    Filling _fill;
};
} // namespace Brackenvow::UI
