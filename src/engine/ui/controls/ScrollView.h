#pragma once

#include "engine/ui/Layouts.h"

namespace Brackenvow::UI
{

/// A window on a longer child, moved along one axis by a drag or the wheel. It coasts after a flick and springs back
/// from its ends. Content that is shorter than the window sits where the content's pivot says.
class ScrollView final : public Element
{
public:
    ScrollView(Orientation direction, RectTransform& content);

    Orientation Direction() const { return _direction; }
    RectTransform& Content() const { return *_content; }

    /// From 0, showing the left or the bottom of the content, to 1, showing the right or the top.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);

    /// How much longer the content is than the window, or 0.
    float Overflow() const;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;
    void Arrange(const Rect& rect, std::span<RectTransform* const> children) override;
    void AdjustChildren(const Rect& rect, Placement& placement) const override { placement.ClipTo(rect); }

protected:
    void OnUpdate(float deltaTime) override;
    void OnDisable() override;

private:
    /// The offset that a pointer at `canvasPoint` stands for, but for a constant.
    float OffsetAt(Vector2 canvasPoint) const;

    Orientation _direction;
    Handle<RectTransform> _content;
    /// How far the window is from the left or the top of the content.
    float _offset = 0;
    float _lastOffset = 0;
    float _velocity = 0;
    float _grip = 0;
    bool _isDragged = false;
};

} // namespace Brackenvow::UI
