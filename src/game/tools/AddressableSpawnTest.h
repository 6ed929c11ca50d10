#pragma once

#include "engine/scene/Component.h"
#include "game/tools/StandAloneSide.h"

#include <list>

namespace Brackenvow
{

class CreatureGeneratorDataProvider;
class Input;
class UnitAnimator;

/// A developer's check of assembly and animation: each press of the space key spawns a grid of creatures, a row for
/// each variant of the parts, which then go through their animations for ever.
class AddressableSpawnTest final : public Component
{
public:
    explicit AddressableSpawnTest(GameObject& parent);

    void LoadAsset();

private:
    void OnStart() override;
    void OnUpdate(float deltaTime) override;

    Routine CreateAllRows(StandAloneSide* side);
    Routine PlayAnimationsInSequence();

    Handle<GameObject> _parent;
    Injected<CreatureFactory> _creatureFactory;
    Injected<CreatureGeneratorDataProvider> _dataProvider;
    Injected<Input> _input;
    Task<> _preload;
    std::list<StandAloneSide> _sides;
    std::vector<Handle<UnitAnimator>> _animators;
};

} // namespace Brackenvow
