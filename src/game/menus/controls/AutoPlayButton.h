#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/data/AutoPlaySettings.h"

namespace Brackenvow
{

/// Lets a developer's button switch the auto-player on. It takes over when the menu is next entered.
/// No scene places one yet.
class AutoPlayButton final : public Component
{
public:
    void StartAutoPlay() { _autoPlaySettings->ToggleAutoPlay(true); }

private:
    Injected<AutoPlaySettings> _autoPlaySettings;
};

} // namespace Brackenvow
