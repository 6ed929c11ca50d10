/*
 * Ties a creature's rules to what the player sees. Calls on the rules go through Rules() to a
 * private rules creature built from the core's snapshot and state, and its events come back as
 * status icons, effects, animations and a state that governs bar, collider and selection mark.
 * Initialize must run first, since InitializeElements subscribes to events of the rules creature;
 * PostInitialize then shows the effectors and the death that came before the subscriptions. It and
 * SetVisualsReady both check for death, so a fallen creature ends up lying whichever comes later.
 */
#include "game/battle/creatures/WorldCreature.h"

#include "base/TextFormat.h"
#include "engine/animation/Tweens.h"
#include "engine/physics/Collider.h"
#include "engine/render/GroundDecal.h"
#include "engine/render/Outline.h"
#include "game/battle/Player.h"
#include "game/battle/abilities/CreatureAbility.h"
#include "game/battle/creatures/UnitAnimator.h"
#include "game/battle/effects/VFXService.h"
#include "game/battle/effects/VFXTarget.h"
#include "game/battle/ui/CreatureBar.h"
#include "game/battle/ui/StatusBar.h"

#include <fmt/core.h>

namespace Brackenvow
{

namespace
{

constexpr float MoveSeconds = 0.75f;
constexpr float TurnSeconds = 0.3f;

struct Build
{
    float DecalSize;
    float AttackRange;
};

Build BuildOf(CreatureType type)
{
    switch (type)
    {
    case CreatureType::Brimlet:
    case CreatureType::Glimmerkin:
        return {1, 1};
    case CreatureType::Tidefang:
        return {1.3f, 1.2f};
    case CreatureType::Marrowick:
        return {2, 2};
    // A creature type without figures of its own stops here with an error instead of getting a
    // default size and range.
    default:
        throw std::out_of_range("No size is known for the creature type " + EnumName(type) + ".");
    }
}

/// In the order of `UnitOutline`.
constexpr Color OutlineColors[] = {Color::Clear, Color::Hex(0xffeb04), Color::Hex(0x00ff00), Color::Hex(0xff0000)};

bool IsStun(const EffectorPtr& effector)
{
    return effector->Data()->Type == CreatureAbilityEffectorDataType::StunEffector;
}

} // namespace

WorldCreature::WorldCreature(Outline& outline, GroundDecal& decalProjector, GameObject& selectionMark)
    : _outline(outline), _decalProjector(decalProjector), _selectionMark(selectionMark)
{}

void WorldCreature::Initialize(CreaturePtr core, Player& player)
{
    if (_isInitialized)
        return;
    // Moved into the member first, because the next line reads the snapshot and state through
    // _core and the parameter is empty by then.
    _core = std::move(core);
    _defaultCreature = std::make_unique<GamePlayDefaultCreature>(*player.Core, _core->Snapshot(), _core->State());
}

void WorldCreature::InitializeElements(CreatureBar& creatureBar)
{
    // ShowEffector and HideEffector dereference the bar, so it is stored before the subscriptions
    // can call them.
    _creatureBar = creatureBar;
    UntilDestroyed += OnAddEffector().Subscribe(this, &WorldCreature::ShowEffector);
    UntilDestroyed += OnRemoveEffector().Subscribe(this, &WorldCreature::HideEffector);
    UntilDestroyed += HealthCurrent().OnValueChanged().Subscribe(this, &WorldCreature::OnHealthChanged);
}

void WorldCreature::PostInitialize()
{
    if (_isInitialized)
        return;
    const CreatureType type = _core->Snapshot()->Type;
    const float decalSize = BuildOf(type).DecalSize;
    _decalProjector->Size = {decalSize, decalSize, 1};
    GetVFXTarget().Initialize(type);
    for (const auto& ability : BaseAbilities)
    {
        // Passes the cast on with this creature as the first argument, so that a listener need not
        // subscribe to each ability. BaseAbilities must be filled beforehand, as only the
        // abilities present now are connected.
        UntilDestroyed +=
            ability->OnAbilityCasted.Subscribe([this](CreatureAbility& cast, const CreatureTargets& targets) {
                OnAbilityCasted.Raise(*this, cast, targets);
            });
    }
    _isInitialized = true;

    // In a game that is rejoined, it may have been hurt or felled before it was built.
    for (const EffectorPtr& effector : Effectors())
        ShowEffector(effector);
    // The state starts as Normal, and damage taken before the subscription reached no handler, so
    // death has to be set by hand.
    if (!IsAlive())
        SetCreatureState(CreatureState::Dead);
    // Without a body there is nothing to lay down yet; SetVisualsReady repeats this check when the
    // body is there.
    if (UnitAnimator* animator = GetUnitAnimator(); animator && IsDead())
        animator->ShowDead();
}

void WorldCreature::SetVisualsReady()
{
    _visualsReady = true;
    _outline->Reinitialize();
    UnitAnimator* animator = GetUnitAnimator();
    if (!animator)
        return;
    // The VFXTarget resolves no bones until the rig counts as ready.
    GetVFXTarget().SetRigReady();
    if (IsDead())
        animator->ShowDead();
}

bool WorldCreature::IsStunned() const
{
    return std::ranges::any_of(Effectors(), IsStun);
}

bool WorldCreature::IsCreatureInAbilityExecutingState() const
{
    // A dead creature counts as idle here, even if one of its abilities is still in process.
    return !IsDead() && std::ranges::any_of(BaseAbilities, &CreatureAbility::AbilityInProcess);
}

float WorldCreature::GetAttackRange() const
{
    return BuildOf(_core->Snapshot()->Type).AttackRange;
}

VFXTarget& WorldCreature::GetVFXTarget() const
{
    if (!_vfxTarget)
        _vfxTarget = GetObject().GetComponent<VFXTarget>();
    return *_vfxTarget;
}

UnitAnimator* WorldCreature::GetUnitAnimator() const
{
    // A failed search is not remembered, so the animator is found once a body has been added, even
    // an inactive one.
    if (!_unitAnimator)
        _unitAnimator = GetObject().GetComponentInChildren<UnitAnimator>(Inactive::Include);
    return _unitAnimator.Get();
}

void WorldCreature::SetCreatureOutline(UnitOutline outline)
{
    // Asks the rules and not _state, because OnHealthChanged calls this before it sets the Dead
    // state.
    if (IsAlive())
        SetCreatureOutlineImmediate(outline);
    else
        _outline->SetEnabled(false);
}

void WorldCreature::SetCreatureOutlineImmediate(UnitOutline outline)
{
    if (!_outline->HasMeshes())
        _outline->Reinitialize();
    _outline->SetEnabled(true);
    // The range check keeps a value past the four colours from reading beyond the table; the tint
    // then stays as it was.
    if (const auto role = static_cast<std::size_t>(outline); role < std::size(OutlineColors))
        _outline->Tint = OutlineColors[role];
}

void WorldCreature::SetSelectionState(bool select)
{
    if (IsAlive())
        SetCreatureState(select ? CreatureState::Selected : CreatureState::Normal);
}

void WorldCreature::SetCreatureState(CreatureState state)
{
    _selectionMark->SetActive(state == CreatureState::Selected);
    // The fallen neither show a bar nor catch the finger that aims past them.
    if (_creatureBar)
        _creatureBar->GetObject().SetActive(state != CreatureState::Dead);
    if (Collider* collider = GetObject().GetComponent<Collider>())
        collider->SetEnabled(state != CreatureState::Dead);
    // Changed last, so that a listener finds the mark, bar and collider already in line with the
    // new state.
    _state.SetValue(state);
}

Routine WorldCreature::Attack(CreatureAnimationType type)
{
    // GetUnitAnimator fills _unitAnimator, which is why the member can be used directly after the
    // test. Without a body the result is an empty routine.
    return GetUnitAnimator() ? _unitAnimator->PlayAnimation(type) : Routine();
}

Routine WorldCreature::WaitForAnimationFinish()
{
    return GetUnitAnimator() ? _unitAnimator->WaitForAnimationFinish() : Routine();
}

Routine WorldCreature::Move(Vector3 position, bool setIdle)
{
    SetIdle(false);
    const Tween move = Tweens::Move(GetObject(), position, MoveSeconds).SetEase(Ease::InQuad);
    // With setIdle false nothing here brings the idle pose back; that is left to the caller or to
    // an "OnMoveFinished" animation event.
    if (setIdle)
        move.OnComplete([this] { SetIdle(true); });
    return move.WaitForCompletion();
}

Routine WorldCreature::Rotate(Quaternion rotation)
{
    return Tweens::Rotate(GetObject(), rotation, TurnSeconds).SetEase(Ease::Linear).WaitForCompletion();
}

Routine WorldCreature::LookAt(const GameObject& target)
{
    const Vector3 direction = NormalizedOrZero(target.GetTransform().Position() - GetTransform().Position());
    // Seen from (1, 0, 1), a target at (4, 0, 1) gives the direction (1, 0, 0). Two objects in the
    // same place give zero, which has no look rotation, so the creature keeps the one it has.
    return Rotate(direction == Vector3(0) ? GetTransform().Rotation() : LookRotation(direction));
}

void WorldCreature::SetIdle(bool setIdle)
{
    if (UnitAnimator* animator = GetUnitAnimator())
        Log::Guard([&] { animator->SetIdle(setIdle); });
}

void WorldCreature::ExecuteAbilityClient(CreatureAbility& ability, std::optional<CreatureTargets> targets)
{
    StartRoutine(ability.ExecuteClient(this, std::move(targets)));
}

void WorldCreature::ExecuteAbilityServer(CreatureAbility& ability, Handle<WorldCreature> worldCaster,
                                         CreatureTargets targets, int salt, std::function<void()> callback)
{
    StartRoutine(ability.ExecuteServer(std::move(worldCaster), std::move(targets), salt, std::move(callback)));
}

void WorldCreature::PlayAfterTurnTick()
{
    Rules().AfterTurnTick();
    // Read after the tick, so an effector that the tick removes no longer plays its update effect.
    for (const EffectorPtr& effector : Effectors())
    {
        _vfxService->PlayVFX(GetVFXTarget().Body().GetTransform().Position(), effector->Data()->UpdateParticlesVfxName,
                             /*destroyAutomatically=*/true);
    }
}

void WorldCreature::AfterTurnTick()
{
    PlayAfterTurnTick();
    // Comes after the tick, so that the core's snapshot and state have the last word over whatever
    // the replay arrived at.
    SetState(_core->Snapshot(), _core->State());
}

std::vector<AbilityPtr> WorldCreature::Abilities() const
{
    // These are the abilities of the scene's creature; GetInternalAbilities gives those of the
    // rules creature.
    return {BaseAbilities.begin(), BaseAbilities.end()};
}

EffectorList WorldCreature::GetOvveridedEffectors(const EffectorList& effectors, IGamePlayCreature* caster,
                                                  const IGamePlayCreatureEffector& effector)
{
    return Rules().GetOvveridedEffectors(effectors, caster, effector);
}

void WorldCreature::ChangeHealth(IGamePlayCreature* caster, float value, AbilityDamageType damageType,
                                 bool reactToDamage)
{
    Rules().ChangeHealth(caster, value, damageType, reactToDamage);
}

float WorldCreature::CalculateHealthChange(float damage, AbilityDamageType damageType, bool simulate)
{
    return Rules().CalculateHealthChange(damage, damageType, simulate);
}

EffectorPtr WorldCreature::GetImmunityForDamageTypeIfExist(AbilityDamageType type) const
{
    return Rules().GetImmunityForDamageTypeIfExist(type);
}

GamePlayDefaultCreature& WorldCreature::Rules() const
{
    // Every forwarded call ends here if Initialize has not run. That includes IsAlive, and through
    // it SetCreatureOutline and SetSelectionState, so a creature on a menu's stage can only use
    // SetCreatureOutlineImmediate.
    if (!_defaultCreature)
        throw std::logic_error("This creature takes no part in a battle. Initialise it first.");
    return *_defaultCreature;
}

void WorldCreature::ShowEffector(const EffectorPtr& effector)
{
    // The entry is made even when no lasting effect follows, because HideDroppedEffectors finds
    // the shown effectors by the keys of this map.
    Handle<GameObject>& lastingEffect = _lastingVfxEffectors[effector];
    _creatureBar->StatusBar->AddEffector(effector);
    if (IsStun(effector))
        OnStunned.Raise();

    const std::string& name = effector->Data()->ApplyParticlesVfxName;
    if (name.empty())
        return;
    // The name decides the lifetime: one that contains "lasting" stays until HideEffector destroys
    // it, any other goes after its entry's duration.
    const bool isLasting = name.find("lasting") != std::string::npos;
    const Handle<GameObject> effect = _vfxService->PlayVFX(GetVFXTarget(), name, /*destroyAutomatically=*/!isLasting);
    if (isLasting)
        lastingEffect = effect;
}

void WorldCreature::HideEffector(const EffectorPtr& effector)
{
    _creatureBar->StatusBar->RemoveEffector(effector);
    if (const std::string& name = effector->Data()->RemoveParticlesVfxName; !name.empty())
        _vfxService->PlayVFX(GetVFXTarget(), name, /*destroyAutomatically=*/true);
    // Taking the entry out of the map means a second call finds nothing to destroy. The handle is
    // empty for an effector without a lasting effect.
    if (const auto shown = _lastingVfxEffectors.extract(effector); shown && shown.mapped())
        shown.mapped()->Destroy();
}

void WorldCreature::HideDroppedEffectors()
{
    const EffectorList held = Effectors();
    // Loops over a copy, because HideEffector removes entries from the map itself.
    for (const auto& [effector, effect] : std::map(_lastingVfxEffectors))
    {
        if (std::ranges::find(held, effector) == held.end())
            HideEffector(effector);
    }
}

void WorldCreature::OnHealthChanged(const void*, const float& previous, const float& current)
{
    Log::Info(fmt::format("Health changed from {0} to {1}", FormatNumber(previous), FormatNumber(current)));
    if (UnitAnimator* animator = GetUnitAnimator())
        animator->OnHealthChanged({current, previous, Snapshot()->HealthMax});

    // IsAlive asks the rules, IsDead the state shown so far. A revived creature is alive while
    // still shown as dead, so it returns to Normal with its bar and collider. A mere wound meets
    // neither branch, so a selected creature stays selected.
    if (!IsAlive())
    {
        SetCreatureOutline(UnitOutline::None);
        SetCreatureState(CreatureState::Dead);
    }
    else if (IsDead())
    {
        SetCreatureState(CreatureState::Normal);
    }
}

} // namespace Brackenvow
