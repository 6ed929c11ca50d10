#pragma once

#include "engine/animation/VirtualCamera.h"
#include "engine/scene/GameObject.h"

namespace Brackenvow
{

class EnvironmentSceneData;

/// Hands the battle what the loaded environment scene says about itself. The project scope owns it.
struct EnvironmentSceneProvider
{
    /// Of the environment scene that was set up last.
    Handle<EnvironmentSceneData> SceneData;
};

/// Where an environment scene wants the formation and the camera. Distances are in metres.
class EnvironmentSceneData final : public Component
{
public:
    void Construct(EnvironmentSceneProvider& environmentSceneProvider) { environmentSceneProvider.SceneData = this; }

    /// Between neighbours in a row.
    float Spacing = 1;
    /// How far each of the middle pair steps forward.
    float CenterOffset = 1;
    /// From the centre to each row.
    float GroupOffset = 4;
    Handle<Brackenvow::VirtualCamera> VirtualCamera;
    Handle<GameObject> CreatureCenter;
};

/// Marks the object at which an environment scene centres the formation.
class SpawnPositionSyncPoint final : public Component
{
};

} // namespace Brackenvow
