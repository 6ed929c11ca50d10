#pragma once

#include "engine/scene/Scene.h"

namespace Brackenvow::Testing
{

/// Builds a screen with every widget on it, in front of a small stage. "Play" opens the popup "Dialog".
void BuildGallery(Scene& scene);

} // namespace Brackenvow::Testing
