#pragma once

#include "engine/animation/VirtualCamera.h"
#include "engine/scene/GameObject.h"
#include "game/battle/effects/EnvironmentSceneProvider.h"

namespace Brackenvow
{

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
    /// How high above its place the camera's follow arm holds it as the battle's opening move begins.
    static constexpr float OpeningArmLength = 60;

    Handle<Brackenvow::VirtualCamera> VirtualCamera;
    Handle<GameObject> CreatureCenter;
};

} // namespace Brackenvow
