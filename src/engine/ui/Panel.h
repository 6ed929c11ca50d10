#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/drawing/BoxStyle.h"

namespace Brackenvow::UI
{

/// A rounded rectangle with gradient, edge and shadow, sharp at any size.
class Panel final : public Graphic
{
public:
    explicit Panel(const BoxStyle& style = {}) : Style(style) { RaycastTarget = true; }

    BoxStyle Style;

protected:
    void PaintContent(const Rect& rect, Painter& painter) override;
};

} // namespace Brackenvow::UI
