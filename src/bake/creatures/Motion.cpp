/*
 * Samples animation tracks into poses for each bone. SampleTracks sums all tracks, mirrored ones
 * included, into one row of offsets per bone, and ToMotion then applies the sums to the rest pose.
 * Since tracks only add, their order does not matter beyond rounding.
 */
#include "bake/creatures/Motion.h"

namespace Brackenvow::Bake
{

namespace
{

struct Offset
{
    vec3 Turn{0};
    vec3 Move{0};
    vec3 Grow{0};
};

// Keys must be in ascending time. With keys [0.5, 10, 0, 0] and [1, 0, 0, 0], time 0.25 gives x =
// 5, halfway up from the implied zero. A key at time 0 replaces that zero start.
vec3 Evaluate(std::span<const vec4> keys, float time)
{
    float start = 0;
    vec3 value(0);
    for (const vec4 key : keys)
    {
        const vec3 next(key[1], key[2], key[3]);
        if (time < key[0])
            return glm::mix(value, next, glm::smoothstep(start, key[0], time));
        start = key[0];
        value = next;
    }
    return value;
}

void AddTrack(std::vector<Offset>& frames, const Track& track, bool mirrored)
{
    const vec3 side = mirrored ? MirrorX : vec3(1);
    // A mirror image reverses turns on the opposite axes from moves, hence the negated sign.
    const vec3 spin = mirrored ? -MirrorX : vec3(1);
    // Mirror is read only for the mirrored pass, which the caller starts only if it is set.
    const float lag = track.Lag + (mirrored ? *track.Mirror : 0);
    for (std::size_t i = 0; i < frames.size(); ++i)
    {
        // Runs from 0 to 1 with both ends included, so it needs at least two frames.
        const float time = static_cast<float>(i) / static_cast<float>(frames.size() - 1);
        const float wave = std::sin(Tau * (time * track.Cycles - lag));
        frames[i].Turn += (Evaluate(track.Turn, time) + track.Swing * wave) * spin;
        frames[i].Move += (Evaluate(track.Move, time) + track.Bob * wave) * side;
        frames[i].Grow += Evaluate(track.Grow, time) + track.Pulse * wave;
    }
}

NodeMotion ToMotion(std::size_t bone, vec3 rest, const std::vector<Offset>& frames)
{
    // A channel that stays zero in all frames is left empty, so the bone gets no keys for it.
    const auto uses = [&](vec3 Offset::* channel) {
        return std::ranges::any_of(frames, [&](const Offset& frame) { return frame.*channel != vec3(0); });
    };
    const bool moves = uses(&Offset::Move), turns = uses(&Offset::Turn), grows = uses(&Offset::Grow);
    NodeMotion motion{static_cast<int>(bone)};
    for (const Offset& frame : frames)
    {
        if (moves)
            motion.Positions.push_back(rest + frame.Move);
        if (turns)
            motion.Rotations.push_back(Rotation(frame.Turn));
        if (grows)
            motion.Scales.push_back(1.0f + frame.Grow);
    }
    return motion;
}

} // namespace

std::vector<NodeMotion> SampleTracks(std::span<const Track> tracks, const Skeleton& skeleton, std::size_t frames)
{
    std::vector offsets(skeleton.Bones().size(), std::vector<Offset>(frames));
    for (const Track& track : tracks)
    {
        const std::size_t bone = skeleton.IndexOf(track.Bone);
        AddTrack(offsets[bone], track, false);
        if (track.Mirror)
            AddTrack(offsets[skeleton.Bones()[bone].Twin], track, true);
    }
    std::vector<NodeMotion> motions;
    // Every bone gets an entry, even one without tracks, so an entry's position equals its bone
    // index.
    for (std::size_t bone = 0; bone < offsets.size(); ++bone)
        motions.push_back(ToMotion(bone, skeleton.OffsetFromParent(bone), offsets[bone]));
    return motions;
}

} // namespace Brackenvow::Bake
