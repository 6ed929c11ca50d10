#pragma once

namespace Brackenvow
{

class Scene;

/// Builds the battle's screen, and binds its hand, cancel zone, creature bar and turn display into the scene's scope.
void BuildBattleScreen(Scene& scene);

} // namespace Brackenvow
