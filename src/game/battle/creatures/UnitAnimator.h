#pragma once

#include "engine/scene/GameObject.h"
#include "game/battle/creatures/CreatureTypes.h"
#include "shared-data/records/Enumerations.h"

namespace Brackenvow
{

class Animator;
class CreatureGeneratorDataProvider;
struct AnimatorController;

/// Drives every animator of an assembled creature. It lives on the body's root, beside the body's animator.
class UnitAnimator final : public Component
{
public:
    void Init(const CreatureGeneratorDataProvider& dataProvider, CreatureType type);
    /// Once all parts are in place: gives every animator the type's controller.
    void PostGenerateInit();

    const std::vector<Handle<Animator>>& Animators() const { return _animators; }

    /// Starts an attack and ends at its blow. Neither this wait nor the next lasts longer than two seconds.
    Routine PlayAnimation(CreatureAnimationType type);
    /// Ends when the latest attack is over.
    Routine WaitForAnimationFinish();

    void OnHealthChanged(const HealthChangeContext& context);
    /// Lies down without falling first.
    void ShowDead();
    void SetIdle(bool isIdle);

private:
    void OnAnimationEvent(const std::string& name);
    Routine WaitForAttackFlag(bool value);

    std::shared_ptr<const AnimatorController> _controller;
    std::vector<Handle<Animator>> _animators;
    /// For each kind of attack, whether one has struck and is not over yet.
    std::array<bool, 3> _attackFlags{};
    std::optional<std::size_t> _latestAttack;
};

} // namespace Brackenvow
