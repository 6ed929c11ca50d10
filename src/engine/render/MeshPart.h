#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Brackenvow
{
/// What one draw call shows.
struct MeshPart
{
    std::shared_ptr<const Mesh> Shape;
    Material Surface;
};
} // namespace Brackenvow
