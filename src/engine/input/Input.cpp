/*
 * Queues reports as future states, of which each frame takes one. A press and a release that
 * arrive together therefore show in two successive frames.
 */
#include "engine/input/Input.h"

namespace Brackenvow
{
void Input::SetPointerDown(bool down)
{
    State& state = Open();
    state.IsDown = down;
    state.IsClosed = true;
}

void Input::PressKey(Key key)
{
    State& state = Open();
    state.Pressed = key;
    state.IsClosed = true;
}

void Input::OnBeginFrame()
{
    if (_waiting.empty())
        Open();
    _wasDown = _now.IsDown;
    _now = _waiting.front();
    _waiting.pop_front();
}

Input::State& Input::Open()
{
    if (_waiting.empty() || _waiting.back().IsClosed)
    {
        const State& latest = _waiting.empty() ? _now : _waiting.back();
        // Position and button carry over, but wheel and key start empty, so that they count for
        // one frame only.
        _waiting.push_back({latest.Position, latest.IsDown});
    }
    return _waiting.back();
}
} // namespace Brackenvow
