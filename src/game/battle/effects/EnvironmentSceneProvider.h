#pragma once

#include "engine/scene/Handle.h"

namespace Brackenvow
{

class EnvironmentSceneData;

/// Hands the battle what the loaded environment scene says about itself. The project scope owns it.
struct EnvironmentSceneProvider
{
    /// Of the environment scene that was set up last.
    Handle<EnvironmentSceneData> SceneData;
};

} // namespace Brackenvow
