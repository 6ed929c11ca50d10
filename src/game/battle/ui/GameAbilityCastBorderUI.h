#pragma once

#include "engine/scene/Component.h"

namespace Brackenvow
{

/// The zone in which letting go of a card cancels the cast: its object's rectangle.
class GameAbilityCastBorderUI final : public Component
{
public:
    /// Whether the pointer is, or was last, within it.
    bool IsMouseInside() const;
};

} // namespace Brackenvow
