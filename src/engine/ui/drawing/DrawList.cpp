/*
 * Gathers a frame's polygons into batches while keeping what lies over what. The list starts from
 * the screen it is given, and each polygon then passes through a search for the lowest batch it
 * may join before it is split into triangles. Batches are reused between frames, so only those
 * below `_used` hold current data.
 */
#include "engine/ui/drawing/DrawList.h"

#include <algorithm>

namespace Brackenvow::UI
{
namespace
{
/// Whether the polygon is opaque, and has a corner on each of the screen's.
bool Hides(std::span<const Vertex> polygon, const Rect& screen)
{
    // The highest byte of a packed colour is its alpha, as `glm::packUnorm4x8` puts the fourth
    // component there.
    const auto isOpaque = [](const Vertex& corner) { return corner.Fill >> 24 == 0xFF; };
    const auto reaches = [&](Vector2 anchor) {
        return std::ranges::any_of(
            polygon, [&](const Vertex& corner) { return glm::distance(corner.Position, screen.At(anchor)) < 0.01f; });
    };
    return std::ranges::all_of(polygon, isOpaque) && reaches({0, 0}) && reaches({0, 1}) && reaches({1, 0}) &&
           reaches({1, 1});
}
} // namespace

void DrawList::Begin(const Rect& screen)
{
    _used = 0;
    _screen = screen;
    _coversScreen = false;
}

void DrawList::Add(Brush brush, const Texture* picture, std::span<const Vertex> polygon)
{
    if (polygon.size() < 3)
        return;
    if (brush == Brush::Flat && Hides(polygon, _screen))
    {
        // This comes before the search for a batch, so the cover itself becomes the lowest one.
        _used = 0;
        _coversScreen = true;
    }

    Rect bounds{polygon[0].Position, polygon[0].Position};
    for (const Vertex& corner : polygon)
        bounds = bounds.Union({corner.Position, corner.Position});

    Batch& batch = BatchFor(brush, picture, bounds);
    batch.Bounds = batch.Bounds.Union(bounds);
    // The letters of a word count as one area, which keeps the overlap tests short.
    if (!batch.Covered.empty() && batch.Covered.back().Overlaps(bounds) && brush == Brush::Glyph)
        batch.Covered.back() = batch.Covered.back().Union(bounds);
    else
        batch.Covered.push_back(bounds);
    // A fan around the first corner, which needs a convex polygon: four corners give 0-1-2 and
    // 0-2-3, six vertices.
    for (size_t i = 2; i < polygon.size(); ++i)
        batch.Vertices.insert(batch.Vertices.end(), {polygon[0], polygon[i - 1], polygon[i]});
}

DrawList::Batch& DrawList::BatchFor(Brush brush, const Texture* picture, const Rect& bounds)
{
    // The lowest batch that will do leaves the most room for what comes next.
    Batch* lowest = nullptr;
    const auto overlaps = [&bounds](const Rect& area) { return area.Overlaps(bounds); };
    for (size_t i = _used; i-- > 0;)
    {
        Batch& batch = _batches[i];
        if (batch.Kind == brush && batch.Picture == picture)
            lowest = &batch;
        // A batch that overlaps may still take the polygon, since its triangles are drawn in
        // order, but the search cannot go beneath it.
        if (overlaps(batch.Bounds) && std::any_of(batch.Covered.rbegin(), batch.Covered.rend(), overlaps))
            break;
    }
    if (lowest)
        return *lowest;

    if (_used == _batches.size())
        _batches.emplace_back();
    Batch& batch = _batches[_used++];
    batch.Kind = brush;
    batch.Picture = picture;
    batch.Vertices.clear();
    batch.Covered.clear();
    // A reused batch still has its old bounds, which a union would keep.
    batch.Bounds = bounds;
    return batch;
}
} // namespace Brackenvow::UI
