/*
 * Maps a share of the time to a share of the progress, with one formula per curve and no state.
 */
#include "engine/animation/Ease.h"

#include <cmath>
#include <numbers>

namespace Brackenvow
{
float Evaluate(Ease ease, float time)
{
    // The ends are exact whatever the curve: at time 1 OutExpo's formula would give 1 - 2^-10,
    // about 0.999.
    if (time <= 0)
        return 0;
    if (time >= 1)
        return 1;

    constexpr float Pi = std::numbers::pi_v<float>;
    constexpr float Overshoot = 1.70158f;
    const float left = 1 - time;
    switch (ease)
    {
    case Ease::Linear:
        break;
    case Ease::InQuad:
        return time * time;
    case Ease::OutQuad:
        return 1 - left * left;
    case Ease::InOutQuad:
        return time < 0.5f ? 2 * time * time : 1 - 2 * left * left;
    case Ease::OutCubic:
        return 1 - left * left * left;
    case Ease::OutSine:
        return std::sin(time * Pi / 2);
    case Ease::InOutSine:
        return (1 - std::cos(time * Pi)) / 2;
    case Ease::OutExpo:
        return 1 - std::exp2(-10 * time);
    case Ease::OutBack:
        // At time 0.5 this is 1 + 0.25 * (1.70158 - 1.35079), about 1.088.
        return 1 + left * left * (Overshoot - (Overshoot + 1) * left);
    }
    return time;
}
} // namespace Brackenvow
