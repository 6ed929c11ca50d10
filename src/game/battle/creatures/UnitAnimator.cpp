/*
 * Turns battle happenings into animator triggers, and turns the animation events that come back
 * into flags that routines can wait on. Init chooses the controller and listens to the animator on
 * its own object; PostGenerateInit must come after it, because it hands that controller to every
 * animator found below. An attack fires one trigger on all animators, and the events of the body's
 * animator raise and lower the flag for that kind of attack, which both waits poll once a frame.
 */
#include "game/battle/creatures/UnitAnimator.h"

#include "base/Scheduler.h"
#include "base/Waits.h"
#include "engine/animation/Animator.h"
#include "game/battle/creatures/CreatureGeneratorDataProvider.h"
#include "game/foundation/data/PartToBoneData.h"

namespace Brackenvow
{

namespace
{

constexpr std::string_view StateDeath = "Death";
constexpr std::string_view StateHit = "Hit";
constexpr std::string_view ParamIsIdle = "IsIdle";
constexpr std::string_view Die = "Die";
// Upper limit for either wait, so that a clip that raises no event cannot hold up the awaiting
// routine for good.
constexpr double LongestWait = 2;

struct AttackNames
{
    std::string_view Trigger;
    std::string_view Struck;
    std::string_view Over;
};

/// In the order of `CreatureAnimationType`.
constexpr std::array<AttackNames, 3> Attacks = {{
    {"Melee", "ChangeMeleeAttackTrue", "ChangeMeleeAttackFalse"},
    {"Range", "ChangeRangeAttackTrue", "ChangeRangeAttackFalse"},
    {"Hand", "ChangeHandAttackTrue", "ChangeHandAttackFalse"},
}};

} // namespace

void UnitAnimator::Init(const CreatureGeneratorDataProvider& dataProvider, CreatureType type)
{
    _controller = dataProvider.GetPartToBoneData().GetAnimatorController(type);
    if (Animator* body = GetObject().GetComponent<Animator>())
        UntilDestroyed += body->OnEvent.Subscribe(this, &UnitAnimator::OnAnimationEvent);
}

void UnitAnimator::PostGenerateInit()
{
    // Emptied first, so that a repeated call does not list an animator twice.
    _animators.clear();
    for (Animator* animator : GetObject().GetComponentsInChildren<Animator>(Inactive::Include))
    {
        animator->SetController(_controller);
        _animators.emplace_back(animator);
    }
}

Routine UnitAnimator::PlayAnimation(CreatureAnimationType type)
{
    // Forgotten before the range check, so that a type outside the table throws and leaves no
    // attack for WaitForAnimationFinish to wait on.
    _latestAttack.reset();
    const auto attack = static_cast<std::size_t>(type);
    if (attack >= Attacks.size())
        throw std::out_of_range("type");
    for (const Handle<Animator>& animator : _animators)
        animator->SetTrigger(Attacks[attack].Trigger);
    _latestAttack = attack;
    co_await WaitForAttackFlag(true);
}

Routine UnitAnimator::WaitForAnimationFinish()
{
    return _latestAttack ? WaitForAttackFlag(false) : Routine();
}

Routine UnitAnimator::WaitForAttackFlag(bool value)
{
    // The component may be destroyed between two frames, so the handle is tested before any member
    // is read again.
    const Handle<UnitAnimator> self = this;
    // Copied, because another PlayAnimation may change _latestAttack while this wait is suspended.
    const std::size_t attack = *_latestAttack;
    const double start = Scheduler::Current().Time();
    while (self && _attackFlags[attack] != value && Scheduler::Current().Time() - start <= LongestWait)
        co_await NextFrame();
}

void UnitAnimator::OnHealthChanged(const HealthChangeContext& context)
{
    for (const Handle<Animator>& animator : _animators)
    {
        // Zero is tested first: a drop from 5 to 0 is a death, while 5 to 3 is only a hit. Equal
        // values play nothing.
        if (context.Current <= 0)
            animator->SetTrigger(Die);
        else if (context.Current < context.Previous)
            animator->Play(StateHit);
        else if (context.Current > context.Previous)
            animator->Play(ParamIsIdle);
    }
}

void UnitAnimator::ShowDead()
{
    constexpr float longerThanAnyFall = 10;
    for (const Handle<Animator>& animator : _animators)
    {
        animator->Play(StateDeath, 0);
        animator->Advance(longerThanAnyFall);
    }
}

void UnitAnimator::SetIdle(bool isIdle)
{
    for (const Handle<Animator>& animator : _animators)
        animator->SetBool(ParamIsIdle, isIdle);
}

void UnitAnimator::OnAnimationEvent(const std::string& name)
{
    for (std::size_t attack = 0; attack < Attacks.size(); ++attack)
    {
        // Other names leave the flags alone. "ChangeRangeAttackTrue", for example, matches row 1
        // and sets _attackFlags[1] to true.
        if (name == Attacks[attack].Struck || name == Attacks[attack].Over)
            _attackFlags[attack] = name == Attacks[attack].Struck;
    }
    if (name == "OnMoveStarted" || name == "OnMoveFinished")
        SetIdle(name == "OnMoveFinished");
}

} // namespace Brackenvow
