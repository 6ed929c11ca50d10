/*
 * Plays one tween or, through its members, a whole sequence; Seek and Kill each end it by setting
 * IsOver first and Ended last.
 */
#include "engine/animation/TweenState.h"

#include "base/Log.h"

namespace Brackenvow
{
void TweenState::Seek(float time)
{
    if (IsOver)
        return;
    if (Target && !*Target)
        return Kill();

    // At time 0 a tween of no length is already complete, so it skips the division by Duration.
    const bool isComplete = time >= Duration;
    const bool applied = Log::Guard([&] {
        // Begin is emptied before it runs, so it is not called again.
        if (Begin)
            Apply = std::exchange(Begin, nullptr)();
        if (Apply)
            Apply(Evaluate(Easing, isComplete ? 1 : time / Duration));
    });
    if (!applied)
        return Kill();

    // By index and by copy: a member's callback may add to this sequence, or kill it.
    for (std::size_t index = 0; index < Members.size() && !IsOver; ++index)
        if (const Member member = Members[index]; isComplete || time >= member.Start)
            member.State->Seek(isComplete ? member.State->Duration : time - member.Start);

    if (!isComplete || IsOver)
        return;
    // Set before the callback, so that a Kill from within it does nothing and Ended is set once.
    IsOver = true;
    if (OnComplete)
        Log::Guard(std::exchange(OnComplete, nullptr));
    Ended.SetResult();
}

void TweenState::Kill()
{
    if (std::exchange(IsOver, true))
        return;
    OnComplete = nullptr;
    for (const Member& member : std::exchange(Members, {}))
        member.State->Kill();
    Ended.SetResult();
}
} // namespace Brackenvow
