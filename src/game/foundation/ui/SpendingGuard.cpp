/*
 * Runs the busy state in two phases, a purchase and then a countdown after its outcome.
 * `OnChanged` is raised at the outer edges alone: in `Begin` from idle, and in `OnUpdate` when the
 * countdown runs out.
 */
#include "game/foundation/ui/SpendingGuard.h"

namespace Brackenvow
{

bool SpendingGuard::TryBegin()
{
    if (IsBusy())
        return false;
    Begin();
    return true;
}

void SpendingGuard::Begin()
{
    const bool wasBusy = IsBusy();
    _isSpending = true;
    _settling = 0;
    if (!wasBusy)
        OnChanged.Raise();
}

void SpendingGuard::End()
{
    // Only the first `End` after a `Begin` starts the countdown; a repeated one cannot prolong it.
    if (std::exchange(_isSpending, false))
        _settling = SettlingSeconds;
}

void SpendingGuard::OnUpdate(float deltaTime)
{
    if (_isSpending || _settling <= 0)
        return;
    _settling -= deltaTime;
    if (_settling <= 0)
    {
        _settling = 0;
        OnChanged.Raise();
    }
}

} // namespace Brackenvow
