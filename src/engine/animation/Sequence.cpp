/*
 * Records tweens with their start times in the sequence's own state, which TweenState::Seek later
 * plays from there.
 */
#include "engine/animation/Sequence.h"

#include "engine/animation/TweenState.h"
#include "engine/animation/TweenSystem.h"
#include "engine/scene/World.h"

namespace Brackenvow
{

Sequence::Sequence(World& world)
{
    _state = world.GetSystem<TweenSystem>().Start();
}

Sequence::Sequence(GameObject& owner) : Sequence(owner.GetWorld())
{
    _state->Target = owner;
}

Sequence& Sequence::Append(const Tween& tween)
{
    _state->LastAppendTime = _state->Duration;
    return Join(tween);
}

Sequence& Sequence::Join(const Tween& tween)
{
    if (!tween.IsPlaying() || !IsPlaying())
        return *this;
    // The TweenSystem skips members, so from now on the tween gets its time from the sequence.
    tween._state->IsMember = true;
    _state->Members.push_back({_state->LastAppendTime, tween._state});
    // Joining a tween of 2 s at 1 s stretches a sequence of 2.5 s to 3 s.
    _state->Duration = std::max(_state->Duration, _state->LastAppendTime + tween._state->Duration);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds)
{
    _state->LastAppendTime = _state->Duration;
    _state->Duration += seconds;
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback)
{
    // Having no length, it completes and calls back once the sequence reaches its start.
    Tween call;
    call._state = std::make_shared<TweenState>();
    return Append(call.OnComplete(std::move(callback)));
}

} // namespace Brackenvow
