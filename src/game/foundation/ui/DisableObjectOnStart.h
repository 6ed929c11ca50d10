#pragma once

#include "engine/scene/GameObject.h"

namespace Brackenvow
{

/// Lets its object's components set themselves up, and then switches the object off.
/// No scene places one yet.
class DisableObjectOnStart final : public Component
{
    void OnStart() override { GetObject().SetActive(false); }
};

} // namespace Brackenvow
