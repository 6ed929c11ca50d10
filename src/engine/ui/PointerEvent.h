#pragma once

#include "engine/scene/Handle.h"
#include "engine/scene/Math.h"

namespace Brackenvow
{
class GameObject;
}

namespace Brackenvow::UI
{

/// What an element wants to be told of.
struct Gestures
{
    bool Press = false;
    bool Drag = false;
    bool Wheel = false;
};

/// Positions are in canvas units.
struct PointerEvent
{
    Vector2 Position{0};
    Vector2 PressPosition{0};
    /// How far the pointer moved since the last frame, or the notches that the wheel turned.
    Vector2 Delta{0};
    /// The topmost object under the pointer when the gesture began.
    Handle<GameObject> Hit;
};

} // namespace Brackenvow::UI
