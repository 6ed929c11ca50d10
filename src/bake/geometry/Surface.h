#pragma once

#include "bake/geometry/Field.h"

namespace Brackenvow::Bake
{

/// The surface of a field as a closed mesh of about that many triangles, with positions and normals. The field must be
/// the same left and right, and lie within 2 m of the origin.
Mesh MeshSurface(const Field& field, std::size_t triangles);

} // namespace Brackenvow::Bake
