#pragma once

#include "engine/ui/Canvas.h"

namespace Brackenvow
{

/// Gives the canvas of a dropdown's open list, which is on its object, a sorting order each time it is enabled.
class FixDropdownSortingLayer : public Component
{
public:
    /// Whose order it takes, unless there is a default.
    Handle<UI::Canvas> PopupCanvas;
    std::optional<int> DefaultLayer;

    virtual void Sort();

private:
    void OnEnable() override { Sort(); }
};

/// Sorts the list just above a canvas and the dropdown's button above that, and turns the arrow over while it lives.
class FixDropdownSortingLayerWithArrow final : public FixDropdownSortingLayer
{
public:
    explicit FixDropdownSortingLayerWithArrow(Handle<GameObject> arrow) : _arrow(std::move(arrow)) {}

    Handle<UI::Canvas> ParentCanvas;
    Handle<UI::Canvas> ButtonOpen;

    void Sort() override;

private:
    void OnDestroy() override;

    Handle<GameObject> _arrow;
};

} // namespace Brackenvow
