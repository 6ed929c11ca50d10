#pragma once

#include "engine/render/Bounds.h"
#include "engine/scene/Component.h"
#include "game/tools/StandAloneSide.h"

#include <list>

namespace Brackenvow
{

class CreatureGeneratorDataProvider;
class Input;
class UnitAnimator;

/// A developer's check of assembly and animation: each press of the space key spawns a grid of creatures, a row for
/// each variant of the parts, which then go through their animations for ever. The back button leaves it, and with it
/// the program, as it leaves the game from its first screen.
class AddressableSpawnTest final : public Component
{
public:
    explicit AddressableSpawnTest(GameObject& parent);

    void LoadAsset();

    /// Where the grid's creatures stand, under the parent, from their feet to the tips of their ears.
    static Bounds GridBounds();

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
