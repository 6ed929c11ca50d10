#pragma once

#include "base/Event.h"
#include "engine/ui/Element.h"

namespace Brackenvow::UI
{

/// An unseen area that keeps every gesture from what lies under and around it, and reports taps.
class TapCatcher final : public Element
{
public:
    TapCatcher() : Element({.Press = true, .Drag = true, .Wheel = true}) {}

    Event<> OnTap;

    void OnPointerClick(const PointerEvent&) override { OnTap.Raise(); }
};

} // namespace Brackenvow::UI
