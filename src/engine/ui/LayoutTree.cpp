/*
 * Flattens a tree of objects into arrays, settles the sizes of its rectangles and lists the
 * elements to show. `Gather` must run first, then `Arrange`, whose resolved sizes `Place` reads.
 * Nodes lie depth first, with the descendants of a node right behind it up to its `End`, so
 * jumping from `End` to `End` visits just the direct children.
 */
#include "engine/ui/LayoutTree.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

#include <typeinfo>

namespace Brackenvow::UI
{

namespace
{

/// Enough for fitted layouts nested this deep; deeper ones settle in the following frames.
constexpr int MaxPasses = 8;

Affine ToParent(const Transform& transform)
{
    const Vector3 scale = transform.LocalScale();
    const Quaternion rotation = transform.LocalRotation();
    // What turns out of the plane is dropped: a turn of 60 degrees about the y axis halves the
    // width.
    return {Vector2(rotation * Vector3(scale.x, 0, 0)), Vector2(rotation * Vector3(0, scale.y, 0)),
            Vector2(transform.LocalPosition())};
}

} // namespace

void LayoutTree::Gather(RectTransform& root)
{
    _nodes.clear();
    _elements.clear();
    Add(root.GetObject());
}

void LayoutTree::Add(GameObject& object)
{
    Node node{.FirstElement = _elements.size()};
    for (const auto& owned : object.Components())
    {
        Component* component = owned.get();
        if (typeid(*component) == typeid(RectTransform))
            node.Frame = static_cast<RectTransform*>(component);
        else if (auto* element = dynamic_cast<Element*>(component); element && element->IsEnabled())
        {
            _elements.push_back(element);
            if (typeid(*element) == typeid(Canvas))
                node.Sorter = static_cast<Canvas*>(element);
        }
    }
    if (!node.Frame)
        return _elements.resize(node.FirstElement);

    node.ElementCount = _elements.size() - node.FirstElement;
    // An index and not a reference, since adding children can move the array. For a root with
    // children A and B, where A has one child, the nodes are 0 to 3; A ends at 3, which is B, and
    // the root at 4.
    const size_t index = _nodes.size();
    _nodes.push_back(node);
    for (GameObject* child : object.Children())
    {
        if (child->IsActiveSelf())
            Add(*child);
    }
    _nodes[index].End = _nodes.size();
}

void LayoutTree::Arrange()
{
    const Rect parent = _nodes.front().Frame->ParentRect();
    for (int pass = 0; pass < MaxPasses; ++pass)
    {
        // Parents are sized before their children, so a child's new size reaches a fitted parent
        // only in the next pass. A pass without changes ends the loop.
        if (!Arrange(0, parent))
            break;
    }
}

/// True when a size changed.
bool LayoutTree::Arrange(size_t index, const Rect& parent)
{
    const Node& node = _nodes[index];
    RectTransform& frame = *node.Frame;
    frame.FollowAnchors(parent);

    // One list serves the whole recursion. It is used up by this node's elements before the calls
    // for the children refill it.
    _children.clear();
    for (size_t child = index + 1; child < node.End; child = _nodes[child].End)
    {
        if (!_nodes[child].Frame->IgnoreLayout)
            _children.push_back(_nodes[child].Frame);
    }
    bool changed = false;
    const auto measure = [&] {
        const Vector2 size = frame.SizeWithin(parent);
        // Differences up to 0.01 count as settled, or rounding could keep the passes going.
        changed |= glm::distance(size, std::exchange(frame._resolvedSize, size)) > 0.01f;
        return frame.Around(size);
    };
    for (Element* element : ElementsOf(node))
        element->Arrange(measure(), _children);

    // Measured once more, as the last element may have changed the size.
    const Rect rect = measure();
    for (size_t child = index + 1; child < node.End; child = _nodes[child].End)
        changed |= Arrange(child, rect);
    return changed;
}

void LayoutTree::Place(size_t index, Placement placement, int sortingOrder, std::vector<Shown>& shown)
{
    const Node& node = _nodes[index];
    const Rect rect = node.Frame->Around(node.Frame->_resolvedSize);
    if (node.Sorter)
    {
        sortingOrder = node.Sorter->SortingOrder;
        // Applies to all below as well, since order and placement are handed down by value.
        placement.Clip = Rect::Everything();
    }
    for (const Element* element : ElementsOf(node))
        element->Adjust(rect, placement);
    node.Frame->_toCanvas = placement.ToCanvas;

    // A flat node shows nothing itself, but its children are still placed.
    if (!placement.ToCanvas.IsFlat())
    {
        for (Element* element : ElementsOf(node))
            shown.push_back({element, rect, placement, sortingOrder});
    }
    // Only after the node's own elements were listed, so that this affects the children alone.
    for (const Element* element : ElementsOf(node))
        element->AdjustChildren(rect, placement);

    // Kept apart because `placement` is reused for each child; otherwise the transforms of
    // siblings would pile up.
    const Affine toCanvas = placement.ToCanvas;
    for (size_t child = index + 1; child < node.End; child = _nodes[child].End)
    {
        placement.ToCanvas = toCanvas * ToParent(_nodes[child].Frame->GetTransform());
        Place(child, placement, sortingOrder, shown);
    }
}

std::span<Element* const> LayoutTree::ElementsOf(const Node& node) const
{
    return std::span(_elements).subspan(node.FirstElement, node.ElementCount);
}

} // namespace Brackenvow::UI
