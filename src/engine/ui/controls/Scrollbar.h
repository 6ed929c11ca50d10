#pragma once

#include "engine/ui/controls/Slider.h"

namespace Brackenvow::UI
{

/// A slider that shows how far a scroll view has been moved.
/// No scene places one yet: it is what `BindUIScrollbarToScrollView` keeps in step.
class Scrollbar final : public Slider
{
public:
    explicit Scrollbar(Orientation direction = Orientation::Vertical) : Slider(direction) {}
};

} // namespace Brackenvow::UI
