#pragma once

#include "game/battle/ui/GameCardHolderAnimationHandler.h"
#include "game/battle/ui/GameCardUI.h"

namespace Brackenvow
{

class GameCreaturesSelectionsUI;
class GameRuntimeData;
class ICustomLogger;

namespace UI
{
class ViewContainer;
}

/// The hand: one card for each ability of the selected creature. It is away during the opponent's turns, and while an
/// own cast is being played.
class GameCardHolderUI final : public Component
{
public:
    /// `container` is hidden while a card is aimed, and `screenClickProvider` active while one is enlarged.
    GameCardHolderUI(std::vector<Handle<GameCardUI>> cards, GameCardHolderAnimationHandler::Places places,
                     UI::ViewContainer& container, GameObject& screenClickProvider);

    void Initialize(CreatureList playerCreatures);
    void Show();
    void Hide();
    void UnzoomCurrentCard();

    bool IsHidden() const { return _isHidden; }
    const std::vector<Handle<GameCardUI>>& Cards() const { return _cards; }

    /// With the ability whose card is now being aimed, and with null when the card is back.
    Event<const CreatureAbility*> OnAiming;

private:
    void OnUpdate(float deltaTime) override;
    void OnCreatureSelected(Handle<WorldCreature> creature);
    void OnCardStateChanged(GameCardUI& card, GameCardUI::State state);
    void StartAiming(GameCardUI& card);
    /// Puts back a card that is enlarged or aimed.
    void SettleCards();
    bool IsCastPlaying() const;
    Routine HideDuringCast();

    Injected<GameCreaturesSelectionsUI> _gameCreaturesSelections;
    Injected<GameRuntimeData> _runtimeData;
    Injected<ICustomLogger> _logger;
    std::vector<Handle<GameCardUI>> _cards;
    GameCardHolderAnimationHandler _animationHandler;
    Handle<UI::ViewContainer> _container;
    Handle<GameObject> _screenClickProvider;
    Handle<GameCardUI> _lastSelectedCard;
    CreatureList _creatures;
    bool _isHidden = true;
};

} // namespace Brackenvow
