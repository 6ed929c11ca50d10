#pragma once

#include "engine/scene/Component.h"

namespace Brackenvow
{

/// Marks the popup that offers the tutorial.
class WelcomeTutorialPopupUI final : public Component
{
};

} // namespace Brackenvow
