#pragma once

#include "engine/assets/Model.h"

namespace Brackenvow
{
/// Reads a binary glTF file that holds all of its own data. Throws std::runtime_error when it is damaged. Any thread.
Model ImportGltf(std::string_view bytes);
} // namespace Brackenvow
