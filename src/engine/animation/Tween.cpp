/*
 * Sets up and queries the state that all copies of a handle share, so a change through one shows
 * in the others.
 */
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
    // A callback that comes after the end is dropped, not called late.
    if (IsPlaying())
        _state->OnComplete = std::move(callback);
    return *this;
}

bool Tween::IsPlaying() const
{
    return _state && !_state->IsOver;
}

Task<> Tween::WaitForCompletion() const
{
    // The check also keeps an empty handle from reaching through its null state.
    return IsPlaying() ? _state->Ended.Wait() : Task<>();
}

} // namespace Brackenvow
