/*
 * Takes one card from rest through zoom and aiming to a finished selection, and reports each stage
 * of the aim to the target selection handler of the ability's current phase. Unzoom and
 * SelectionFinished are end points for input: a press there changes nothing, and RestoreState is
 * what leads back to Normal. Each frame also redraws the face if the cooldown or castability has
 * changed, and lets a card in Normal glide towards its dummy.
 */
#include "game/battle/ui/GameCardUI.h"

#include "game/battle/abilities/AbilityTargetSelector.h"
#include "game/battle/abilities/CreatureAbility.h"
#include "game/battle/creatures/WorldCreature.h"
#include "game/battle/ui/CardUIHolder.h"

namespace Brackenvow
{

GameCardUI::GameCardUI(CardUIHolder& cardUIHolder, GameObject& cardLock, GameObject& dummy)
    : Element({.Press = true, .Drag = true}), _cardUIHolder(cardUIHolder), _cardLock(cardLock), _dummy(dummy)
{}

void GameCardUI::SetAbility(WorldCreature& selectedCreature, std::shared_ptr<CreatureAbility> ability)
{
    _creature = selectedCreature;
    _ability = std::move(ability);
    UpdateUI();
}

void GameCardUI::UpdateUI()
{
    if (!_ability || !_creature)
        return;
    // Records what is about to be drawn. OnUpdate compares against this pair, so a redraw follows
    // only when one of the two values differs.
    _shown = {_ability->CoolDown(), CanCast()};
    _cardUIHolder->Initialize(*_creature, *_ability, /*useCooldown=*/true);
    _cardLock->SetActive(!_ability->IsAvailableForUse());
    if (!CanCast())
        _cardUIHolder->EnableGreyscale();
}

void GameCardUI::RestoreState()
{
    TeleportToDummyPosition();
    GetTransform().SetLocalScale(1);
    // The state must still say SelectingTarget here; once it is Normal, nothing would tell that an
    // aim has to be cancelled.
    if (_state.Value() == State::SelectingTarget)
        Tell(&IUITargetSelectionHandler::Cancel);
    _state.SetValue(State::Normal);
}

void GameCardUI::Unzoom()
{
    if (_state.Value() == State::Zoom)
        _state.SetValue(State::Unzoom);
}

void GameCardUI::TeleportToDummyPosition()
{
    GetTransform().SetPosition(_dummy->GetTransform().Position());
}

void GameCardUI::OnPointerDown(const UI::PointerEvent&)
{
    if (!IsInputEnabled)
        return;
    if (_state.Value() == State::Normal)
        _state.SetValue(State::Zoom);
    else
        Unzoom();
}

void GameCardUI::OnBeginDrag(const UI::PointerEvent&)
{
    // Zoom is required, so a drag that starts with a second press, which has just unzoomed the
    // card, does not aim.
    if (!IsInputEnabled || _state.Value() != State::Zoom || !CanCast())
        return;
    _state.SetValue(State::SelectingTarget);
    Tell(&IUITargetSelectionHandler::OnDragStarted);
}

void GameCardUI::OnDrag(const UI::PointerEvent&)
{
    if (_state.Value() == State::SelectingTarget)
        Tell(&IUITargetSelectionHandler::OnDrag);
}

void GameCardUI::OnEndDrag(const UI::PointerEvent&)
{
    if (_state.Value() != State::SelectingTarget)
        return;
    // Set before the report, so a RestoreState called from within OnDragEnded does not send Cancel
    // as well.
    _state.SetValue(State::SelectionFinished);
    Tell(&IUITargetSelectionHandler::OnDragEnded);
}

void GameCardUI::OnUpdate(float deltaTime)
{
    // The node's state may change either at any moment.
    if (_ability && _creature && _shown != std::pair(_ability->CoolDown(), CanCast()))
        UpdateUI();

    if (_state.Value() != State::Normal || !IsMovementEnabled)
        return;
    constexpr float speed = 1000;
    const Vector3 position = GetTransform().Position();
    const Vector3 way = _dummy->GetTransform().Position() - position;
    // The step is capped by the distance left, so the card never overshoots: a frame of 0.016 s
    // allows 16 units, but a card 5 units away moves 5.
    GetTransform().SetPosition(position + NormalizedOrZero(way) * std::min(glm::length(way), speed * deltaTime));
}

bool GameCardUI::CanCast() const
{
    return _ability && _ability->IsAvailable() && _creature && _creature->IsSelected() && _creature->HasActionPoints();
}

// Needs an ability. Callers are in SelectingTarget, which is entered only after CanCast has found
// one, so it must not be cleared during an aim. Without a current phase or a handler the report is
// dropped.
void GameCardUI::Tell(void (IUITargetSelectionHandler::*report)()) const
{
    const AbilityPhase* phase = _ability->CurrentPhase();
    if (IUITargetSelectionHandler* handler = phase ? phase->TargetSelector->TargetSelectionHandler() : nullptr)
        (handler->*report)();
}

} // namespace Brackenvow
