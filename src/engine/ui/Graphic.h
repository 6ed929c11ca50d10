#pragma once

#include "engine/scene/Color.h"
#include "engine/ui/Element.h"

namespace Brackenvow::UI
{

/// The base of the elements that show something: panels, images and texts.
class Graphic : public Element
{
public:
    /// Multiplies its colours.
    Color Tint{1, 1, 1, 1};
    /// From 0, in colour, to 1, all grey.
    float Grayscale = 0;

    /// The share of it that shows.
    float FillAmount = 1;
    FillMethod Fill = FillMethod::Horizontal;

    /// Whether it stops the pointer. At first only panels do.
    bool RaycastTarget = false;

    bool Catches(const Rect& rect, Vector2 point) const final { return RaycastTarget && rect.Contains(point); }
    void Paint(const Rect& rect, Painter& painter) final;

protected:
    virtual void PaintContent(const Rect& rect, Painter& painter) = 0;
};

} // namespace Brackenvow::UI
