/*
 * Moves the content by an offset that grows as the window goes right or down along it. A drag sets
 * the offset directly, while the wheel sets only a velocity; OnUpdate turns the velocity into
 * movement and pulls an overshoot back. Arrange then places the content from the offset, so the
 * pointer handlers do not move it themselves.
 */
#include "engine/ui/controls/ScrollView.h"

#include "base/Scheduler.h"

#include <algorithm>

namespace Brackenvow::UI
{

namespace
{

// The rates at which things die down, per second.
constexpr float Friction = 4;
constexpr float Spring = 14;
constexpr float FingerMemory = 20;

constexpr float WheelStep = 110;
constexpr float MaxOvershoot = 90;

} // namespace

ScrollView::ScrollView(Orientation direction, RectTransform& content)
    : Element({.Drag = true, .Wheel = true}), _direction(direction), _content(&content)
{}

float ScrollView::Overflow() const
{
    return _content ? std::max(0.0f, (_content->Size() - GetRect().Size())[static_cast<int>(_direction)]) : 0;
}

float ScrollView::NormalizedPosition() const
{
    const float overflow = Overflow();
    const float share = overflow > 0 ? std::clamp(_offset / overflow, 0.0f, 1.0f) : 0;
    return _direction == Orientation::Horizontal ? share : 1 - share;
}

void ScrollView::SetNormalizedPosition(float position)
{
    const float share = position > 0 ? std::min(position, 1.0f) : 0;
    _offset = Overflow() * (_direction == Orientation::Horizontal ? share : 1 - share);
    _velocity = 0;
}

float ScrollView::OffsetAt(Vector2 canvasPoint) const
{
    const Vector2 point = GetRect().ToLocal(canvasPoint);
    return _direction == Orientation::Horizontal ? -point.x : point.y;
}

void ScrollView::OnBeginDrag(const PointerEvent& event)
{
    _isDragged = true;
    // The grip is taken from where the pointer was before this move, so the movement that began
    // the drag counts too.
    _grip = _offset - OffsetAt(event.Position - event.Delta);
    _velocity = 0;
}

void ScrollView::OnDrag(const PointerEvent& event)
{
    if (!_isDragged)
        return;
    const float wanted = _grip + OffsetAt(event.Position);
    const float allowed = std::clamp(wanted, 0.0f, Overflow());
    // Past an end the content follows at half speed at first, then ever less as it nears
    // MaxOvershoot: a pull of 90 beyond the end shows as about 42.
    _offset = allowed + MaxOvershoot * std::tanh((wanted - allowed) / (2 * MaxOvershoot));
}

void ScrollView::OnEndDrag(const PointerEvent&)
{
    _isDragged = false;
}

void ScrollView::OnWheel(const PointerEvent& event)
{
    // The push after which it coasts one step, but no further than the ends.
    const float stop = _offset + _velocity / Friction - (event.Delta.x + event.Delta.y) * WheelStep;
    // Coasting covers velocity / Friction in all, so a distance of 110 needs a velocity of 440.
    _velocity = (std::clamp(stop, 0.0f, Overflow()) - _offset) * Friction;
}

void ScrollView::OnUpdate(float)
{
    const float seconds = Scheduler::Current().UnscaledDeltaTime();
    if (seconds <= 0)
        return;
    // Older speeds fade, by about 63% in 0.05 s, so a finger that rests before it lets go leaves
    // little to coast on.
    if (_isDragged)
        _velocity = std::lerp((_offset - _lastOffset) / seconds, _velocity, std::exp(-FingerMemory * seconds));
    else
    {
        const float overflow = Overflow();
        const float rate = _offset < 0 || _offset > overflow ? 2 * Spring : Friction;
        const float kept = std::exp(-rate * seconds);
        // The exact distance under exponential slowing, so while the rate stays the same it does
        // not depend on the frame rate.
        _offset += _velocity * (1 - kept) / rate;
        _velocity = std::abs(_velocity) > 2 ? _velocity * kept : 0;

        const float allowed = std::clamp(_offset, 0.0f, overflow);
        const float overshoot =
            std::clamp(_offset - allowed, -MaxOvershoot, MaxOvershoot) * std::exp(-Spring * seconds);
        _offset = allowed + (std::abs(overshoot) > 0.1f ? overshoot : 0);
    }
    // Kept up outside a drag too, so that a drag's first velocity spans one frame only.
    _lastOffset = _offset;
}

void ScrollView::OnDisable()
{
    _isDragged = false;
    _velocity = 0;
}

void ScrollView::Arrange(const Rect& rect, std::span<RectTransform* const>)
{
    if (!_content)
        return;
    const int along = static_cast<int>(_direction);
    Vector2 size = rect.Size();
    size[along] = _content->SizeWithin(rect)[along];

    const float room = rect.Size()[along] - size[along];
    // Longer content starts from its left or top edge. With a window of 300 and content of 500,
    // room is -200, and the vertical share of 1 puts the content's bottom 200 below the window's,
    // so the tops meet; the offset then raises it.
    const float share = room > 0 ? _content->Pivot()[along] : _direction == Orientation::Horizontal ? 0 : 1;
    Vector2 min = rect.Min;
    min[along] += room * share + (_direction == Orientation::Horizontal ? -_offset : _offset);
    _content->Cover({min, min + size}, rect);
}

} // namespace Brackenvow::UI
