/*
 * Settles the cast when the drag ends or on Cancel; Restore resets both flags, so an earlier
 * refusal does not carry over.
 */
#include "game/battle/abilities/ZeroTargetSelectorUIHandler.h"

#include "game/battle/ui/GameAbilityCastBorderUI.h"

namespace Brackenvow
{

void ZeroTargetSelectorUIHandler::Restore(int loopCount)
{
    _isSuccess = true;
    // Loop 0 waits for the drag; loop 1 and later start out finished and successful.
    _isSelectionFinished = loopCount != 0;
}

void ZeroTargetSelectorUIHandler::OnDragEnded()
{
    if (_border.IsMouseInside())
        _isSuccess = false;
    _isSelectionFinished = true;
}

void ZeroTargetSelectorUIHandler::Cancel()
{
    _isSuccess = false;
    _isSelectionFinished = true;
}

} // namespace Brackenvow
