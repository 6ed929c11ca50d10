#pragma once

#include "engine/scene/GameObject.h"

namespace Brackenvow
{

/// Lines its object's children up along its x axis, the first at its origin.
class HorizontalLayoutPlacement final : public Component
{
public:
    explicit HorizontalLayoutPlacement(float spacing = 2) : _spacing(spacing) {}

    void UpdateChildPlacement() const;

private:
    float _spacing;
};

} // namespace Brackenvow
