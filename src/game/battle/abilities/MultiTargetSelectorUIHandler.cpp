/*
 * Lets the player toggle targets by dragging over them. `Restore` comes first, then the drag's
 * start, moves and end; `_result` carries the picks through them, beginning with the locked ones,
 * which a drag can neither drop nor push out.
 */
#include "game/battle/abilities/MultiTargetSelectorUIHandler.h"

#include "game/battle/creatures/WorldCreature.h"
#include "game/battle/ui/GameAbilityCastBorderUI.h"
#include "game/foundation/services/InputService.h"

namespace Brackenvow
{

namespace
{

bool Contains(const CreatureList& creatures, const Handle<WorldCreature>& creature)
{
    return std::ranges::find(creatures, creature) != creatures.end();
}

} // namespace

void MultiTargetSelectorUIHandler::Restore(int loopCount)
{
    if (loopCount != 0)
        return;
    _result = _lockedSelected;
    _lastSelectedCreature = nullptr;
    _isSelectionFinished = false;
    _isSelectionNotNeeded = false;
}

void MultiTargetSelectorUIHandler::OnDragStarted()
{
    // With two candidates and three wanted, both are taken and dragging changes nothing; with
    // three and three, the player still picks.
    _isSelectionNotNeeded = _possibleTargets.size() < _creaturesToSelect;
    if (_isSelectionNotNeeded)
        _result = _possibleTargets;
    for (const Handle<WorldCreature>& creature : _result)
        creature->SetCreatureOutline(UnitOutline::Target);
}

void MultiTargetSelectorUIHandler::OnDrag()
{
    if (_isSelectionNotNeeded || _isSelectionFinished)
        return;
    const Handle<WorldCreature> creature = _input.GetComponentFromObjectUnderTouch<WorldCreature>();
    if (!creature || creature == _lastSelectedCreature || !Contains(_possibleTargets, creature))
        return;
    // Makes one pass over a creature toggle it once, not at each call while the touch rests on it.
    _lastSelectedCreature = creature;

    if (!Contains(_result, creature))
        Pick(creature);
    else if (!Contains(_lockedSelected, creature))
        Drop(creature);
}

void MultiTargetSelectorUIHandler::OnDragEnded()
{
    if (_border.IsMouseInside())
        _result.clear();
    _isSelectionFinished = true;
}

bool MultiTargetSelectorUIHandler::IsSuccess() const
{
    return _result.size() == _creaturesToSelect || (_isSelectionNotNeeded && _result.size() == _possibleTargets.size());
}

void MultiTargetSelectorUIHandler::Cancel()
{
    _result.clear();
    _isSelectionFinished = true;
}

void MultiTargetSelectorUIHandler::Pick(const Handle<WorldCreature>& creature)
{
    if (_result.size() >= _creaturesToSelect)
    {
        // When full, the earliest unlocked pick makes room: with two wanted and A and B picked, C
        // leaves B and C. If all are locked, the new one is ignored.
        const auto oldest =
            std::ranges::find_if(_result, [&](const auto& each) { return !Contains(_lockedSelected, each); });
        if (oldest == _result.end())
            return;
        Drop(*oldest);
    }
    _result.push_back(creature);
    creature->SetCreatureOutline(UnitOutline::Target);
}

// Takes the handle by value, because `Pick` passes an element of `_result`, which the erase would
// otherwise change while comparing against it.
void MultiTargetSelectorUIHandler::Drop(Handle<WorldCreature> creature)
{
    std::erase(_result, creature);
    creature->SetCreatureOutline(UnitOutline::Possible);
}

} // namespace Brackenvow
