#pragma once

#include "engine/ui/Element.h"

#include <vector>

namespace Brackenvow::UI
{

class Canvas;

/// One element as it shows in a frame.
struct Shown
{
    Handle<Element> Source;
    Rect Area;
    Placement Place;
    int SortingOrder = 0;
};

/// The active rectangles under one canvas with their elements, flattened so that a frame searches for components once.
/// It points into the scene, so it is only good until game code runs again.
class LayoutTree
{
public:
    void Gather(RectTransform& root);

    /// Follows the anchors and runs the layouts until every size has settled.
    void Arrange();

    /// Appends the elements from the back to the front. `root` is the placement of the root's own space.
    void Place(const Placement& root, std::vector<Shown>& shown) { Place(0, root, 0, shown); }

private:
    /// Nodes are in the order of painting, so a node's descendants follow it, up to `End`.
    struct Node
    {
        RectTransform* Frame = nullptr;
        const Canvas* Sorter = nullptr;
        size_t FirstElement = 0;
        size_t ElementCount = 0;
        size_t End = 0;
    };

    void Add(GameObject& object);
    bool Arrange(size_t index, const Rect& parent);
    void Place(size_t index, Placement placement, int sortingOrder, std::vector<Shown>& shown);
    std::span<Element* const> ElementsOf(const Node& node) const;

    std::vector<Node> _nodes;
    std::vector<Element*> _elements;
    std::vector<RectTransform*> _children;
};

} // namespace Brackenvow::UI
