#pragma once

#include "game/battle/creatures/CreatureTypes.h"

namespace Brackenvow
{

class GameAbilityCastBorderUI;
class InputService;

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
    CreatureList Result() const override { return {}; }

private:
    const GameAbilityCastBorderUI& _border;
    bool _isSuccess = false;
    bool _isSelectionFinished = false;
};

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
