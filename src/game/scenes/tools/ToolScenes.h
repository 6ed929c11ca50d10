/*
 * Names the two tool scenes and declares the call that registers both.
 */
#pragma once

namespace Brackenvow
{

class World;

inline constexpr const char* ImageToolScene = "creature-image";
inline constexpr const char* SpawnTestScene = "spawn-test";

void RegisterToolScenes(World& world);

} // namespace Brackenvow
