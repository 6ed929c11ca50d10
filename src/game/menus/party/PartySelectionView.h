#pragma once

#include "engine/scene/Component.h"
#include "game/menus/navigation/ITransitionScreenCallbackReceiver.h"

#include <array>

namespace Brackenvow
{

class AudioService;
class CreatureCardUI;
class CreatureOnMainMenu;
class CreaturesCardsContainer;
class PotionCardUI;
class PotionsContainer;
class SpendingGuard;
class VFXService;
struct AccountCreatureDto;
struct CurrentGameData;

namespace SDKWrappers
{
class AccountCreatureService;
class AccountEquipmentService;
} // namespace SDKWrappers

namespace UI
{
class Button;
}

/// The screen before a battle: the player stands up to three creatures on the party's spots, heals them, and starts.
class PartySelectionView final : public Component, public ITransitionScreenCallbackReceiver
{
public:
    PartySelectionView(CreaturesCardsContainer& cardsContainer, PotionsContainer& potionsContainer,
                       UI::Button& startButton);

    /// Takes the card's creature into the party, or out of it.
    void SetCreature(CreatureCardUI& card);
    /// Makes it the one that potions heal.
    void SelectCreature(CreatureOnMainMenu& slot);
    /// Writes the party into the current match and sends the start signal. An empty party does nothing.
    void StartGame();
    /// Whether all three spots are taken.
    bool IsReady() const;

    void OnScreenShow() override;

private:
    struct SelectedCreature
    {
        Handle<CreatureOnMainMenu> Creature;
        /// The spot is taken for as long as this card exists.
        Handle<CreatureCardUI> Card;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;

    void Add(CreatureCardUI& card);
    void Remove(SelectedCreature& member);
    void Deselect();
    void UpdateStartButton();
    bool CanUsePotion() const;
    void PotionCardUIOnOnClick(PotionCardUI& potion);
    void PotionsContainerOnOnRequestUpdate();
    void OnHealed(const AccountCreatureDto& dto);

    Handle<CreaturesCardsContainer> _cardsContainer;
    Handle<PotionsContainer> _potionsContainer;
    Handle<UI::Button> _startButton;
    std::array<SelectedCreature, 3> _party;
    Handle<CreatureOnMainMenu> _selected;
    Handle<SpendingGuard> _healing;
    Injected<SDKWrappers::AccountCreatureService> _accountCreatureService;
    Injected<SDKWrappers::AccountEquipmentService> _accountEquipmentService;
    Injected<CurrentGameData> _currentGameData;
    Injected<VFXService> _vfxService;
    Injected<AudioService> _audioService;
};

} // namespace Brackenvow
