#pragma once

#include <filesystem>

namespace Brackenvow
{

class Camera;
class Image;

/// Turns and zooms a camera with a clear background until all that it sees just fills a picture of that shape.
void FrameSilhouette(Camera& camera, float aspect);

/// Writes the file whole or not at all, and creates its folder if need be. Throws an error that says what went wrong.
void SavePortrait(const Image& image, const std::filesystem::path& file);

} // namespace Brackenvow
