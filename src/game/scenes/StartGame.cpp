#include "game/scenes/StartGame.h"

#include "engine/platform/Engine.h"

namespace Brackenvow
{

void StartGame(Engine& engine, const LaunchOptions& options)
{
    if (!options.Scene)
        return;
    World& world = engine.GetWorld();
    if (!world.HasScene(*options.Scene))
        throw std::runtime_error("There is no scene named \"" + *options.Scene + "\".");
    world.LoadScene(*options.Scene, LoadSceneMode::Single);
}

} // namespace Brackenvow
