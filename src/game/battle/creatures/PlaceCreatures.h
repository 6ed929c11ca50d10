#pragma once

#include "engine/scene/GameObject.h"
#include "shared-data/rules/Formation.h"

namespace Brackenvow
{

struct EnvironmentSceneProvider;

/// The formation. Its object's six children are the slots: the local player's row of three, then the opponent's.
class PlaceCreatures final : public Component
{
public:
    static constexpr std::size_t PartySize = Formation::PartySize;

    PlaceCreatures();

    GameObject& GetChildByIndex(std::size_t index) const { return *GetObject().Children().at(index); }
    /// The first slot on which nothing stands, or null.
    GameObject* GetFreeChild() const;

    /// Spaces the slots as the environment asks, turns the rows to each other and sets them on the ground.
    void Place();

private:
    void OnCreate() override;
    void Ground(Transform& slot) const;

    Injected<EnvironmentSceneProvider> _environment;
};

} // namespace Brackenvow
