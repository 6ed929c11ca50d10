#pragma once

#include "base/Event.h"
#include "engine/scene/GameObject.h"
#include "game/battle/creatures/CreatureTypes.h"
#include "game/foundation/data/IconTable.h"

namespace Brackenvow
{

class GameCreatureSelectionUI;
class InputService;
struct RaycastHit;

/// The creature bar. It decides which of the local player's creatures acts: the one that is tapped, in the bar or in
/// the world, and the next one when that has no action point left.
class GameCreaturesSelectionsUI final : public Component
{
public:
    explicit GameCreaturesSelectionsUI(std::vector<Handle<GameCreatureSelectionUI>> selections);

    /// Throws std::out_of_range for more creatures than it has entries.
    void Initialize(CreatureList creatures);

    /// May be empty.
    Handle<WorldCreature> SelectedCreature() const;
    /// Selects the first that can act, or else the first.
    void ForceSelectCreatureWithActionPoints();
    /// Selects it if it can act; for none, deselects all.
    void OnClick(Handle<WorldCreature> creature) { OnClickInternal(std::move(creature), /*forceSelect=*/false); }
    void UpdateAllCreatures();

    Event<Handle<WorldCreature>> CreatureSelected;

private:
    void OnClickInternal(Handle<WorldCreature> creature, bool forceSelect);
    void OnHit(GameObject& object, const RaycastHit& hit);
    void OnActionPointsChanged(GameCreatureSelectionUI& entry, int points);
    Handle<WorldCreature> FirstWithActionPoints() const;

    Injected<InputService> _inputService;
    Injected<IconsData> _iconsData;
    std::vector<Handle<GameCreatureSelectionUI>> _selections;
    CreatureList _creatures;
};

} // namespace Brackenvow
