/*
 * Holds the answer to a cast in two flags, of which the success flag counts only once the finished
 * flag is set, since Restore sets success in advance.
 */
#pragma once

#include "game/battle/abilities/IUITargetSelectionHandler.h"

namespace Brackenvow
{

class GameAbilityCastBorderUI;

/// Decides only whether the cast goes ahead, and asks only in its first loop.
class ZeroTargetSelectorUIHandler final : public IUITargetSelectionHandler
{
public:
    explicit ZeroTargetSelectorUIHandler(const GameAbilityCastBorderUI& border) : _border(border) {}

    void Restore(int loopCount) override;
    void OnDragStarted() override {}
    void OnDrag() override {}
    void OnDragEnded() override;
    bool IsSelectionFinished() const override { return _isSelectionFinished; }
    bool IsSuccess() const override { return _isSuccess; }
    void Cancel() override;
    // Empty after a success as well, so only IsSuccess tells a cast from a cancelled one.
    CreatureList Result() const override { return {}; }

private:
    const GameAbilityCastBorderUI& _border;
    bool _isSuccess = false;
    bool _isSelectionFinished = false;
};

} // namespace Brackenvow
