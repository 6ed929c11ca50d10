#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneLoad.h"

namespace Brackenvow
{

/// Loads scenes and drives the loader's progress bars meanwhile. It lives on a persistent object.
class SceneControllerService final : public Component
{
public:
    /// Returns at once. `onComplete`, if there is one, is called three frames after the scene is there. A scene that
    /// cannot be built means broken content, from which no screen could recover: the game then quits with an error.
    void LoadScene(std::string sceneName, std::function<void()> onComplete, LoadSceneMode mode);

private:
    Routine Load(std::string sceneName, std::function<void()> onComplete, LoadSceneMode mode);
};

} // namespace Brackenvow
