#pragma once

#include "game/battle/creatures/CreatureTypes.h"

namespace Brackenvow
{

/// Turns the drag that starts a cast into a choice. The selector that waits for it owns it, and the card feeds it.
/// Letting go inside the cast border cancels.
class IUITargetSelectionHandler
{
public:
    virtual ~IUITargetSelectionHandler() = default;

    /// Prepares for a wait in that loop of the cast.
    virtual void Restore(int loopCount) = 0;
    virtual void OnDragStarted() = 0;
    virtual void OnDrag() = 0;
    virtual void OnDragEnded() = 0;
    virtual bool IsSelectionFinished() const = 0;
    /// False for a choice that was cancelled or left incomplete.
    virtual bool IsSuccess() const = 0;
    virtual void Cancel() = 0;
    virtual CreatureList Result() const = 0;
};

} // namespace Brackenvow
