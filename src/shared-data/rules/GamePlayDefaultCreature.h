#pragma once

#include "shared-data/rules/IGamePlayPlayer.h"

namespace Brackenvow
{

/// When a new creature gets the effects that its state record lists. Their casters and definitions may belong to
/// creatures that do not exist yet, so whoever builds several creatures defers them until all are there.
enum class ListedEffectors
{
    PlaceNow,
    Defer
};

/// A creature by the rules that the server shares: every number, order and rounding here must match the server's.
///
/// It need not be among its player's creatures: the battle keeps copies of its own, which look up the casters of their
/// effects in the player's room. Without a state record it starts at full health.
class GamePlayDefaultCreature final : public IGamePlayCreature
{
public:
    GamePlayDefaultCreature(IGamePlayPlayer& player, SnapshotPtr snapshot, StatePtr state,
                            ListedEffectors effectors = ListedEffectors::PlaceNow);

    SnapshotPtr Snapshot() const override { return _snapshot; }
    StatePtr State() const override { return _state; }
    /// A null state keeps the current values. An effect whose definition is nowhere in the room is left out.
    void SetState(SnapshotPtr snapshot, StatePtr state) override;
    /// Does what ListedEffectors::Defer put off, if anything.
    void PlaceDeferredEffectors();

    EffectorList Effectors() const override { return _effectors; }
    IGamePlayPlayer* PlayerRef() const override { return _player.Get(); }
    const IReadOnlyGamePlayObservableVariable<float>& HealthCurrent() const override { return _healthCurrent; }
    const IReadOnlyGamePlayObservableVariable<int>& ActionPoints() const override { return _actionPoints; }
    std::vector<AbilityPtr> Abilities() const override { return _abilities; }
    std::shared_ptr<PartMap> NftMetadataAttributes() const override { return _parts; }

    const Event<const EffectorPtr&>& OnAddEffector() const override { return _onAddEffector; }
    const Event<const EffectorPtr&>& OnRemoveEffector() const override { return _onRemoveEffector; }
    const Event<>& OnPreTurnTick() const override { return _onPreTurnTick; }
    const Event<>& OnTurnTick() const override { return _onTurnTick; }
    const Event<>& OnAfterTurnTick() const override { return _onAfterTurnTick; }

    bool IsAlive() const override;
    bool IsAvailable() const override;

    void AddEffector(IGamePlayCreature* caster, EffectorDataPtr effectorData) override;
    void RemoveEffector(EffectorPtr effector) override;
    void RemoveEffector(EffectorDataPtr effectorData) override;
    EffectorList GetOvveridedEffectors(const EffectorList& effectors, IGamePlayCreature* caster,
                                       const IGamePlayCreatureEffector& effector) override;

    void ChangeHealth(IGamePlayCreature* caster, float value, AbilityDamageType damageType,
                      bool reactToDamage) override;
    void SetActionPoints(int value) override;
    float CalculateHealthChange(float damage, AbilityDamageType damageType, bool simulate) override;

    EffectorPtr GetImmunityForDamageTypeIfExist(AbilityDamageType type) const override;
    EffectorList GetDamageReactiveEffectors() const override;
    float GetResistanceForDamageType() const override;
    float GetAttackModifier() const override;
    EffectorList GetTargetDisruptionEffectors() const override;

    void PreTurnTick() override;
    void TurnTick() override;
    void AfterTurnTick() override;

private:
    void SyncEffectors();
    EffectorPtr CreateListedEffector(const RoomPlayerCreatureEffectorStateDto& record);
    void Append(const EffectorPtr& effector);
    float CalculateReceiveDamage(float damage, AbilityDamageType type, bool simulate);
    void TickAbilitiesAndEffectors(void (IGamePlayTurnTick::*tick)());
    IGamePlayRoom* Room() const;

    RulesLink<IGamePlayPlayer> _player;
    SnapshotPtr _snapshot;
    StatePtr _state;
    EffectorList _effectors;
    bool _areEffectorsDeferred;
    std::vector<AbilityPtr> _abilities;
    std::shared_ptr<PartMap> _parts;
    GamePlayObservableVariable<float> _healthCurrent{this, 0};
    GamePlayObservableVariable<int> _actionPoints{this, 0};

    Event<const EffectorPtr&> _onAddEffector;
    Event<const EffectorPtr&> _onRemoveEffector;
    Event<> _onPreTurnTick;
    Event<> _onTurnTick;
    Event<> _onAfterTurnTick;
};

} // namespace Brackenvow
