#pragma once

#include <string>
#include <string_view>

namespace Brackenvow::Bake
{

/// The bytes of a PNG file that shows the drawing. Throws std::runtime_error when the SVG is faulty.
std::string RasteriseToPng(std::string_view svg, int width, int height);

} // namespace Brackenvow::Bake
