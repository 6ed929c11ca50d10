#pragma once

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Identifier.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"

namespace Brackenvow::UI
{

class Popup;

enum class Edge
{
    Left,
    Bottom,
    Right,
    Top,
};

/// A way to build screens in few words. It points at an object with a rectangle, and is as cheap as a pointer and good
/// for as long. Most operations give the same node back, so they chain:
///
///     const Node card = Node::Screen(scene, "Menu").Child("Card").Size(420, 300).Box(parchment).Column({.Spacing =
///     8}); card.Child("Title").Size(380, 48).Label("Victory", heading); Button& done = card.Child("Done").Size(220,
///     64).Box(amber).Label("Continue", caption).Add<Button>();
class Node
{
public:
    /// Gives `object` a rectangle if it has none: 100 by 100, in the middle of its parent.
    Node(GameObject& object) : _frame(&object.GetOrAddComponent<RectTransform>()) {}

    /// A new canvas that covers the screen.
    static Node Screen(Scene& scene, std::string name, int sortingOrder = Order::Screen);

    GameObject& Object() const { return _frame->GetObject(); }
    RectTransform& Frame() const { return *_frame; }

    /// A new last child.
    Node Child(std::string name) const { return Object().CreateChild(std::move(name)); }

    /// Puts the same point of it and of its parent (see `Anchor`) together, and then moves it by the offset.
    Node At(Vector2 anchor, float x = 0, float y = 0) const;
    /// Covers its parent but for the insets.
    Node Fill(Insets insets = {}) const;
    /// Lies along one edge of its parent, less the insets.
    Node Dock(Edge edge, float thickness, Insets insets = {}) const;
    /// Covers the part of its parent between two shares of that one's size, less the insets.
    Node Span(Vector2 min, Vector2 max, Insets insets = {}) const;

    /// These fix a side's length, so they end any stretching in that direction.
    Node Size(float width, float height) const { return Width(width).Height(height); }
    Node Size(float side) const { return Size(side, side); }
    Node Width(float width) const { return Fix(0, width); }
    Node Height(float height) const { return Fix(1, height); }

    Node Pivot(Vector2 pivot) const;
    Node Move(float x, float y) const;
    /// Anticlockwise.
    Node Rotate(float degrees) const;
    Node Scale(float scale) const;
    Node Active(bool active) const;

    Node Row(const StackOptions& options = {}) const { return With<Stack>(Orientation::Horizontal, options); }
    Node Column(const StackOptions& options = {}) const { return With<Stack>(Orientation::Vertical, options); }
    Node Cells(const GridOptions& options) const { return With<Grid>(options); }
    Node Flex(float share = 1) const;
    Node IgnoreLayout() const;

    /// Graphics on one node cover each other in the order of adding.
    Node Box(const BoxStyle& style) const { return With<Panel>(style); }
    Node Picture(SpritePtr sprite, Color tint = Color::White) const;
    Node Label(std::string text, const TextStyle& style) const { return With<Text>(std::move(text), style); }
    /// Makes the node as wide, or as high, as its label needs.
    Node FitWidth() const;
    Node FitHeight() const;

    /// Lets the pointer through it and all below it.
    Node Untouchable() const;
    Node Tagged(Identifier id) const;

    /// Makes it a scroll view, and gives the new child that scrolls. Give that a layout with `Fit`, or a length.
    Node Scroll(Orientation direction) const;

    /// Makes it a canvas that covers the screen.
    Node AsScreen(int sortingOrder = Order::Screen) const;
    /// Makes it a canvas of that size which shows where its object is in the world.
    Node AsWorldCanvas(float width, float height) const;
    /// Makes the root of a template a popup. The node then covers the screen.
    Popup& AsPopup() const;

    /// Adds a component and gives the component.
    template <class T, class... Args>
    T& Add(Args&&... args) const
    {
        return Object().AddComponent<T>(std::forward<Args>(args)...);
    }

    /// Adds a component and gives the node.
    template <class T, class... Args>
    Node With(Args&&... args) const
    {
        Add<T>(std::forward<Args>(args)...);
        return *this;
    }

    /// Its component of that type. It is an error if it has none.
    template <class T>
    T& Get() const
    {
        T* component = Object().GetComponent<T>();
        if (!component)
            FailToFind(typeid(T));
        return *component;
    }

private:
    Node Fix(int axis, float length) const;
    [[noreturn]] void FailToFind(const std::type_info& type) const;

    RectTransform* _frame;
};

} // namespace Brackenvow::UI
