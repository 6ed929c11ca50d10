#pragma once

#include "base/Task.h"

#include <functional>

namespace Brackenvow
{

class Scene;
class World;

enum class LoadSceneMode
{
    /// Unloads every other scene first.
    Single,
    Additive,
};

/// How a scene comes to be.
struct SceneDefinition
{
    /// Creates the objects and binds the scene's services; see `Scene::Build`.
    std::function<void(Scene&)> Build;

    /// Optional: fetches what `Build` will need, while the old scenes still run.
    std::function<Task<>(World&)> Prepare;
};

/// A load in progress, shared between the world and whoever asked for it.
struct SceneLoad
{
    /// Where a prepared load waits for `AllowActivation`.
    static constexpr float HeldProgress = 0.9f;

    float Progress = 0;
    bool AllowActivation = true;
    bool IsDone = false;

    /// Set, with `IsDone`, if the scene could not be built. It has been logged.
    std::exception_ptr Failure;
};

} // namespace Brackenvow
