/*
 * Breaks shapes, sprites and letters into axis-aligned quads in the graphic's own space and hands
 * them to the draw list as canvas-space polygons. The drawing methods describe colours and finish
 * in a `Paint`, then pass through `Quad`, which cuts away what the fill hides, and `Emit`, which
 * cuts to the mask and computes the vertices. Tint and fill are state that affects only later
 * calls, so they must be set before drawing. Later polygons lie over earlier ones, so shadows and
 * outlines go first.
 */
#include "engine/ui/drawing/Painter.h"

#include "engine/ui/drawing/Polygon.h"

#include <glm/packing.hpp>

#include <algorithm>
#include <numbers>

namespace Brackenvow::UI
{
namespace
{
/// The sharpness of an edge that is only smoothed against jaggedness.
constexpr float Crisp = 0.7f;

/// From this many pixels on, the middle of a box is worth the extra triangles that the cheapest brush costs.
constexpr float LargeArea = 6000;

float FitRadius(float radius, const Rect& rect)
{
    // A radius of 10000 in a box of 200 by 40 becomes 20, and a negative one becomes 0.
    return std::max(0.0f, std::min({radius, rect.Width() / 2, rect.Height() / 2}));
}

/// The four lines of one axis between which a sliced sprite's three stretches lie.
std::array<float, 4> Slices(float min, float max, float first, float last)
{
    // From 0 to 100 with borders of 10 and 20 the lines are 0, 10, 80 and 100.
    return {min, min + first, max - last, max};
}
} // namespace

Painter::Painter(DrawList& list, GlyphAtlas& atlas, const Placement& placement, float pixelsPerUnit)
    : _list(list), _atlas(atlas), _placement(placement), _canvasScale(pixelsPerUnit),
      _scale(pixelsPerUnit * placement.ToCanvas.Scale())
{}

void Painter::Tint(Color tint, float grayscale)
{
    _tint = tint;
    // The stronger greyness wins, so a tint cannot bring back colour that the placement took away.
    _placement.Grayscale = std::max(_placement.Grayscale, grayscale);
}

Vector4 Painter::Blend(Color color) const
{
    const Color tinted = color * _tint;
    const Vector3 rgb(tinted.R, tinted.G, tinted.B);
    const Vector3 grey(glm::dot(rgb, Vector3(0.299f, 0.587f, 0.114f)));
    const Vector3 shade = glm::mix(rgb, grey, _placement.Grayscale) * _placement.Brightness;
    // The colour comes out multiplied by its alpha: white at half opacity is 0.5 in all four
    // components.
    return Vector4(shade, 1) * (tinted.A * _placement.Opacity);
}

void Painter::Box(const Rect& rect, const BoxStyle& style)
{
    if (rect.IsEmpty())
        return;
    const float radius = FitRadius(style.Radius, rect);
    const Vector4 top = Blend(style.Fill);
    const Vector4 bottom = Blend(style.FillBottom.value_or(style.Fill));
    const Vector4 edge = style.EdgeWidth > 0 ? Blend(style.Edge) : Vector4(0);
    const float pixel = 1 / _scale;

    if (const Vector4 shadow = Blend(style.Shadow); shadow.a > 0)
    {
        // The floor keeps the shadow's sharpness, `pixel / (2 * blur)`, from rising above `Crisp`
        // when the blur is tiny or zero.
        const float blur = std::max(style.ShadowBlur, pixel / (2 * Crisp));
        const Rect shape = rect.Moved(style.ShadowOffset);
        const float softRadius = FitRadius(std::max(radius, blur), shape);
        // The shadow's middle is left out under an opaque box. Adding the length of the offset
        // keeps that hole beneath the box although the shadow is shifted.
        const float rim = std::max(blur, radius + glm::length(style.ShadowOffset));
        RoundedRect({Brush::Box, nullptr, shape, shadow, shadow, {}, {softRadius * _scale, 0, pixel / (2 * blur), 0}},
                    blur, std::max(rim, softRadius), /*hollow=*/top.a >= 1 && bottom.a >= 1);
    }

    const bool hollow = top.a <= 0 && bottom.a <= 0;
    if (hollow && edge.a <= 0)
        return;
    // Square corners without an edge need no shape, so the cheapest brush does, and the vertex
    // colours still carry a gradient.
    if (radius <= 0 && edge.a <= 0)
        return Quad(rect, {Brush::Flat, nullptr, rect, top, bottom});
    RoundedRect({Brush::Box, nullptr, rect, top, bottom, edge, {radius * _scale, style.EdgeWidth * _scale, Crisp, 0}},
                pixel, std::max(radius, style.EdgeWidth) + pixel, hollow);
}

/// Draws from `reach` outside the shape inwards. Deeper than `rim` nothing is curved, and nothing shows if `hollow`.
void Painter::RoundedRect(Paint paint, float reach, float rim, bool hollow)
{
    const Rect outer = paint.Shape.Grown(reach);
    const Rect inner = paint.Shape.Grown(-rim);
    // The area is compared in pixels: at a scale of 2, a middle of 50 by 30 units counts as 6000
    // and is just large enough to split.
    if (inner.IsEmpty() || inner.Width() * inner.Height() * _scale * _scale < LargeArea)
        return Quad(outer, paint);

    // The strips at the bottom and top take the full width and the sides fit between them. Nothing
    // overlaps, as a translucent colour would show twice there. `paint.Shape` stays whole, so
    // gradient and outline run on across the seams.
    Quad({outer.Min, {outer.Max.x, inner.Min.y}}, paint);
    Quad({{outer.Min.x, inner.Max.y}, outer.Max}, paint);
    Quad({{outer.Min.x, inner.Min.y}, {inner.Min.x, inner.Max.y}}, paint);
    Quad({{inner.Max.x, inner.Min.y}, {outer.Max.x, inner.Max.y}}, paint);
    paint.Kind = Brush::Flat;
    if (!hollow)
        Quad(inner, paint);
}

void Painter::Corners(const Rect& rect, float radius, Color color)
{
    // They are the part within `rect` of the edge of a larger box.
    radius = FitRadius(radius, rect);
    // The band must reach past the square corner. With a radius of 10 at scale 1 it is 12 wide and
    // its outer radius is 22, while the corner lies about 14.1 from the centre of the arc.
    const float width = radius + 2 / _scale;
    const Vector4 finish((radius + width) * _scale, width * _scale, Crisp, 0);
    for (const Vector2 corner : {Anchor::BottomLeft, Anchor::BottomRight, Anchor::TopLeft, Anchor::TopRight})
    {
        const Vector2 min = rect.At(corner) - corner * radius;
        Quad({min, min + radius}, {Brush::Box, nullptr, rect.Grown(width), {}, {}, Blend(color), finish});
    }
}

void Painter::Picture(const Rect& rect, const Sprite& sprite, float radius)
{
    if (rect.IsEmpty() || !sprite.Source)
        return;

    // The shader greys the picture, tint and all.
    const float alpha = _tint.A * _placement.Opacity;
    const Vector4 color = Vector4(Vector3(_tint.R, _tint.G, _tint.B) * _placement.Brightness, 1) * alpha;
    // Without rounding, the shape is a pixel larger than the quad on each side, so its outline
    // falls outside what is drawn.
    const Rect shape = radius > 0 ? rect : rect.Grown(1 / _scale);
    const Vector4 finish(FitRadius(radius, rect) * _scale, 0, 0, _placement.Grayscale);
    Paint paint{Brush::Picture, sprite.Source.get(), shape, color, color, {}, finish};

    const auto& [left, bottom, right, top] = sprite.Borders;
    // How often the borders fit into the rectangle on each axis. The small minimum avoids a
    // division by zero for a sprite without borders.
    const Vector2 room = rect.Size() / glm::max(Vector2(left + right, bottom + top), 1e-3f);
    // One factor serves both axes, so borders shrink in proportion instead of crossing. Borders of
    // 20 and 20 in a width of 30 allow at most 0.75, which makes them 15 each.
    const float unit = std::min({100 / sprite.PixelsPerUnit, room.x, room.y});
    const auto xs = Slices(rect.Min.x, rect.Max.x, left * unit, right * unit);
    const auto ys = Slices(rect.Min.y, rect.Max.y, bottom * unit, top * unit);

    const Vector2 corner(sprite.Region.X, sprite.Region.Y);
    const Vector2 opposite = corner + Vector2(sprite.Region.Width, sprite.Region.Height);
    const auto us = Slices(corner.x, opposite.x, left, right);
    // Texture rows count downwards while `ys` goes up, hence the swapped ends and negated borders.
    // A region from 0 to 64 with a bottom border of 8 and a top one of 16 gives 64, 56, 16 and 0.
    const auto vs = Slices(opposite.y, corner.y, -bottom, -top);
    const Vector2 size(sprite.Source->Width(), sprite.Source->Height());
    for (size_t row = 0; row < 3; ++row)
    {
        for (size_t column = 0; column < 3; ++column)
        {
            paint.Texels = {Vector2(us[column], vs[row]) / size, Vector2(us[column + 1], vs[row + 1]) / size};
            Quad({{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}}, paint);
        }
    }
}

void Painter::Text(Vector2 origin, const TextLayout& layout, const TextStyle& style)
{
    // Whole passes, so that no letter's outline covers its neighbour.
    const float weight = style.Weight * layout.FontSize;
    // The outline's width is set for `style.Size` and follows the size the layout really has: 4 at
    // size 40 is 0.1 em, or 2 units at a font size of 20.
    const float outline = std::min(style.Weight + style.OutlineWidth / style.Size, 0.125f) * layout.FontSize;
    if (style.Shadow.A > 0)
        Letters(origin + style.ShadowOffset, layout, style.Shadow, outline, false);
    if (style.OutlineWidth > 0)
        Letters(origin, layout, style.Outline, outline, false);
    Letters(origin, layout, style.Ink, weight, true);
}

void Painter::Letters(Vector2 origin, const TextLayout& layout, Color ink, float thickening, bool tagged)
{
    const Affine& map = _placement.ToCanvas;
    // How many screen pixels the atlas's range of shades from 0 to 1 spans, which is twice the
    // spread.
    const float pixelsPerShade = 2.0f * GlyphAtlas::Spread / GlyphAtlas::PixelsPerEm * layout.FontSize * _scale;
    // Distances beyond the spread are clamped in the atlas, so thickening stops 0.6 pixels short
    // of that limit.
    const float reach = std::min(thickening * _scale, pixelsPerShade / 2 - 0.6f);
    const float spread = float{GlyphAtlas::Spread} / GlyphAtlas::PixelsPerEm;
    // As much of the blank margin as this pass leaves untouched is not drawn at all.
    const float trim = std::max(0.0f, spread - (reach + 1) / (_scale * layout.FontSize));

    Paint paint{.Kind = Brush::Glyph, .Finish = {0, reach, pixelsPerShade, 0}};
    for (const TextLayout::PlacedGlyph& glyph : layout.Glyphs)
    {
        const GlyphAtlas::Entry& entry = _atlas.Find(glyph.Shape);
        if (entry.Quad.IsEmpty())
            continue;

        // Upright text stands on a pixel boundary, which keeps small letters crisp.
        Vector2 pen = origin + glyph.Pen;
        if (map.X.y == 0 && map.Y.x == 0)
        {
            const float row = map.Apply(pen).y * _canvasScale;
            // The row is rounded in pixels and the difference brought back to own units: at 10.3
            // with 2 pixels a unit, the pen moves by -0.15.
            pen.y += (std::round(row) - row) / (map.Y.y * _canvasScale);
        }

        const Rect quad = entry.Quad.Grown(-trim);
        // The quad and its texels must shrink by the same share, or the letter would be stretched.
        const Vector2 share = trim / entry.Quad.Size();
        paint.Texels = {entry.Texels.At(share), entry.Texels.At(1.0f - share)};
        paint.Shape = {pen + quad.Min * layout.FontSize, pen + quad.Max * layout.FontSize};
        // A letter's own colour replaces the ink but still fades with the ink's alpha.
        paint.Top = paint.Bottom = Blend(tagged && glyph.Ink ? *glyph.Ink * Color(1, 1, 1, ink.A) : ink);
        Quad(paint.Shape, paint);
    }
}

void Painter::Quad(const Rect& quad, const Paint& paint)
{
    if (quad.IsEmpty() || _fill.Amount <= 0)
        return;
    Polygon polygon(quad);
    if (_fill.Amount >= 1)
        return Emit(polygon, quad, paint);

    if (_fill.Method != FillMethod::Radial)
    {
        const Vector2 along = _fill.Method == FillMethod::Horizontal ? Vector2(1, 0) : Vector2(0, 1);
        // Negating both sides turns "at least" into "at most": for an area from 10 to 110 and an
        // amount of 0.25, what lies left of 35 stays.
        polygon.Cut(-along, -glm::dot(along, _fill.Area.At(Vector2(_fill.Amount))));
        return Emit(polygon, quad, paint);
    }

    // A sector is convex up to a half turn, so the right and the left half go one by one.
    const Vector2 center = _fill.Area.Center();
    for (const float start : {0.0f, 0.5f})
    {
        if (_fill.Amount <= start)
            return;
        const float angle = 2 * std::numbers::pi_v<float> * std::min(_fill.Amount, start + 0.5f);
        Polygon sector = polygon;
        // The first cut keeps one side of the centre, the second what lies before the angle. At a
        // quarter the second normal is (0, 1), which leaves the top right.
        for (const Vector2 normal : {Vector2(start == 0 ? 1 : -1, 0), Vector2(-std::cos(angle), std::sin(angle))})
            sector.Cut(normal, glm::dot(normal, center));
        Emit(sector, quad, paint);
    }
}

void Painter::Emit(Polygon polygon, const Rect& quad, const Paint& paint)
{
    const Rect bounds = _placement.ToCanvas.Bounds(quad);
    if (bounds.Intersection(_placement.Clip) != bounds)
        polygon.CutTo(_placement.Clip, _placement.ToCanvas);

    // The capacity suffices: a straight cut adds at most one corner to a convex polygon, so four
    // corners, two sector cuts and four mask cuts make ten.
    std::array<Vertex, Polygon::Capacity> vertices;
    for (size_t i = 0; i < polygon.Count; ++i)
    {
        const Vector2 point = polygon.Corners[i];
        // Quads may reach beyond the shape for blur or smoothing, where the end colours simply
        // continue.
        const float height = std::clamp((point.y - paint.Shape.Min.y) / paint.Shape.Height(), 0.0f, 1.0f);
        vertices[i] = {_placement.ToCanvas.Apply(point),
                       paint.Texels.At((point - quad.Min) / quad.Size()),
                       glm::packUnorm4x8(glm::mix(paint.Bottom, paint.Top, height)),
                       glm::packUnorm4x8(paint.Edge),
                       Vector4(point - paint.Shape.Center(), paint.Shape.Size() * 0.5f) * _scale,
                       paint.Finish};
    }
    _list.Add(paint.Kind, paint.Picture, std::span(vertices).first(polygon.Count));
}
} // namespace Brackenvow::UI
