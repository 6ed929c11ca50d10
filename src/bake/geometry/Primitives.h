#pragma once

#include "bake/geometry/Piece.h"

namespace Brackenvow::Bake
{

/// The piece's own ball, box, lathe, tube or sheet, coloured but not yet placed. Empty when it has none.
Mesh MeshPrimitive(const Piece& piece, const Palette& palette);

} // namespace Brackenvow::Bake
