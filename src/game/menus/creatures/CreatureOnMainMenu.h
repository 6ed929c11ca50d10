#pragma once

#include "base/Event.h"
#include "game/menus/creatures/HealthDisplay.h"
#include "shared-data/records/CreatureRecords.h"

namespace Brackenvow
{

class CreatureGenerator;
class TemplateLibrary;
class VFXTarget;
class WorldCreature;
struct PlayerWorldItemsHolder;

/// A spot in the village where one of the account's creatures can stand, with its health above it.
class CreatureOnMainMenu final : public Component
{
public:
    struct Parts
    {
        Handle<GameObject> CreatureParent;
        Handle<GameObject> HealthGroup;
        HealthDisplay Health;
        /// Marks the spot as free.
        Handle<GameObject> PlusIcon;
        /// Lies on the spot while a creature shows there.
        Handle<GameObject> Shadow;
    };

    explicit CreatureOnMainMenu(Parts parts);

    /// Replaces the creature. Its parts are assembled over the next frames.
    void Initialize(AccountCreatureDto dto);
    /// Removes the creature, and leaves `Data` as it is.
    void Clear();
    /// Takes a new definition, and keeps the model and the current health.
    void UpdateData(CreatureDto creature);
    void GroundCreatures();

    // These change only what is shown.
    void SetHealth(float health, float maxHealth) { _parts.Health.Show(health, maxHealth); }
    void Heal(float amount);

    void SetHighlight(bool isHighlighted);
    void EnableHighlight();
    void DisableHighlight();

    // The creature alone.
    void ShowCreatureFull() { SetCreatureActive(true); }
    void HideCreatureFull() { SetCreatureActive(false); }
    // The creature with its health, or the plus in their place.
    void ShowCreatureModel() { SetOccupied(static_cast<bool>(_creature)); }
    void HideCreatureModel() { SetOccupied(false); }
    void HidePlusIcon();

    void Click() { OnClick.Raise(*this); }

    /// None until it has held a creature.
    std::optional<AccountCreatureDto> Data;
    /// Where effects play on the creature.
    Handle<VFXTarget> Target;
    Event<CreatureOnMainMenu&> OnClick;

private:
    void OnCreate() override { HidePlusIcon(); }
    void OnLateUpdate(float deltaTime) override;
    Routine Assemble(Handle<WorldCreature> creature, CreatureDto record);
    void ApplyOutline();
    void SetCreatureActive(bool isActive);
    void SetOccupied(bool isOccupied);

    Parts _parts;
    Handle<WorldCreature> _creature;
    Subscription _taps;
    bool _isHighlighted = false;
    Injected<PlayerWorldItemsHolder> _worldItems;
    Injected<TemplateLibrary> _templates;
    Injected<CreatureGenerator> _creatureGenerator;
};

} // namespace Brackenvow
