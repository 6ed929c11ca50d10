/*
 * Keeps a selection state and passes it on to an indicator object and a creature. Select changes
 * nothing itself: it raises OnSelected, and the listener answers with SetState, which lets
 * CreaturesGameUI keep one holder selected among many.
 */
#pragma once

#include "engine/scene/GameObject.h"
#include "game/menus/creatures/CreatureOnMainMenu.h"

namespace Brackenvow
{

/// Marks one creature of the showcase while it is selected.
class CreatureGameHolderUI final : public Component
{
public:
    enum class State
    {
        Normal,
        Selected,
        Dead,
    };

    explicit CreatureGameHolderUI(GameObject& selectedIndicator) : _selectedIndicator(selectedIndicator) {}

    void Initialize(CreatureOnMainMenu& creature) { _creature = creature; }
    void Select() { OnSelected.Raise(*this); }

    void SetState(State state)
    {
        CurrentState = state;
        ApplyState();
    }

    // Only Selected lights anything up, so Normal and Dead look the same here. Before Initialize
    // there is no creature, and the indicator alone follows the state.
    void ApplyState()
    {
        _selectedIndicator->SetActive(CurrentState == State::Selected);
        if (_creature)
            _creature->SetHighlight(CurrentState == State::Selected);
    }

    State CurrentState = State::Normal;
    Event<CreatureGameHolderUI&> OnSelected;

private:
    Handle<GameObject> _selectedIndicator;
    Handle<CreatureOnMainMenu> _creature;
};

} // namespace Brackenvow
