#pragma once

#include "bake/environments/EnvironmentSource.h"

namespace Brackenvow::Bake
{

float HeightAt(const TerrainSource& terrain, vec2 place);

/// Fine in the middle, where the creatures stand, and coarse towards the horizon.
Mesh MeshTerrain(const TerrainSource& terrain, const Palette& palette);

/// Empty when the terrain nowhere dips below the water.
Mesh MeshWater(const WaterSource& water, const TerrainSource& terrain, const Palette& palette);

} // namespace Brackenvow::Bake
