#pragma once

namespace Brackenvow
{

class World;

/// Registers the scene "Game", the arenas, the templates of what a battle puts into the world, and the result popups.
/// The project's scope must have been built.
void RegisterBattleScenes(World& world);

} // namespace Brackenvow
