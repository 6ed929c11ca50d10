#pragma once

namespace Brackenvow
{
class World;

/// Adds the systems that move and show the world's objects: tweens, virtual cameras, ray casts, effects and drawing.
void AddStageSystems(World& world);
} // namespace Brackenvow
