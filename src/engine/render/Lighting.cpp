/*
 * Checks the sun direction, fog range and shadow radius in that order and throws for the first bad
 * one; equal fog distances are refused too.
 */
#include "engine/render/Lighting.h"

#include <stdexcept>

namespace Brackenvow
{
void Lighting::Validate() const
{
    if (SunDirection == Vector3(0))
        throw std::runtime_error("SunDirection: must not be zero");
    if (FogEnd <= FogStart)
        throw std::runtime_error("FogEnd: must lie beyond FogStart");
    if (ShadowRadius <= 0)
        throw std::runtime_error("ShadowRadius: must be above 0");
}
} // namespace Brackenvow
