/*
 * Lists the playing tweens: Start adds a state, and OnAfterUpdate advances it and drops it once it
 * is over.
 */
#include "engine/animation/TweenSystem.h"

#include "engine/animation/TweenState.h"

namespace Brackenvow
{
std::shared_ptr<TweenState> TweenSystem::Start()
{
    return _tweens.emplace_back(std::make_shared<TweenState>());
}

void TweenSystem::Kill(GameObject& target)
{
    // Loops over a copy, so that whatever a Kill sets off may change the list.
    for (const auto& tween : std::vector(_tweens))
        if (tween->Target && tween->Target->Get() == &target)
            tween->Kill();
}

void TweenSystem::OnAfterUpdate(float deltaTime)
{
    // Those that callbacks start meanwhile wait for the next frame.
    for (const auto& tween : std::vector(_tweens))
        if (!tween->IsMember)
            tween->Seek(tween->Elapsed += deltaTime);
    // Killed tweens and finished members stay listed until here.
    std::erase_if(_tweens, [](const auto& tween) { return tween->IsOver; });
}
} // namespace Brackenvow
