#pragma once

#include "engine/scene/Pose.h"

#include <string>
#include <vector>

namespace Brackenvow
{
/// The keys of one property of one node.
struct AnimationTrack
{
    enum class Property
    {
        Position,
        Rotation,
        Scale,
    };

    /// The names that lead from the animator's object to the node, joined by slashes.
    std::string Path;
    Property Animates = Property::Position;
    bool IsStepped = false;
    /// Rising, and never empty.
    std::vector<float> Times;
    /// One for each time; a rotation is x, y, z, w.
    std::vector<Vector4> Values;

    /// Writes the property's value at `time` into `pose`.
    void Sample(float time, Pose& pose) const;
};

/// One motion of a rig. Shared, and never changed once loaded.
struct AnimationClip
{
    std::string Name;
    float Duration = 0;
    std::vector<AnimationTrack> Tracks;
};
} // namespace Brackenvow
