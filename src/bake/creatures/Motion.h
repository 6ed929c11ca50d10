#pragma once

#include "bake/geometry/GltfWriter.h"
#include "bake/geometry/Skeleton.h"

namespace Brackenvow::Bake
{

/// What one bone does during a clip, relative to its rest. Keys are [time, x, y, z], the time from 0 to 1, and the
/// value eases from key to key. It starts from zero, and after the last key it stays. Tracks of one bone add up.
struct Track
{
    Reference Bone;
    /// Degrees.
    std::vector<vec4> Turn;
    std::vector<vec4> Move;
    /// Added to a scale of 1.
    std::vector<vec4> Grow;
    /// Amplitudes of a sine wave on the same three channels.
    vec3 Swing{0};
    vec3 Bob{0};
    vec3 Pulse{0};
    float Cycles = 1;
    /// How much of a cycle the wave lags.
    float Lag = 0;
    /// Moves the bone's twin as a mirror image, whose wave lags by this much more.
    std::optional<float> Mirror;
};
BOOST_DESCRIBE_STRUCT(Track, (), (Bone, Turn, Move, Grow, Swing, Bob, Pulse, Cycles, Lag, Mirror))

/// The poses of the bones that the tracks move, at evenly spaced frames. `NodeMotion::Node` is the bone's index.
std::vector<NodeMotion> SampleTracks(std::span<const Track> tracks, const Skeleton& skeleton, std::size_t frames);

} // namespace Brackenvow::Bake
