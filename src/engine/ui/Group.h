#pragma once

#include "engine/ui/Element.h"

#include <algorithm>

namespace Brackenvow::UI
{

/// Fades, greys or deafens its object and all below it.
class Group final : public Element
{
public:
    float Opacity = 1;
    float Grayscale = 0;
    PointerMode Pointer = PointerMode::Responds;

    void Adjust(const Rect&, Placement& placement) const override
    {
        placement.Opacity *= Opacity;
        placement.Grayscale = std::max(placement.Grayscale, Grayscale);
        placement.Pointer = std::max(placement.Pointer, Pointer);
    }
};

} // namespace Brackenvow::UI
