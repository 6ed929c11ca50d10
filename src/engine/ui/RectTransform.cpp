/*
 * Keeps a rectangle's pivot, which is the transform's local position, at an offset from a point
 * between its anchors. Other code may move the transform too, so the last position and anchor
 * point are remembered and compared. FollowAnchors settles the difference before a position is
 * read or set, and MoveTo writes the result back.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/GameObject.h"

namespace Brackenvow::UI
{

void RectTransform::SetAnchors(Vector2 min, Vector2 max)
{
    _anchorMin = min;
    _anchorMax = max;
    // _anchorPoint still holds the old point here, so the pivot moves by as much as the anchors
    // did.
    FollowAnchors(ParentRect());
}

void RectTransform::SetPivot(Vector2 pivot)
{
    _pivot = pivot;
    FollowAnchors(ParentRect());
}

Vector2 RectTransform::AnchoredPosition()
{
    FollowAnchors(ParentRect());
    return _lastPosition - _anchorPoint;
}

void RectTransform::SetAnchoredPosition(Vector2 position)
{
    FollowAnchors(ParentRect());
    MoveTo(_anchorPoint + position);
}

Vector2 RectTransform::ToLocal(Vector2 canvasPoint) const
{
    return _toCanvas.IsFlat() ? Vector2(0) : _toCanvas.Unapply(canvasPoint);
}

bool RectTransform::Contains(Vector2 canvasPoint) const
{
    return !_toCanvas.IsFlat() && Around(_resolvedSize).Contains(ToLocal(canvasPoint));
}

void RectTransform::Cover(const Rect& target, const Rect& parent)
{
    FollowAnchors(parent);
    // With a parent 400 wide, anchors at 0 and 1 and a target 300 wide, the delta is -100, from
    // which SizeWithin gets 300 again.
    _sizeDelta = target.Size() - parent.Size() * (_anchorMax - _anchorMin);
    MoveTo(target.At(_pivot));
}

RectTransform* RectTransform::Parent() const
{
    const GameObject* parent = GetObject().Parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::ParentRect() const
{
    const RectTransform* parent = Parent();
    return parent ? parent->LocalRect() : Rect{};
}

void RectTransform::FollowAnchors(const Rect& parent)
{
    // The pivot also picks the point between the anchors: with anchors at 0 and 1, a pivot of 0.25
    // gives a quarter of the parent.
    const Vector2 anchorPoint = parent.At(glm::mix(_anchorMin, _anchorMax, _pivot));
    const Vector2 position(GetTransform().LocalPosition());
    // A new parent together with a new local position: it was handed over so as to stay where it is on the screen.
    const bool staysPut = GetObject().Parent() != _lastParent && position != _lastPosition;
    MoveTo(staysPut ? position : position + (anchorPoint - _anchorPoint));
    _anchorPoint = anchorPoint;
    _lastParent = GetObject().Parent();
}

void RectTransform::MoveTo(Vector2 position)
{
    Transform& transform = GetTransform();
    if (position != Vector2(transform.LocalPosition()))
        transform.SetLocalPosition({position, transform.LocalPosition().z});
    _lastPosition = position;
}

} // namespace Brackenvow::UI
