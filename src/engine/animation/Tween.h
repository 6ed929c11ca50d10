#pragma once

#include "base/Task.h"
#include "engine/animation/Ease.h"
#include "engine/scene/GameObject.h"

namespace Brackenvow
{

struct TweenState;

/// A handle to a change over game time; `Tweens` makes them. It plays by itself from the next turn of the
/// `TweenSystem`, whether or not a handle is kept, and is killed when its target is destroyed. Start values are read
/// when it begins. An empty handle is a tween that is over. Main thread only.
class Tween
{
public:
    Tween() = default;

    /// `begin` is called once, and returns what is then called with each frame's eased progress, lastly with 1.
    using Begin = std::function<std::function<void(float progress)>()>;
    Tween(GameObject& target, float duration, Begin begin);

    /// `Ease::OutQuad` unless set.
    Tween SetEase(Ease ease) const;
    /// Not called if the tween is killed.
    Tween OnComplete(std::function<void()> callback) const;

    bool IsPlaying() const;

    /// Ends when the tween has completed or was killed. Stopping the wait does not stop the tween.
    Task<> WaitForCompletion() const;

protected:
    friend class Sequence;

    std::shared_ptr<TweenState> _state;
};

} // namespace Brackenvow
