#pragma once

#include "game/menus/controls/FixDropdownSortingLayer.h"

namespace Brackenvow
{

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
