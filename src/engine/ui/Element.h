#pragma once

#include "engine/ui/PointerEvent.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/drawing/Placement.h"

#include <span>

namespace Brackenvow::UI
{

class Painter;

/// The base of every component that takes part in laying out, painting or touching its object's rectangle.
///
/// To be told of the pointer, name the gestures to the constructor and override their hooks. A gesture goes to the
/// nearest object that wants it, from the topmost one under the pointer upwards, and stays with that object to its end.
class Element : public Component
{
public:
    explicit Element(Gestures wanted = {}) : _wanted(wanted) {}

    /// Its object's rectangle, which is added if need be.
    RectTransform& GetRect() const;
    const Gestures& Wanted() const { return _wanted; }

    virtual void OnPointerDown(const PointerEvent&) {}
    /// The press is over: the pointer was lifted, or began a drag of another object.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// It was lifted over the object that it went down on, without a drag in between.
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    virtual void OnWheel(const PointerEvent&) {}

    /// Whether the pointer stops here when it is at `point` of the rectangle's own space.
    virtual bool Catches(const Rect& rect, Vector2 point) const
    {
        return (_wanted.Press || _wanted.Drag || _wanted.Wheel) && rect.Contains(point);
    }

    /// Sizes its own rectangle and places its children's. It runs again within the frame while any size still changes,
    /// and must not add or remove objects.
    virtual void Arrange(const Rect& /*rect*/, std::span<RectTransform* const> /*children*/) {}

    /// Changes how its object and all below it show, without touching their transforms.
    virtual void Adjust(const Rect& /*rect*/, Placement& /*placement*/) const {}
    virtual void AdjustChildren(const Rect& /*rect*/, Placement& /*placement*/) const {}

    virtual void Paint(const Rect& /*rect*/, Painter& /*painter*/) {}

private:
    Gestures _wanted;
};

} // namespace Brackenvow::UI
