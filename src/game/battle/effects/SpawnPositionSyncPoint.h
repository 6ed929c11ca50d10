#pragma once

#include "engine/scene/GameObject.h"

namespace Brackenvow
{

/// Marks the object at which an environment scene centres the formation.
class SpawnPositionSyncPoint final : public Component
{
};

} // namespace Brackenvow
