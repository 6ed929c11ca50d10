#pragma once

#include "game/battle/abilities/IUITargetSelectionHandler.h"

namespace Brackenvow
{

class GameAbilityCastBorderUI;
class InputService;

/// Lets the finger pick creatures by passing over them. Once enough are picked, the oldest pick gives way.
class MultiTargetSelectorUIHandler final : public IUITargetSelectionHandler
{
public:
    /// `lockedSelected` are picked from the start, and stay so.
    MultiTargetSelectorUIHandler(const InputService& input, const GameAbilityCastBorderUI& border,
                                 std::size_t creaturesToSelect, CreatureList lockedSelected,
                                 CreatureList possibleTargets)
        : _input(input), _border(border), _creaturesToSelect(creaturesToSelect),
          _lockedSelected(std::move(lockedSelected)), _possibleTargets(std::move(possibleTargets))
    {}

    void Restore(int loopCount) override;
    void OnDragStarted() override;
    void OnDrag() override;
    void OnDragEnded() override;
    bool IsSelectionFinished() const override { return _isSelectionFinished; }
    bool IsSuccess() const override;
    void Cancel() override;
    CreatureList Result() const override { return _result; }

private:
    void Pick(const Handle<WorldCreature>& creature);
    void Drop(Handle<WorldCreature> creature);

    const InputService& _input;
    const GameAbilityCastBorderUI& _border;
    std::size_t _creaturesToSelect;
    CreatureList _lockedSelected;
    CreatureList _possibleTargets;
    CreatureList _result;
    /// So that staying over a creature does not toggle it again.
    Handle<WorldCreature> _lastSelectedCreature;
    bool _isSelectionFinished = false;
    bool _isSelectionNotNeeded = false;
};

} // namespace Brackenvow
