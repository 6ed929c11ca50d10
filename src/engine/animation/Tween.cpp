#include "engine/animation/Tween.h"

#include "engine/animation/TweenState.h"
#include "engine/animation/TweenSystem.h"
#include "engine/scene/World.h"

namespace Brackenvow
{
Tween::Tween(GameObject& target, float duration, Begin begin)
    : _state(target.GetWorld().GetSystem<TweenSystem>().Start())
{
    _state->Target = target;
    _state->Duration = duration;
    _state->Begin = std::move(begin);
}

Tween Tween::SetEase(Ease ease) const
{
    if (_state)
        _state->Easing = ease;
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const
{
    if (IsPlaying())
        _state->OnComplete = std::move(callback);
    return *this;
}

bool Tween::IsPlaying() const
{
    return _state && !_state->IsOver;
}

void Tween::Kill() const
{
    // A copy, since a task that waits for the tween may drop this handle.
    if (const auto state = _state)
        state->Kill();
}

Task<> Tween::WaitForCompletion() const
{
    return IsPlaying() ? _state->Ended.Wait() : Task<>();
}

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
    tween._state->IsMember = true;
    _state->Members.push_back({_state->LastAppendTime, tween._state});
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
    Tween call;
    call._state = std::make_shared<TweenState>();
    return Append(call.OnComplete(std::move(callback)));
}
} // namespace Brackenvow
