#pragma once

#include "engine/scene/GameObject.h"

namespace Brackenvow
{
/// Tells the effect on its object where its beam ends. No beam shows without a target.
class Beam final : public Component
{
public:
    Handle<GameObject> Target;
};
} // namespace Brackenvow
