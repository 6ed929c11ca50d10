/*
 * Turns short chained calls into anchors, pivots, size deltas and components on one object. A node
 * holds nothing but a pointer to the rectangle, so the copies in a chain all change the same
 * object. Order matters: `Span` and `Fix` read the pivot, `At` and `Span` overwrite what `Move`
 * added, and `FitWidth` and `FitHeight` need a label first.
 */
#include "engine/ui/Node.h"

#include "base/TypeName.h"
#include "engine/ui/Group.h"
#include "engine/ui/Manager.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/views/Popup.h"
#include "engine/ui/views/Tag.h"

namespace Brackenvow::UI
{

Node Node::Screen(Scene& scene, std::string name, int sortingOrder)
{
    return Node(scene.CreateObject(std::move(name))).AsScreen(sortingOrder);
}

Node Node::At(Vector2 anchor, float x, float y) const
{
    // Read before the anchors change, because a stretched node's size depends on them. With both
    // anchors at one point, the size delta is the whole size.
    const Vector2 size = _frame->Size();
    _frame->SetAnchors(anchor, anchor);
    _frame->SetPivot(anchor);
    _frame->SetSizeDelta(size);
    _frame->SetAnchoredPosition({x, y});
    return *this;
}

Node Node::Fill(Insets insets) const
{
    return Span(Anchor::BottomLeft, Anchor::TopRight, insets);
}

Node Node::Dock(Edge edge, float thickness, Insets insets) const
{
    const int axis = edge == Edge::Left || edge == Edge::Right ? 0 : 1;
    const float side = edge == Edge::Right || edge == Edge::Top ? 1 : 0;
    Vector2 min(0);
    Vector2 max(1);
    Vector2 pivot = Anchor::Center;
    min[axis] = max[axis] = pivot[axis] = side;
    // `Span` places the node by its pivot, so that is set first; it also writes the size delta of
    // both axes, so `Fix` comes last. At the top edge, a top inset of 8 puts the node 8 lower and
    // leaves its thickness alone.
    return Pivot(pivot).Span(min, max, insets).Fix(axis, thickness);
}

Node Node::Span(Vector2 min, Vector2 max, Insets insets) const
{
    _frame->SetAnchors(min, max);
    _frame->SetSizeDelta(-insets.Total());
    // With 10 on the left, 30 on the right and the pivot in the middle, the offset is (10 - 30) /
    // 2 = -10.
    _frame->SetAnchoredPosition(insets.Inside({}).At(_frame->Pivot()));
    return *this;
}

Node Node::Fix(int axis, float length) const
{
    Vector2 min = _frame->AnchorMin();
    Vector2 max = _frame->AnchorMax();
    Vector2 size = _frame->SizeDelta();
    // The anchors meet at the pivot's share of the way between them, so the pivot stays in place
    // while the length changes: 0 and 1 with pivot 0.5 both become 0.5.
    min[axis] = max[axis] = std::lerp(min[axis], max[axis], _frame->Pivot()[axis]);
    size[axis] = length;
    _frame->SetAnchors(min, max);
    _frame->SetSizeDelta(size);
    return *this;
}

Node Node::Pivot(Vector2 pivot) const
{
    _frame->SetPivot(pivot);
    return *this;
}

Node Node::Move(float x, float y) const
{
    _frame->SetAnchoredPosition(_frame->AnchoredPosition() + Vector2(x, y));
    return *this;
}

Node Node::Rotate(float degrees) const
{
    Object().GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(degrees), Axis::Forward));
    return *this;
}

Node Node::Scale(float scale) const
{
    Object().GetTransform().SetLocalScale(scale);
    return *this;
}

Node Node::Active(bool active) const
{
    Object().SetActive(active);
    return *this;
}

Node Node::Flex(float share) const
{
    _frame->Flex = share;
    return *this;
}

Node Node::IgnoreLayout() const
{
    _frame->IgnoreLayout = true;
    return *this;
}

Node Node::Picture(SpritePtr sprite, Color tint) const
{
    Add<Image>(std::move(sprite)).Tint = tint;
    return *this;
}

Node Node::FitWidth() const
{
    Get<Text>().FitWidth = true;
    return *this;
}

Node Node::FitHeight() const
{
    Get<Text>().FitHeight = true;
    return *this;
}

Node Node::Untouchable() const
{
    Object().GetOrAddComponent<Group>().Pointer = PointerMode::Ignores;
    return *this;
}

Node Node::Tagged(Identifier id) const
{
    return With<Tag>(std::move(id));
}

Node Node::Scroll(Orientation direction) const
{
    // The content starts with no length but takes the view's whole breadth. A chain goes on in the
    // content, not in the view.
    const Node content = Child("Content").Dock(direction == Orientation::Horizontal ? Edge::Left : Edge::Top, 0);
    Add<ScrollView>(direction, content.Frame());
    return content;
}

Node Node::AsScreen(int sortingOrder) const
{
    // Sized at once, without waiting for the manager to do it at the end of the frame.
    Fill().Add<Canvas>(sortingOrder).FitScreen(Object().GetWorld().GetSystem<Manager>().CanvasSize());
    return *this;
}

Node Node::AsWorldCanvas(float width, float height) const
{
    return Size(width, height).With<Canvas>(Order::World, CanvasMode::World);
}

Popup& Node::AsPopup() const
{
    return AsScreen(Order::Popup).Add<Popup>();
}

void Node::FailToFind(const std::type_info& type) const
{
    // This has to throw, since `Get` dereferences its null pointer right after the call.
    throw std::logic_error("\"" + Object().Name + "\" has no " + TypeName(type) + ". Add one first.");
}

} // namespace Brackenvow::UI
