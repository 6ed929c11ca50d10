/*
 * Glides cards between the hand, the zoom place, the aiming place and the point where they wait
 * while hidden. Every move goes through Glide, which replaces the card's running tweens and turns
 * its own movement off. Only GlideHome turns that movement on again, once the card has arrived.
 */
#include "game/battle/ui/GameCardHolderAnimationHandler.h"

#include "engine/animation/Tweens.h"
#include "game/battle/ui/GameCardUI.h"

namespace Brackenvow
{

namespace
{

/// Ends whatever motion the card was in, so that two never pull at it.
Tween Glide(GameCardUI& card, const GameObject& place, float scale, Ease ease)
{
    constexpr float seconds = 0.5f;
    GameObject& object = card.GetObject();
    card.IsMovementEnabled = false;
    Tweens::Kill(object);
    Tweens::Scale(object, scale, seconds).SetEase(ease);
    return Tweens::Move(object, place.GetTransform().Position(), seconds).SetEase(ease);
}

void GlideHome(GameCardUI& card)
{
    Glide(card, card.DummyTransform(), 1, Ease::OutExpo).OnComplete([&card] { card.IsMovementEnabled = true; });
}

} // namespace

void GameCardHolderAnimationHandler::ShowCards() const
{
    for (const Handle<GameCardUI>& card : _cards)
    {
        // Each card starts from the hidden place at normal size, whatever an earlier move left
        // behind.
        card->GetTransform().SetPosition(_places.AnimationStartPoint->GetTransform().Position());
        card->GetTransform().SetLocalScale(1);
        GlideHome(*card);
    }
}

void GameCardHolderAnimationHandler::HideCards() const
{
    for (const Handle<GameCardUI>& card : _cards)
    {
        // Puts the card on its own place first, so that the hand leaves in order even if a card
        // was still on its way.
        card->TeleportToDummyPosition();
        card->GetTransform().SetLocalScale(1);
        Glide(*card, *_places.AnimationStartPoint, 1, Ease::OutExpo);
    }
}

void GameCardHolderAnimationHandler::MoveToNormalContainer(GameCardUI& card) const
{
    // The parent changes before the glide, so the card already belongs to the hand while it
    // travels.
    PutBack(card);
    GlideHome(card);
}

void GameCardHolderAnimationHandler::MoveToZoomContainer(GameCardUI& card) const
{
    card.GetObject().SetParent(&*_places.SelectedCardParent);
    Glide(card, *_places.SelectedCardParent, 2, Ease::OutCubic);
}

void GameCardHolderAnimationHandler::MoveToSelectingContainer(GameCardUI& card) const
{
    card.GetObject().SetParent(&*_places.SelectingTargetParent);
    Glide(card, *_places.SelectingTargetParent, 1, Ease::OutCubic);
}

void GameCardHolderAnimationHandler::PutBack(GameCardUI& card) const
{
    card.GetObject().SetParent(&*_places.NormalCardParent);
    // The dummy keeps the card's slot among its siblings, and copying its index restores the
    // card's order in the hand.
    card.GetObject().SetSiblingIndex(card.DummyTransform().SiblingIndex());
}

} // namespace Brackenvow
