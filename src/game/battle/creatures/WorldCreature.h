#pragma once

#include "engine/scene/GameObject.h"
#include "game/battle/creatures/CreatureTypes.h"
#include "shared-data/rules/GamePlayDefaultCreature.h"

#include <map>

namespace Brackenvow
{

class CreatureAbility;
class CreatureBar;
class GroundDecal;
class Outline;
class Player;
class UnitAnimator;
class VFXService;
class VFXTarget;

/// The root of every creature model, in a battle or on a menu's stage.
///
/// In a battle it is also the creature that the rules act on: it forwards to a rules creature of its own, on which
/// confirmed casts are replayed, and which is brought back in line with the room's at the end of each turn. A
/// creature that was never initialised has only its looks; nothing of the rules may be asked of it.
class WorldCreature final : public Component, public IGamePlayCreature
{
public:
    /// The `VFXTarget` must be on the same object. `selectionMark` shows while the creature is the acting one.
    WorldCreature(Outline& outline, GroundDecal& decalProjector, GameObject& selectionMark);

    // Setting up for a battle, in this order.
    void Initialize(CreaturePtr core, Player& player);
    void InitializeElements(CreatureBar& creatureBar);
    void PostInitialize();

    void SetVisualsReady();
    bool IsVisualsReady() const { return _visualsReady; }

    /// The room's creature, which is ahead of this one while casts wait to be replayed.
    const CreaturePtr& Core() const { return _core; }
    const IReadOnlyGamePlayObservableVariable<CreatureState>& StateCreature() const { return _state; }
    bool IsDead() const { return _state.Value() == CreatureState::Dead; }
    bool IsSelected() const { return _state.Value() == CreatureState::Selected; }
    bool IsStunned() const;
    bool HasActionPoints() const { return ActionPoints().Value() > 0; }
    bool IsCreatureInAbilityExecutingState() const;
    std::vector<AbilityPtr> GetInternalAbilities() const { return Rules().Abilities(); }
    /// How far from its victim it stops to strike.
    float GetAttackRange() const;

    VFXTarget& GetVFXTarget() const;
    /// Null until a body has been assembled.
    UnitAnimator* GetUnitAnimator() const;
    Outline& GetOutline() const { return *_outline; }
    GroundDecal& GetDecalProjector() const { return *_decalProjector; }
    CreatureBar* GetCreatureBar() const { return _creatureBar.Get(); }

    /// The dead show none.
    void SetCreatureOutline(UnitOutline outline);
    void SetCreatureOutlineImmediate(UnitOutline outline);
    /// The dead ignore it.
    void SetSelectionState(bool select);

    Routine Attack(CreatureAnimationType type);
    Routine WaitForAnimationFinish();
    Routine Move(Vector3 position, bool setIdle);
    Routine Rotate(Quaternion rotation);
    Routine LookAt(const GameObject& target);
    void SetIdle(bool setIdle);

    /// Has the player choose the targets, unless they are given.
    void ExecuteAbilityClient(CreatureAbility& ability, std::optional<CreatureTargets> targets = std::nullopt);
    /// Replays a cast that the node has confirmed.
    void ExecuteAbilityServer(CreatureAbility& ability, Handle<WorldCreature> worldCaster, CreatureTargets targets,
                              int salt, std::function<void()> callback);

    /// The end of a turn as the rules have it, without the resynchronisation that `AfterTurnTick` adds.
    void PlayAfterTurnTick();

    std::vector<std::shared_ptr<CreatureAbility>> BaseAbilities;
    /// Targets have been chosen on this client.
    Event<WorldCreature&, CreatureAbility&, const CreatureTargets&> OnAbilityCasted;
    Event<> OnStunned;

    SnapshotPtr Snapshot() const override { return Rules().Snapshot(); }
    StatePtr State() const override { return Rules().State(); }
    void SetState(SnapshotPtr snapshot, StatePtr state) override { Rules().SetState(snapshot, state); }
    void PreTurnTick() override { Rules().PreTurnTick(); }
    void TurnTick() override { Rules().TurnTick(); }
    void AfterTurnTick() override;

    EffectorList Effectors() const override { return Rules().Effectors(); }
    IGamePlayPlayer* PlayerRef() const override { return Rules().PlayerRef(); }
    const IReadOnlyGamePlayObservableVariable<float>& HealthCurrent() const override { return Rules().HealthCurrent(); }
    const IReadOnlyGamePlayObservableVariable<int>& ActionPoints() const override { return Rules().ActionPoints(); }
    std::vector<AbilityPtr> Abilities() const override;
    std::shared_ptr<PartMap> NftMetadataAttributes() const override { return Rules().NftMetadataAttributes(); }
    const Event<const EffectorPtr&>& OnAddEffector() const override { return Rules().OnAddEffector(); }
    const Event<const EffectorPtr&>& OnRemoveEffector() const override { return Rules().OnRemoveEffector(); }
    const Event<>& OnPreTurnTick() const override { return Rules().OnPreTurnTick(); }
    const Event<>& OnTurnTick() const override { return Rules().OnTurnTick(); }
    const Event<>& OnAfterTurnTick() const override { return Rules().OnAfterTurnTick(); }
    bool IsAlive() const override { return Rules().IsAlive(); }
    bool IsAvailable() const override { return Rules().IsAvailable(); }
    void AddEffector(IGamePlayCreature* caster, EffectorDataPtr data) override { Rules().AddEffector(caster, data); }
    void RemoveEffector(EffectorPtr effector) override { Rules().RemoveEffector(effector); }
    void RemoveEffector(EffectorDataPtr effectorData) override { Rules().RemoveEffector(effectorData); }
    EffectorList GetOvveridedEffectors(const EffectorList& effectors, IGamePlayCreature* caster,
                                       const IGamePlayCreatureEffector& effector) override;
    void ChangeHealth(IGamePlayCreature* caster, float value, AbilityDamageType damageType,
                      bool reactToDamage) override;
    void SetActionPoints(int value) override { Rules().SetActionPoints(value); }
    float CalculateHealthChange(float damage, AbilityDamageType damageType, bool simulate) override;
    EffectorPtr GetImmunityForDamageTypeIfExist(AbilityDamageType type) const override;
    EffectorList GetDamageReactiveEffectors() const override { return Rules().GetDamageReactiveEffectors(); }
    float GetResistanceForDamageType() const override { return Rules().GetResistanceForDamageType(); }
    float GetAttackModifier() const override { return Rules().GetAttackModifier(); }
    EffectorList GetTargetDisruptionEffectors() const override { return Rules().GetTargetDisruptionEffectors(); }

    /// Takes down the icons and effects of effectors that the rules have dropped without a word.
    void HideDroppedEffectors();

private:
    GamePlayDefaultCreature& Rules() const;
    void ShowEffector(const EffectorPtr& effector);
    void HideEffector(const EffectorPtr& effector);
    void OnHealthChanged(const void* sender, const float& previous, const float& current);
    void SetCreatureState(CreatureState state);

    Injected<VFXService> _vfxService;
    Handle<Outline> _outline;
    Handle<GroundDecal> _decalProjector;
    Handle<GameObject> _selectionMark;
    Handle<CreatureBar> _creatureBar;
    mutable Handle<UnitAnimator> _unitAnimator;
    mutable Handle<VFXTarget> _vfxTarget;
    CreaturePtr _core;
    std::unique_ptr<GamePlayDefaultCreature> _defaultCreature;
    GamePlayObservableVariable<CreatureState> _state{this, CreatureState::Normal};
    /// Every effector that shows, with its lasting effect if it has one.
    std::map<EffectorPtr, Handle<GameObject>> _lastingVfxEffectors;
    bool _isInitialized = false;
    bool _visualsReady = false;
};

} // namespace Brackenvow
