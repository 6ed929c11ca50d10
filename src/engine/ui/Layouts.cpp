/*
 * Places the children of a stack or a grid inside the padded rectangle. Both measure the block
 * that the children make together, align it in the room and then walk the children through it.
 * With `Fit`, the object's own size is set last, from that block.
 */
#include "engine/ui/Layouts.h"

#include <algorithm>

namespace Brackenvow::UI
{

namespace
{

/// The length of `count` things in a line, without the things.
float Gaps(size_t count, float spacing)
{
    return count > 1 ? static_cast<float>(count - 1) * spacing : 0;
}

/// A rectangle of `size` that sits in `room` at `align`.
Rect Aligned(Vector2 size, const Rect& room, Vector2 align)
{
    const Vector2 min = room.At(align) - size * align;
    return {min, min + size};
}

} // namespace

void Stack::Arrange(const Rect& rect, std::span<RectTransform* const> children)
{
    const int along = static_cast<int>(Direction);
    const int across = 1 - along;
    const Rect room = Options.Padding.Inside(rect);

    float length = Gaps(children.size(), Options.Spacing);
    float flex = 0;
    for (const RectTransform* child : children)
    {
        // With `Fit` there is no spare length to share, so flexible children count with their own
        // size, and `flex` stays 0 for the second loop.
        if (child->Flex > 0 && !Options.Fit)
            flex += child->Flex;
        else
            length += child->SizeWithin(rect)[along];
    }
    // In a room 300 long at spacing 10, a fixed child of 100 and two with `Flex` 1 and 3 leave 300
    // - 120 = 180, shared as 45 and 135.
    const float spare = flex > 0 ? std::max(0.0f, room.Size()[along] - length) : 0;

    Vector2 extent = room.Size();
    extent[along] = length + spare;
    const Rect run = Aligned(extent, room, Options.Align);
    float offset = 0;
    for (RectTransform* child : children)
    {
        Vector2 size = child->SizeWithin(rect);
        if (child->Flex > 0 && flex > 0)
            size[along] = spare * child->Flex / flex;
        if (Options.Stretch)
            size[across] = extent[across];

        Vector2 min = Aligned(size, run, Options.Align).Min;
        // Y points up, so a column starts at the top of the run and goes down.
        min[along] = Direction == Orientation::Horizontal ? run.Min.x + offset : run.Max.y - offset - size.y;
        child->Cover({min, min + size}, rect);
        offset += size[along] + Options.Spacing;
    }

    if (Options.Fit)
        GetRect().SetSize(extent + Options.Padding.Total());
}

void Grid::Arrange(const Rect& rect, std::span<RectTransform* const> children)
{
    const Rect room = Options.Padding.Inside(rect);
    const Vector2 pitch = Options.Cell + Options.Spacing;
    // The last column needs no spacing after it: a width of 320 with cells of 100 and spacing 10
    // gives 330 / 110 = 3. The small addition keeps a rounding error from losing a column.
    const int fitting = static_cast<int>((room.Width() + Options.Spacing.x + 0.01f) / std::max(pitch.x, 1.0f));
    const size_t columns = std::max(1, Options.Columns > 0 ? Options.Columns : fitting);
    const size_t rows = (children.size() + columns - 1) / columns;

    // Without children, the spacing taken off would make the size negative.
    const Vector2 extent = glm::max(Vector2(std::min(columns, children.size()), rows) * pitch - Options.Spacing, 0.0f);
    const Vector2 corner = Aligned(extent, room, Options.Align).At(Anchor::TopLeft);
    for (size_t i = 0; i < children.size(); ++i)
    {
        const Vector2 min = corner + Vector2(i % columns, i / columns) * Vector2(pitch.x, -pitch.y);
        children[i]->Cover(Rect{Vector2(0, -Options.Cell.y), Vector2(Options.Cell.x, 0)}.Moved(min), rect);
    }

    if (Options.Fit)
        GetRect().SetSize({rect.Width(), extent.y + Options.Padding.Total().y});
}

} // namespace Brackenvow::UI
