#pragma once

#include "engine/ui/Element.h"

namespace Brackenvow::UI
{

/// Cuts its object's children to its rectangle, for the eye and for the pointer.
class Mask final : public Element
{
public:
    void AdjustChildren(const Rect& rect, Placement& placement) const override { placement.ClipTo(rect); }
};

} // namespace Brackenvow::UI
