#pragma once

#include "engine/scene/Math.h"
#include "engine/scene/System.h"

#include <deque>
#include <optional>

namespace Brackenvow
{
enum class Key
{
    /// The phone's back button; Escape on a desktop.
    Back,
    Space,
};

/// The one pointer (the first finger, or the mouse with its primary button) and the keys, as they stand in this frame.
/// A frame sees one press or release at most, so a tap is never lost however slow the frames are. Positions are in
/// pixels from the bottom left corner of the screen. Owned by the world; main thread.
class Input final : public System
{
public:
    /// Where the pointer is, or was last.
    Vector2 PointerPosition() const { return _now.Position; }
    bool IsPointerDown() const { return _now.IsDown; }
    bool WasPointerPressed() const { return _now.IsDown && !_wasDown; }

    /// The notches turned in this frame; positive when the content should move right or down.
    Vector2 Wheel() const { return _now.Wheel; }
    bool WasKeyPressed(Key key) const { return _now.Pressed == key; }

    /// What the window or a test reports. It shows from the next frame on.
    void MovePointer(Vector2 position) { Open().Position = position; }
    void SetPointerDown(bool down);
    void TurnWheel(Vector2 notches) { Open().Wheel += notches; }
    void PressKey(Key key);

    void OnBeginFrame() override;

private:
    struct State
    {
        Vector2 Position{0};
        bool IsDown = false;
        Vector2 Wheel{0};
        std::optional<Key> Pressed;
        /// It holds a press, a release or a key, so later reports wait for another frame.
        bool IsClosed = false;
    };

    State& Open();

    State _now;
    bool _wasDown = false;
    std::deque<State> _waiting;
};
} // namespace Brackenvow
