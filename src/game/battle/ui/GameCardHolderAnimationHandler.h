#pragma once

#include "engine/scene/GameObject.h"

namespace Brackenvow
{

class GameCardUI;

/// Moves the hand's cards between their places. The hand owns it.
class GameCardHolderAnimationHandler
{
public:
    struct Places
    {
        Handle<GameObject> NormalCardParent;
        /// Where a card is enlarged.
        Handle<GameObject> SelectedCardParent;
        /// Where a card waits while it is aimed.
        Handle<GameObject> SelectingTargetParent;
        /// Where the cards are while the hand is away.
        Handle<GameObject> AnimationStartPoint;
    };

    GameCardHolderAnimationHandler(Places places, std::vector<Handle<GameCardUI>> cards)
        : _places(std::move(places)), _cards(std::move(cards))
    {}

    void ShowCards() const;
    void HideCards() const;
    void MoveToNormalContainer(GameCardUI& card) const;
    void MoveToZoomContainer(GameCardUI& card) const;
    void MoveToSelectingContainer(GameCardUI& card) const;

private:
    void PutBack(GameCardUI& card) const;

    Places _places;
    std::vector<Handle<GameCardUI>> _cards;
};

} // namespace Brackenvow
