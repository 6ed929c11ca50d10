#pragma once

#include "engine/ui/Element.h"

namespace Brackenvow::UI
{

enum class Orientation
{
    Horizontal,
    Vertical,
};

struct StackOptions
{
    float Spacing = 0;
    Insets Padding;
    /// Where the children gather when they leave room.
    Vector2 Align = Anchor::Center;
    /// Gives every child the whole breadth: a row's height, a column's width.
    bool Stretch = false;
    /// Makes the stack as long as its children need.
    bool Fit = false;
};

/// Lines up its object's active children, from left to right or from top to bottom.
class Stack final : public Element
{
public:
    explicit Stack(Orientation direction, StackOptions options = {}) : Direction(direction), Options(options) {}

    Orientation Direction;
    StackOptions Options;

    void Arrange(const Rect& rect, std::span<RectTransform* const> children) override;
};

struct GridOptions
{
    Vector2 Cell{100, 100};
    Vector2 Spacing{0, 0};
    /// At 0, as many as there is room for.
    int Columns = 0;
    Insets Padding;
    Vector2 Align = Anchor::Top;
    /// Makes the grid as high as its rows need.
    bool Fit = false;
};

/// Puts its object's active children into cells of one size, in reading order.
class Grid final : public Element
{
public:
    explicit Grid(GridOptions options) : Options(options) {}

    GridOptions Options;

    void Arrange(const Rect& rect, std::span<RectTransform* const> children) override;
};

} // namespace Brackenvow::UI
