#pragma once

#include <algorithm>
#include <array>

namespace Brackenvow
{
/// What the drawing of the world may spend.
struct QualitySettings
{
    enum class Smoothing
    {
        None,
        /// Edges are found and blurred in the finished picture.
        Filtered,
        Multisampled,
    };

    enum class Shadows
    {
        BlobsOnly,
        /// The scenery casts sun shadows, which are drawn once and kept.
        Scenery,
        /// Everything casts soft sun shadows, drawn again each frame.
        Everything,
    };

    /// The size at which the world is drawn, as a share of the screen's. The interface is always sharp.
    float RenderScale = 1;
    Smoothing Edges = Smoothing::Filtered;
    Shadows Shadowing = Shadows::Scenery;
    /// The share of an effect's particles that is emitted.
    float ParticleShare = 1;

    static constexpr int LevelCount = 3;

    /// Low, default and high for 0, 1 and 2.
    static constexpr QualitySettings OfLevel(int level)
    {
        constexpr std::array<QualitySettings, LevelCount> Levels = {{
            {0.75f, Smoothing::None, Shadows::BlobsOnly, 0.5f},
            {1, Smoothing::Filtered, Shadows::Scenery, 1},
            {1, Smoothing::Multisampled, Shadows::Everything, 1},
        }};
        return Levels[std::size_t(std::clamp(level, 0, LevelCount - 1))];
    }

    bool operator==(const QualitySettings&) const = default;
};
} // namespace Brackenvow
