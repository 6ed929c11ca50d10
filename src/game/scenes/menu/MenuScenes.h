#pragma once

namespace Brackenvow
{

class Scene;
class World;

/// Registers "MainMenu" and "MainMenu_Environment" with their popups. The project scope must have been built.
void RegisterMenuScenes(World& world);

/// Adds what must outlast scene loads: the loader, the matchmaking overlay, the lost-connection view and the
/// tutorial's fade.
void BuildOverlays(Scene& persistent);

} // namespace Brackenvow
