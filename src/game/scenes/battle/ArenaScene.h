#pragma once

#include "engine/scene/SceneLoad.h"

#include <string>

namespace Brackenvow
{

class AssetCatalogue;

/// The environment scene of a battle, from the model, the lighting and the stage file of that name.
SceneDefinition ArenaScene(const AssetCatalogue& catalogue, const std::string& name);

} // namespace Brackenvow
