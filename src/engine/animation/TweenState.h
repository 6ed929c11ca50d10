#pragma once

#include "base/Completion.h"
#include "engine/animation/Tween.h"

namespace Brackenvow
{
/// What the handles of one tween or sequence share. The `TweenSystem` or an outer sequence keeps it while it plays.
struct TweenState
{
    struct Member
    {
        float Start;
        std::shared_ptr<TweenState> State;
    };

    /// Brings it to `time` seconds from its start.
    void Seek(float time);
    void Kill();

    std::optional<Handle<GameObject>> Target;
    float Duration = 0;
    float Elapsed = 0;
    Ease Easing = Ease::OutQuad;
    Tween::Begin Begin;
    std::function<void(float)> Apply;
    std::function<void()> OnComplete;

    std::vector<Member> Members;
    float LastAppendTime = 0;
    bool IsMember = false;

    bool IsOver = false;
    Completion<> Ended;
};
} // namespace Brackenvow
