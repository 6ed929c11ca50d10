#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"

namespace Brackenvow::UI
{

/// The rectangle of an interface object, in canvas units with Y up.
///
/// Its corners hang from two anchors, which are shares of the parent's rectangle, and its size is the distance between
/// those plus the size delta. Its pivot is where the object's transform is, so moving, turning or scaling the transform
/// does the same to the rectangle, and on a screen canvas the transform's world position is a point of the canvas.
class RectTransform final : public Component
{
public:
    /// The rectangle of its object's parent, or null.
    RectTransform* Parent() const;

    Vector2 AnchorMin() const { return _anchorMin; }
    Vector2 AnchorMax() const { return _anchorMax; }
    Vector2 Pivot() const { return _pivot; }
    Vector2 SizeDelta() const { return _sizeDelta; }

    /// These three keep the anchored position.
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 pivot);
    void SetSizeDelta(Vector2 sizeDelta) { _sizeDelta = sizeDelta; }

    /// The pivot's offset from the anchors.
    Vector2 AnchoredPosition();
    void SetAnchoredPosition(Vector2 position);

    Vector2 Size() const { return SizeWithin(ParentRect()); }
    void SetSize(Vector2 size) { _sizeDelta += size - Size(); }

    /// The rectangle as seen from the pivot.
    Rect LocalRect() const { return Around(Size()); }

    /// Where the rectangle showed on the screen in the last frame in which it was active, in canvas units.
    Rect CanvasBounds() const { return _toCanvas.Bounds(Around(_resolvedSize)); }
    Vector2 ToLocal(Vector2 canvasPoint) const;
    bool Contains(Vector2 canvasPoint) const;

    /// Makes this cover `target`, a part of the parent's rectangle `parent`. For layouts; the anchors stay.
    void Cover(const Rect& target, const Rect& parent);
    Vector2 SizeWithin(const Rect& parent) const { return parent.Size() * (_anchorMax - _anchorMin) + _sizeDelta; }

    /// In a row or column, its share of the room that the other children leave; at 0 it keeps its own size.
    float Flex = 0;
    /// Its parent's layout leaves it alone.
    bool IgnoreLayout = false;

private:
    friend class LayoutTree;

    Rect Around(Vector2 size) const { return {-size * _pivot, size * (1.0f - _pivot)}; }
    Rect ParentRect() const;
    void FollowAnchors(const Rect& parent);
    void MoveTo(Vector2 position);

    Vector2 _anchorMin = Anchor::Center;
    Vector2 _anchorMax = Anchor::Center;
    Vector2 _pivot = Anchor::Center;
    Vector2 _sizeDelta{100, 100};

    // The transform holds the position. These tell later whether the anchors moved, or somebody else moved it.
    Vector2 _anchorPoint{0};
    Vector2 _lastPosition{0};
    const GameObject* _lastParent = nullptr;

    Vector2 _resolvedSize{0};
    Affine _toCanvas;
};

} // namespace Brackenvow::UI
