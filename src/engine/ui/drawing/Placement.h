#pragma once

#include "engine/ui/Rect.h"

namespace Brackenvow::UI
{
enum class PointerMode
{
    Responds,
    /// Stops the pointer, and does nothing with it.
    Blocks,
    /// Lets the pointer through.
    Ignores,
};

/// Where and how a rectangle shows on the screen in one frame. Children start from their parent's.
struct Placement
{
    /// From the rectangle's own space to canvas units.
    Affine ToCanvas;
    /// What the masks above it leave, in canvas units.
    Rect Clip = Rect::Everything();
    float Opacity = 1;
    float Brightness = 1;
    float Grayscale = 0;
    PointerMode Pointer = PointerMode::Responds;

    void ClipTo(const Rect& rect) { Clip = Clip.Intersection(ToCanvas.Bounds(rect)); }
};

enum class FillMethod
{
    /// From the left.
    Horizontal,
    /// From the bottom.
    Vertical,
    /// Clockwise from the top.
    Radial,
};
} // namespace Brackenvow::UI
