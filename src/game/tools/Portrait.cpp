/*
 * Aims and zooms a camera at what it draws, and writes pictures to disk. FrameSilhouette captures
 * a small sketch, finds the box around its visible pixels and converts that box into a new
 * direction and field of view. SavePortrait encodes to a draft beside the target and renames it
 * into place, removing the draft on failure.
 */
#include "game/tools/Portrait.h"

#include "base/TextFormat.h"
#include "engine/render/Camera.h"

#include <fstream>

namespace Brackenvow
{

namespace
{

constexpr int SketchHeight = 160;
constexpr float Margin = 1.1f;

/// The box around what is not transparent, with the picture running from -1 to 1 and Y up.
struct Silhouette
{
    explicit Silhouette(const Image& image)
    {
        const Vector2 size(image.Width(), image.Height());
        for (int y = 0; y < image.Height(); ++y)
        {
            for (int x = 0; x < image.Width(); ++x)
            {
                if (image.At(x, y).A == 0)
                    continue;
                // Image rows count down from the top, so y is turned over. In a sketch 160 high,
                // row 0 spans 159 to 160 and its upper edge lands at 1.
                const Vector2 corner(x, image.Height() - 1 - y);
                Min = glm::min(Min, corner / size * 2.0f - 1.0f);
                Max = glm::max(Max, (corner + 1.0f) / size * 2.0f - 1.0f);
            }
        }
    }

    bool IsEmpty() const { return Min.x > Max.x; }

    // The box starts inside out, so the first visible pixel sets both corners, and an image
    // without any leaves Min above Max.
    Vector2 Min{1};
    Vector2 Max{-1};
};

} // namespace

void FrameSilhouette(Camera& camera, float aspect)
{
    // Measured from a sketch, since no bounds know how far a hat, a wing or a pose reaches.
    const Silhouette seen(camera.Capture(static_cast<int>(SketchHeight * aspect), SketchHeight));
    if (seen.IsEmpty())
        return;

    const float slope = std::tan(glm::radians(camera.FieldOfView) / 2);
    const Vector2 centre = (seen.Min + seen.Max) / 2.0f * Vector2(slope * aspect, slope);
    const Vector2 halfSize = (seen.Max - seen.Min) / 2.0f;

    Transform& pose = camera.GetTransform();
    pose.LookAt(pose.Position() + pose.Rotation() * Vector3(centre, 1));
    // The larger half decides, so that both directions fit. With halves of 0.5 and 0.3, the
    // tangent shrinks to 0.5 * 1.1 = 0.55 of its old value.
    camera.FieldOfView = 2 * glm::degrees(std::atan(slope * std::max(halfSize.x, halfSize.y) * Margin));
}

void SavePortrait(const Image& image, const std::filesystem::path& file)
{
    namespace Files = std::filesystem;
    const Files::path target = Files::weakly_canonical(Files::absolute(file));
    if (Files::exists(target) && !Files::is_regular_file(target))
        throw std::runtime_error("it is there already, and is no ordinary file");
    Files::create_directories(target.parent_path());

    const Files::path draft = target.parent_path() / ("." + NewGuid() + ".png");
    std::ofstream stream(draft, std::ios::binary);
    stream << image.EncodePng();
    // Closing flushes the last bytes, so a full disk shows in the stream's state before the
    // rename.
    stream.close();

    std::error_code error(stream ? 0 : errno, std::generic_category());
    if (stream)
        Files::rename(draft, target, error);
    if (!stream || error)
    {
        std::error_code ignored;
        Files::remove(draft, ignored);
        throw std::runtime_error(error.message());
    }
}

} // namespace Brackenvow
