#pragma once

#include "engine/ui/LayoutTree.h"

namespace Brackenvow::UI
{

/// Turns the pointer's state, frame by frame, into presses, clicks, drags and wheel turns of the elements under it.
/// Owned by the manager.
class PointerRouter
{
public:
    /// How far, in canvas units, a pressed pointer may wander before it drags.
    static constexpr float DragThreshold = 10;

    /// The topmost element that stops the pointer at `point`, or null.
    static const Shown* HitTest(std::span<const Shown> shown, Vector2 point);

    /// The object that gets a gesture which begins on `hit`, or null.
    static GameObject* Receiver(const Shown* hit, bool Gestures::* gesture);

    void Update(std::span<const Shown> shown, Vector2 position, bool isDown, Vector2 wheel);

    /// The object that took the latest press, if any did.
    Handle<GameObject> Selected() const { return _selected; }

private:
    void Press(const Shown* hit);
    void Move();
    void Release(const Shown* hit);

    PointerEvent _event;
    Handle<GameObject> _selected;
    Handle<GameObject> _pressed;
    Handle<GameObject> _dragged;
    bool _isDown = false;
    bool _isDragging = false;
};

} // namespace Brackenvow::UI
