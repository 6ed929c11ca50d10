#pragma once

#include "engine/scene/Component.h"

namespace Brackenvow
{

/// Keeps a tutorial window on a creature's bar around the creature as the camera sees it, bar and all, so that each
/// creature has a frame of its own size however far it stands. It sits on the window, which the creature owns. Main
/// thread.
class CreatureWindow final : public Component
{
private:
    void OnLateUpdate(float deltaTime) override;
};

} // namespace Brackenvow
