#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"

namespace Brackenvow
{

/// Put beside a collider, it hears of the taps on it that no screen took.
class RaycastTarget final : public Component
{
public:
    Event<> OnHit;
};

} // namespace Brackenvow
