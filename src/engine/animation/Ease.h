#pragma once

namespace Brackenvow
{
/// How a motion spends its time: In starts slowly, Out ends slowly.
enum class Ease
{
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    OutCubic,
    OutSine,
    InOutSine,
    OutExpo,
    /// Overshoots a little, then settles.
    OutBack,
};

/// The progress at `time`; both run from 0 to 1.
float Evaluate(Ease ease, float time);
} // namespace Brackenvow
