#pragma once

#include "base/Event.h"
#include "base/Injected.h"
#include "engine/scene/Component.h"
#include "game/foundation/data/PopupsData.h"
#include "shared-data/records/CreatureRecords.h"

namespace Brackenvow
{

class AudioService;
class CreatureAbilitiesInfo;
class CreatureCardUI;
class CreatureOnMainMenu;
class CreaturesCardsContainer;
class PotionCardUI;
class LocalizationService;
class PotionsContainer;
class ReshuffleItemView;
class SpendingGuard;
class VFXService;
struct CurrentGameData;

namespace SDKWrappers
{
class AccountCreatureService;
class AccountEquipmentService;
class StaticDataService;
class UserService;
} // namespace SDKWrappers

namespace UI
{
class Button;
class Text;
} // namespace UI

/// The details of the creature whose card was last tapped in the list. Here it is healed, levelled up and given other
/// abilities. In the tutorial the first two only pretend, without the backend.
class CreatureInfoView final : public Component
{
public:
    struct Parts
    {
        Handle<UI::Text> CreatureName;
        Handle<UI::Text> CreatureLevelUpPrice;
        /// Beside the price.
        Handle<GameObject> CreatureLevelUpCrystal;
        Handle<UI::Text> CreatureMaxHp;
        Handle<UI::Text> CreatureLevel;
        Handle<UI::Button> CreatureLevelUpButton;
        /// Shown in place of the button at the top level.
        Handle<GameObject> CreatureLevelUpMax;
        Handle<CreaturesCardsContainer> CardsContainer;
        PopupLink ReshufflePopupLink;
        std::vector<Handle<ReshuffleItemView>> ShopItems;
        Handle<Brackenvow::PotionsContainer> PotionsContainer;
        Handle<CreatureAbilitiesInfo> AbilitiesInfo;
    };

    explicit CreatureInfoView(Parts parts);

    void SetCreature(CreatureCardUI& card);
    void Heal(std::int64_t potionId);
    void LevelUp();
    /// Opens the reshuffle popup for that slot.
    void OnBuyClick(ReshuffleItemView& item);
    void OnAbilitiesView() { AbilitiesViewOpened.Raise(); }
    void OnPotionView() { PotionViewOpened.Raise(); }
    bool CanUpdateLevel() const;

    Event<> ReshufflePopupOpened;
    Event<> ReshufflePopupClosed;
    Event<> AbilitiesViewOpened;
    Event<> CreatureLevelUp;
    Event<> PotionViewOpened;
    Event<> OnCreatureHealed;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnShow();
    void OnHide();

    /// Null until a creature has been chosen.
    const CreatureDto* Definition() const;
    bool IsShowing(const std::string& creatureId) const;
    /// Null at the top level, and while the table is missing.
    const CreatureLevelDto* NextLevel() const;
    bool CanHeal() const;
    void ShowDefinition(const CreatureDto& definition);
    void UpdateCreatureButtons();
    void PotionsContainerOnOnRequestUpdate();
    void OnHealed(const AccountCreatureDto& dto);
    void PlayHeal();
    void PretendLevelUp();
    void OnLevelledUp(CreatureDto definition);
    void ShowHealth(const AccountCreatureDto& owned);
    void OnReshuffle(const CreatureDto& definition);

    Parts _parts;
    Handle<CreatureOnMainMenu> _slot;
    Subscriptions _whileShown;
    Handle<SpendingGuard> _levellingUp;
    Handle<SpendingGuard> _healing;
    Injected<SDKWrappers::UserService> _userService;
    Injected<SDKWrappers::StaticDataService> _staticDataService;
    Injected<SDKWrappers::AccountCreatureService> _accountCreatureService;
    Injected<SDKWrappers::AccountEquipmentService> _accountEquipmentService;
    Injected<CurrentGameData> _currentGameData;
    Injected<LocalizationService> _localizationService;
    Injected<VFXService> _vfxService;
    Injected<AudioService> _audioService;
};

} // namespace Brackenvow
