/*
 * Runs the player's hand of cards. Initialize ties it to three sources: the selected creature
 * fills the cards, each card's state decides where it goes and which cards take input, and the
 * turn's side shows or hides the hand. Besides that, OnUpdate watches for a cast in progress and
 * hides the hand until it ends. _isHidden and _lastSelectedCard are the state these paths share.
 */
#include "game/battle/ui/GameCardHolderUI.h"

#include "base/Waits.h"
#include "engine/ui/views/ViewContainer.h"
#include "game/battle/GameRuntimeData.h"
#include "game/battle/abilities/CreatureAbility.h"
#include "game/battle/creatures/WorldCreature.h"
#include "game/battle/ui/GameCreaturesSelectionsUI.h"
#include "game/foundation/logging/ICustomLogger.h"

namespace Brackenvow
{

// The handler copies the member _cards, which works because _cards is declared, and so
// constructed, before _animationHandler.
GameCardHolderUI::GameCardHolderUI(std::vector<Handle<GameCardUI>> cards, GameCardHolderAnimationHandler::Places places,
                                   UI::ViewContainer& container, GameObject& screenClickProvider)
    : _cards(std::move(cards)), _animationHandler(std::move(places), _cards), _container(container),
      _screenClickProvider(screenClickProvider)
{}

void GameCardHolderUI::Initialize(CreatureList playerCreatures)
{
    _creatures = std::move(playerCreatures);
    UntilDestroyed += _gameCreaturesSelections->CreatureSelected.Subscribe(this, &GameCardHolderUI::OnCreatureSelected);
    for (const Handle<GameCardUI>& card : _cards)
    {
        UntilDestroyed += card->CurrentState().OnValueChanged().Subscribe(
            [this, card](const void*, GameCardUI::State, GameCardUI::State state) {
                OnCardStateChanged(*card, state);
            });
    }
    UntilDestroyed += _runtimeData->IsEnemyTurn.OnValueChanged().Subscribe(
        [this](const void*, bool, bool isEnemyTurn) { isEnemyTurn ? Hide() : Show(); });
}

void GameCardHolderUI::Show()
{
    // The flag flips before SettleCards, which derives the cards' input from it. Showing a hand
    // that is already shown does nothing, so the animation does not restart.
    if (!std::exchange(_isHidden, false))
        return;
    SettleCards();
    _animationHandler.ShowCards();
}

void GameCardHolderUI::Hide()
{
    if (std::exchange(_isHidden, true))
        return;
    SettleCards();
    _animationHandler.HideCards();
}

void GameCardHolderUI::UnzoomCurrentCard()
{
    if (_lastSelectedCard)
        _lastSelectedCard->Unzoom();
}

void GameCardHolderUI::OnUpdate(float)
{
    // Once the routine has hidden the hand, this condition fails and no second routine starts.
    if (!_isHidden && IsCastPlaying())
        StartRoutine(HideDuringCast());
}

void GameCardHolderUI::OnCreatureSelected(Handle<WorldCreature> creature)
{
    if (!creature)
        return _logger->OnLogError("GameCardHolder", "Creature with state Selected is null");

    // An enlarged or aimed card goes back before its ability is replaced.
    SettleCards();
    auto& abilities = creature->BaseAbilities;
    // Sorts the creature's own list in place, so slots follow Index and equal indices keep their
    // order.
    std::ranges::stable_sort(abilities, {}, &CreatureAbility::Index);
    for (std::size_t slot = 0; slot < _cards.size(); ++slot)
    {
        GameCardUI& card = *_cards[slot];
        // With four cards and three abilities, the last card and its dummy are switched off.
        // Abilities beyond the number of cards are not shown.
        card.GetObject().SetActive(slot < abilities.size());
        card.DummyTransform().SetActive(slot < abilities.size());
        if (slot < abilities.size())
            card.SetAbility(*creature, abilities[slot]);
    }
}

void GameCardHolderUI::OnCardStateChanged(GameCardUI& card, GameCardUI::State state)
{
    using enum GameCardUI::State;
    _lastSelectedCard = state == Normal ? nullptr : &card;
    _screenClickProvider->SetActive(state == Zoom);
    // While one card is out of its normal state only that card takes input, and while the hand is
    // hidden none does.
    for (const Handle<GameCardUI>& each : _cards)
        each->IsInputEnabled = !_isHidden && (state == Normal || each == _lastSelectedCard);

    switch (state)
    {
    case Normal:
        _container->Show();
        _animationHandler.MoveToNormalContainer(card);
        OnAiming.Raise(nullptr);
        break;
    case Zoom:
        _animationHandler.MoveToZoomContainer(card);
        break;
    case SelectingTarget:
        StartAiming(card);
        break;
    case Unzoom:
    case SelectionFinished:
        card.RestoreState();
        break;
    }
}

void GameCardHolderUI::StartAiming(GameCardUI& card)
{
    _container->Hide();
    _animationHandler.MoveToSelectingContainer(card);
    // Listeners learn the ability before its execution begins.
    OnAiming.Raise(card.Ability());
    _gameCreaturesSelections->SelectedCreature()->ExecuteAbilityClient(*card.Ability());
}

void GameCardHolderUI::SettleCards()
{
    // Restoring comes first, because a state change it causes sets the input flags too; the loop
    // below then has the last word.
    if (_lastSelectedCard)
        _lastSelectedCard->RestoreState();
    for (const Handle<GameCardUI>& card : _cards)
        card->IsInputEnabled = !_isHidden;
}

bool GameCardHolderUI::IsCastPlaying() const
{
    // The list holds only the player's creatures, so an enemy's cast does not count.
    return std::ranges::any_of(_creatures, [](const Handle<WorldCreature>& creature) {
        return std::ranges::any_of(creature->BaseAbilities, &CreatureAbility::AbilityInProcess);
    });
}

Routine GameCardHolderUI::HideDuringCast()
{
    Hide();
    co_await WaitWhile([this] { return IsCastPlaying(); });
    // The turn may have passed to the enemy during the cast. The hand then stays away until the
    // subscription in Initialize shows it.
    if (!_runtimeData->IsEnemyTurn.Value())
        Show();
}

} // namespace Brackenvow
