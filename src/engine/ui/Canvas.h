#pragma once

#include "engine/ui/Element.h"

namespace Brackenvow::UI
{

/// The usual sorting orders, from the back to the front.
namespace Order
{
constexpr int World = -100;
constexpr int Screen = 0;
constexpr int Popup = 100;
constexpr int Tutorial = 200;
constexpr int Overlay = 300;
} // namespace Order

enum class CanvasMode
{
    /// Covers the screen: 1280 by 720 units, and more in one direction when the screen has another shape.
    Screen,
    /// Shows flat and upright where the main camera sees its object, at its size in canvas units whatever the distance.
    /// The nearer one covers the farther, and none takes the pointer.
    World,
};

/// The root of a tree of rectangles. Children cover their parents, and later siblings the earlier ones. Inside another
/// canvas it only gives its part of the tree a sorting order of its own, and frees it from the masks above.
class Canvas final : public Element
{
public:
    explicit Canvas(int sortingOrder = Order::Screen, CanvasMode mode = CanvasMode::Screen)
        : SortingOrder(sortingOrder), Mode(mode)
    {}

    /// Of two with the same order, the one enabled later is in front.
    int SortingOrder;
    CanvasMode Mode;

    bool IsRoot() const;

    /// Makes a root screen canvas cover the screen.
    void FitScreen(Vector2 size);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Brackenvow::UI
