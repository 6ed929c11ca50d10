#pragma once

namespace Brackenvow
{

class Scene;

/// The tutorial's two hints, inactive until the tutorial finds them by their tags.
void BuildCombatHints(Scene& scene);

} // namespace Brackenvow
