/*
 * Decides which of the given creatures is selected. Taps in the bar and hits in the world meet in
 * OnClickInternal, which tells every creature whether it is the chosen one; their state changes
 * come back through the subscriptions made in Initialize and redraw the entries. When the selected
 * creature spends its last point or dies, the selection passes to the first living creature with
 * points, or to none. Entries and creatures are paired by index.
 */
#include "game/battle/ui/GameCreaturesSelectionsUI.h"

#include "game/battle/creatures/WorldCreature.h"
#include "game/battle/ui/GameCreatureSelectionUI.h"
#include "game/foundation/services/InputService.h"

#include <fmt/core.h>

namespace Brackenvow
{

GameCreaturesSelectionsUI::GameCreaturesSelectionsUI(std::vector<Handle<GameCreatureSelectionUI>> selections)
    : _selections(std::move(selections))
{}

// Meant to be called once, since each call adds a further set of subscriptions.
void GameCreaturesSelectionsUI::Initialize(CreatureList creatures)
{
    _creatures = std::move(creatures);
    // Hides all entries first, so the surplus ones stay hidden: with five entries and three
    // creatures, the last two do not show.
    for (const Handle<GameCreatureSelectionUI>& entry : _selections)
        entry->GetObject().SetActive(false);

    for (std::size_t index = 0; index < _creatures.size(); ++index)
    {
        GameCreatureSelectionUI& entry = *_selections.at(index);
        entry.GetObject().SetActive(true);
        entry.Initialize(*_creatures[index], *_iconsData);
        UntilDestroyed += entry.OnClick.Subscribe(this, &GameCreaturesSelectionsUI::OnClick);
        UntilDestroyed += entry.ActionPointsChanged.Subscribe(this, &GameCreaturesSelectionsUI::OnActionPointsChanged);
        UntilDestroyed += _creatures[index]->StateCreature().OnValueChanged().Subscribe(
            [this, &entry](const void*, CreatureState previous, CreatureState state) {
                entry.SetIconState();
                // One that falls to its own cast passes the hand on, like one that has spent its point.
                if (previous == CreatureState::Selected && state == CreatureState::Dead)
                    OnClick(FirstWithActionPoints());
            });
    }
    UntilDestroyed += _inputService->OnHit.Subscribe(this, &GameCreaturesSelectionsUI::OnHit);
}

Handle<WorldCreature> GameCreaturesSelectionsUI::SelectedCreature() const
{
    const auto selected = std::ranges::find_if(_creatures, &WorldCreature::IsSelected);
    return selected == _creatures.end() ? nullptr : *selected;
}

// Needs at least one creature, as `at(0)` throws on an empty list. Forcing skips the check for
// points, so something is selected even when all are spent.
void GameCreaturesSelectionsUI::ForceSelectCreatureWithActionPoints()
{
    const Handle<WorldCreature> ready = FirstWithActionPoints();
    OnClickInternal(ready ? ready : _creatures.at(0), /*forceSelect=*/true);
}

void GameCreaturesSelectionsUI::UpdateAllCreatures()
{
    for (const Handle<GameCreatureSelectionUI>& entry : _selections)
    {
        if (entry)
            entry->SetIconState();
    }
}

void GameCreaturesSelectionsUI::OnClickInternal(Handle<WorldCreature> creature, bool forceSelect)
{
    // A spent creature is refused and the current selection stays. An empty handle passes, because
    // it asks to deselect.
    if (creature && !creature->HasActionPoints() && !forceSelect)
        return;
    // One pass both clears the old selection and sets the new one. With an empty handle no
    // creature matches, so all are deselected.
    for (const Handle<WorldCreature>& each : _creatures)
        each->SetSelectionState(each == creature);
    if (!creature)
        return UpdateAllCreatures();
    Log::Info(fmt::format("OnClick selectedCreature: {0}", creature->GetObject().Name));
    // Raised after the loop, so listeners run when every creature has been told.
    CreatureSelected.Raise(creature);
}

void GameCreaturesSelectionsUI::OnHit(GameObject& object, const RaycastHit&)
{
    // A press on a card or a popup is not meant for the creature behind it.
    if (object.Tag != "Creature" || _inputService->IsPointerOverUIObject())
        return;
    const Handle<WorldCreature> creature = object.GetComponent<WorldCreature>();
    // Creatures that were not given to Initialize are ignored, even if they carry the tag.
    if (std::ranges::find(_creatures, creature) != _creatures.end())
        OnClick(creature);
}

void GameCreaturesSelectionsUI::OnActionPointsChanged(GameCreatureSelectionUI& entry, int points)
{
    const Handle<WorldCreature> selected = SelectedCreature();
    // With points left, the selection moves only if nobody is selected or the selected one is
    // spent. At 0 points it moves only if this entry's creature is the selected one, so another
    // creature running out leaves the selection alone.
    if (points != 0 ? !selected || !selected->HasActionPoints() : entry.Creature() == selected)
        OnClick(FirstWithActionPoints());
    entry.SetIconState();
}

Handle<WorldCreature> GameCreaturesSelectionsUI::FirstWithActionPoints() const
{
    // The order of the list decides who comes next, not who acted last.
    const auto first = std::ranges::find_if(
        _creatures, [](const auto& creature) { return creature->HasActionPoints() && creature->IsAlive(); });
    return first == _creatures.end() ? nullptr : *first;
}

} // namespace Brackenvow
