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

} // namespace Brackenvow
