#pragma once

#include "engine/assets/GltfAccessors.h"
#include "engine/render/MeshPart.h"

namespace Brackenvow::Gltf
{
/// The parts of each mesh of the file, with their materials and textures.
std::vector<std::vector<MeshPart>> ImportMeshes(const tinygltf::Model& file);
} // namespace Brackenvow::Gltf
