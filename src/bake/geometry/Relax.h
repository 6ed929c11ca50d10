#pragma once

#include "bake/geometry/Field.h"

namespace Brackenvow::Bake
{

/// Evens out a coarse mesh of the field's surface by turning edges and sliding vertices, so that slivers go and the
/// vertices gather where the surface bends. The mesh needs its normals. Vertices at x = 0 stay on that plane.
void Relax(Mesh& mesh, const Field& field);

} // namespace Brackenvow::Bake
