#pragma once

#include "engine/ui/Element.h"
#include "game/battle/creatures/CreatureTypes.h"
#include "shared-data/rules/GamePlayObservableVariable.h"

namespace Brackenvow
{

class CardUIHolder;
class CreatureAbility;
class IUITargetSelectionHandler;

/// One card of the hand. A press enlarges it, and dragging on from that press aims its ability. The hand watches its
/// state and moves it.
class GameCardUI final : public UI::Element
{
public:
    enum class State
    {
        Normal,
        Zoom,
        Unzoom,
        SelectingTarget,
        SelectionFinished,
    };

    /// `cardLock` shows over an ability that is not unlocked. The card rests where `dummy` is.
    GameCardUI(CardUIHolder& cardUIHolder, GameObject& cardLock, GameObject& dummy);

    const IReadOnlyGamePlayObservableVariable<State>& CurrentState() const { return _state; }
    /// Null before the first `SetAbility`.
    CreatureAbility* Ability() const { return _ability.get(); }
    GameObject& DummyTransform() const { return *_dummy; }

    void SetAbility(WorldCreature& selectedCreature, std::shared_ptr<CreatureAbility> ability);
    void UpdateUI();
    /// Back to its place, cancelling what it was aiming.
    void RestoreState();
    void Unzoom();
    void TeleportToDummyPosition();

    bool IsInputEnabled = false;
    /// Whether it follows its placeholder.
    bool IsMovementEnabled = false;

    void OnPointerDown(const UI::PointerEvent& event) override;
    void OnBeginDrag(const UI::PointerEvent& event) override;
    void OnDrag(const UI::PointerEvent& event) override;
    void OnEndDrag(const UI::PointerEvent& event) override;

private:
    void OnUpdate(float deltaTime) override;
    bool CanCast() const;
    void Tell(void (IUITargetSelectionHandler::*report)()) const;

    Handle<CardUIHolder> _cardUIHolder;
    Handle<GameObject> _cardLock;
    Handle<GameObject> _dummy;
    Handle<WorldCreature> _creature;
    std::shared_ptr<CreatureAbility> _ability;
    GamePlayObservableVariable<State> _state{this, State::Normal};
    /// The cooldown, and whether it could be cast, when the face was last refreshed.
    std::pair<int, bool> _shown;
};

} // namespace Brackenvow
