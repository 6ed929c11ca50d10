/*
 * Runs the details page of one creature, whose data lives in the village slot found in OnStart:
 * Definition reads it there, and changes go back through the slot's Initialize or UpdateData.
 * Choosing a card fills the slot, and healing, levelling up and reshuffling start from what it
 * holds. Their answers come later, when another creature may stand there, so they are matched by
 * id before they touch the slot. Two guards, for healing and for levelling up, keep a second
 * request from starting while the first is pending. In the tutorial these two actions skip the
 * backend.
 */
#include "game/menus/creature-info/CreatureInfoView.h"

#include "base/EnumNames.h"
#include "base/TextFormat.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/views/Tag.h"
#include "engine/ui/views/ViewContainer.h"
#include "game/battle/effects/VFXService.h"
#include "game/foundation/data/CurrentGameData.h"
#include "game/foundation/localization/LocalizationService.h"
#include "game/foundation/ui/RaisePopup.h"
#include "game/foundation/ui/SpendingGuard.h"
#include "game/foundation/ui/UiIds.h"
#include "game/menus/creatures/CreatureAbilitiesInfo.h"
#include "game/menus/creatures/CreatureOnMainMenu.h"
#include "game/menus/creatures/CreaturesCardsContainer.h"
#include "game/menus/potions/PotionsContainer.h"
#include "game/menus/reshuffle/ReshufflePopup.h"
#include "game/services/account/AccountCreatureService.h"
#include "game/services/account/AccountEquipmentService.h"
#include "game/services/account/StaticDataService.h"
#include "game/services/session/UserService.h"
#include "game/services/settings/AudioService.h"

namespace Brackenvow
{

namespace
{

constexpr float TutorialHealthGain = 3;

// Levels are floats, so they are compared with a tolerance relative to the larger one: near level
// 10 a difference of up to about 0.00001 still counts as equal. Two zeros match because both sides
// are then 0.
bool IsSameLevel(float left, float right)
{
    return std::abs(left - right) <= 1e-6f * std::max(std::abs(left), std::abs(right));
}

} // namespace

CreatureInfoView::CreatureInfoView(Parts parts) : _parts(std::move(parts)) {}

void CreatureInfoView::OnCreate()
{
    _levellingUp = GetObject().AddComponent<SpendingGuard>();
    _healing = GetObject().AddComponent<SpendingGuard>();
    UntilDestroyed += _levellingUp->OnChanged.Subscribe(this, &CreatureInfoView::UpdateCreatureButtons);
}

void CreatureInfoView::OnStart()
{
    // Must come before OnHide below, which already uses the slot to clear the spot before the page
    // is first shown.
    _slot = UI::FindTagged<CreatureOnMainMenu>(GetWorld(), UiIds::Tags::CreatureInfoModel);
    UntilDestroyed += _parts.CardsContainer->OnClick.Subscribe(this, &CreatureInfoView::SetCreature);
    OnHide();

    auto& view = *GetObject().GetComponent<UI::ViewContainer>();
    UntilDestroyed += view.OnShow.Subscribe(this, &CreatureInfoView::OnShow);
    UntilDestroyed += view.OnHide.Subscribe(this, &CreatureInfoView::OnHide);
    UntilDestroyed += _parts.PotionsContainer->OnClick.Subscribe([this](PotionCardUI& card) { Heal(card.Data.Id); });
    for (const Handle<ReshuffleItemView>& item : _parts.ShopItems)
        UntilDestroyed += item->OnClick.Subscribe(this, &CreatureInfoView::OnBuyClick);
}

void CreatureInfoView::OnShow()
{
    PotionsContainerOnOnRequestUpdate();
    _slot->ShowCreatureModel();
    // The reply's content is ignored, since NextLevel reads the table from the service. Until the
    // table is there, the price stays blank.
    _staticDataService->GetCreatureLevels({Lifetime(), [this](const auto&) { UpdateCreatureButtons(); }});

    // Clearing first keeps a second show without a hide in between from subscribing twice.
    _whileShown.Clear();
    _whileShown +=
        _parts.PotionsContainer->OnRequestUpdate.Subscribe(this, &CreatureInfoView::PotionsContainerOnOnRequestUpdate);
    _whileShown += _userService->Crystals().OnValueChanged().Subscribe([this](auto&&...) { UpdateCreatureButtons(); });
    _whileShown += _localizationService->OnLocaleChanged.Subscribe([this] {
        if (Definition())
            _parts.AbilitiesInfo->Initialize(*Definition());
        UpdateCreatureButtons();
    });
}

void CreatureInfoView::OnHide()
{
    _slot->HideCreatureModel();
    _whileShown.Clear();
}

// The slot has to be filled before ShowCreatureModel, which shows the plus instead while there is
// no model, and before UpdateCreatureButtons, which reads the creature from the slot.
void CreatureInfoView::SetCreature(CreatureCardUI& card)
{
    const CreatureDto& definition = card.Data.CreatureRef.value();
    _parts.AbilitiesInfo->Initialize(definition);
    _slot->Initialize(card.Data);
    _slot->ShowCreatureModel();
    _parts.CreatureName->SetText(EnumName(definition.Type));
    UpdateCreatureButtons();
}

// The pointer leads into the slot's own data, so it must not be kept across Initialize or
// UpdateData, which replace that data.
const CreatureDto* CreatureInfoView::Definition() const
{
    return _slot && _slot->Data && _slot->Data->CreatureRef ? &*_slot->Data->CreatureRef : nullptr;
}

bool CreatureInfoView::IsShowing(const std::string& creatureId) const
{
    return Definition() && _slot->Data->CreatureId == creatureId;
}

// Updates the abilities and the slot but not the level, price and health texts. A caller that
// wants those fresh calls UpdateCreatureButtons afterwards.
void CreatureInfoView::ShowDefinition(const CreatureDto& definition)
{
    _parts.AbilitiesInfo->Initialize(definition);
    _slot->UpdateData(definition);
}

const CreatureLevelDto* CreatureInfoView::NextLevel() const
{
    const auto& table = _staticDataService->CreatureLevels();
    if (!Definition() || !table)
        return nullptr;
    // For a creature stored at level 4 this looks for the row of level 5, whose price is the cost
    // of the step.
    const auto row = std::ranges::find_if(
        *table, [next = Definition()->Level + 1](const auto& each) { return IsSameLevel(each.Level, next); });
    return row == table->end() ? nullptr : &*row;
}

bool CreatureInfoView::CanUpdateLevel() const
{
    if (_currentGameData->IsTutorial)
        return true;
    // A balance equal to the price is enough. A missing row or a row without a price means no.
    const CreatureLevelDto* next = NextLevel();
    return next && next->CrystalPrice && Decimal(_userService->Crystals().Value()) >= *next->CrystalPrice;
}

void CreatureInfoView::UpdateCreatureButtons()
{
    const CreatureDto* creature = Definition();
    if (!creature)
        return;
    const CreatureLevelDto* next = NextLevel();
    // The tour's level-up step needs the button, also for a creature at the top level.
    const bool isAtTop = !next && _staticDataService->CreatureLevels() && !_currentGameData->IsTutorial;
    _parts.CreatureLevelUpButton->Interactable = !_levellingUp->IsBusy() && CanUpdateLevel();
    _parts.CreatureLevelUpButton->GetObject().SetActive(!isAtTop);
    _parts.CreatureLevelUpMax->SetActive(isAtTop);
    _parts.CreatureLevelUpCrystal->SetActive(next != nullptr);
    _parts.CreatureLevelUpPrice->SetText(next ? FormatGrouped(next->CrystalPrice.value_or(0)) : "");
    _parts.CreatureMaxHp->SetText(FormatNumber(creature->HealthMax));
    // Stored levels count from one below the shown ones, so a stored 4 reads as 5.
    _parts.CreatureLevel->SetText(FormatNumber(creature->Level + 1));
}

bool CreatureInfoView::CanHeal() const
{
    return Definition() && !_healing->IsBusy() && _slot->Data->HealthCurrent < Definition()->HealthMax;
}

void CreatureInfoView::PotionsContainerOnOnRequestUpdate()
{
    // The tutorial shows how a potion is used, whatever the creature's health, also once a purchase has filled the
    // strip anew: else a whole creature would leave the tour with no potion to use and no way back.
    _parts.PotionsContainer->PopulateContainer(
        [this](auto reply) { _accountEquipmentService->GetAll(std::move(reply)); },
        [this] { return _currentGameData->IsTutorial || CanHeal(); }, /*isTutorial=*/false);
}

void CreatureInfoView::Heal(std::int64_t potionId)
{
    if (!Definition())
        return;
    // Only shown: no request, and the health stays as it is, also at full health.
    if (_currentGameData->IsTutorial)
        return PlayHeal();
    // CanHeal comes first because it is false while the guard is held, and because a refused heal
    // must not leave the guard taken.
    if (!CanHeal() || !_healing->TryBegin())
        return;
    // The strip has already counted the potion as gone, so after a failure it is filled again.
    _accountCreatureService->UseHealPotion(_slot->Data->CreatureId, {potionId},
                                           {Lifetime(), std::bind_front(&CreatureInfoView::OnHealed, this), [this] {
                                                // Released before the refill, as the condition given
                                                // to the strip is false while a heal is pending.
                                                _healing->End();
                                                PotionsContainerOnOnRequestUpdate();
                                            }});
}

void CreatureInfoView::OnHealed(const AccountCreatureDto& dto)
{
    // Shown below, in this very frame.
    _healing->End();
    // The list is updated even if the player has moved on to another creature, since the heal did
    // happen.
    _parts.CardsContainer->UpdateCards(dto);
    // A new model would stand in the village although the page has closed.
    if (!IsShowing(dto.CreatureId) || !GetObject().GetComponent<UI::ViewContainer>()->IsShown())
        return;
    // Initialize builds a new model and points Target at it, so the effect must be played after
    // this call.
    _slot->Initialize(dto);
    PlayHeal();
}

void CreatureInfoView::PlayHeal()
{
    _vfxService->PlayVFX(*_slot->Target, "heal", /*destroyAutomatically=*/true);
    _audioService->PlayOneShot("heal_1", AudioChannel::Sfx);
    OnCreatureHealed.Raise();
}

void CreatureInfoView::LevelUp()
{
    if (!Definition())
        return;
    if (_currentGameData->IsTutorial)
        return PretendLevelUp();
    if (!_levellingUp->TryBegin())
        return;
    // On failure the guard is released at once. On success it stays held until OnLevelledUp has
    // had an answer about the balance.
    _accountCreatureService->LevelUpCreature(
        _slot->Data->CreatureId,
        {Lifetime(), std::bind_front(&CreatureInfoView::OnLevelledUp, this), [this] { _levellingUp->End(); }});
}

void CreatureInfoView::PretendLevelUp()
{
    // A copy, because ShowDefinition makes the slot replace the data that Definition points into.
    CreatureDto definition = *Definition();
    definition.Level += 1;
    definition.HealthMax += TutorialHealthGain;
    // Raised before ShowDefinition, which draws the health from this value. Both numbers grow by
    // 3, so 17 of 20 becomes 20 of 23 and the missing health stays the same.
    _slot->Data->HealthCurrent += TutorialHealthGain;
    // The level, price and health texts stay as they were: the tour only shows the gesture.
    ShowDefinition(definition);
    CreatureLevelUp.Raise();
}

void CreatureInfoView::OnLevelledUp(CreatureDto definition)
{
    // The price has come off the balance only once the balance on the screen says so.
    const auto shown = [this] { _levellingUp->End(); };
    // Failure releases the guard too: otherwise a lost balance request would keep the button
    // disabled.
    _userService->GetCurrent({Lifetime(), [shown](const CurrentUserDto&) { shown(); }, shown});
    if (IsShowing(definition.Id))
    {
        // The ability page and OnBuyClick find an ability by its position in this list, so it has
        // to follow the slots' order.
        std::ranges::stable_sort(definition.Abilities, {}, &CreatureAbilityDto::Index);
        ShowDefinition(definition);
        CreatureLevelUp.Raise();
        // The answer does not say whether the new health came with the level.
        _accountCreatureService->GetById(definition.Id,
                                         {Lifetime(), std::bind_front(&CreatureInfoView::ShowHealth, this)});
    }
    UpdateCreatureButtons();
}

void CreatureInfoView::ShowHealth(const AccountCreatureDto& owned)
{
    // Checked anew, since another creature may have been chosen while this second request was
    // under way.
    if (!IsShowing(owned.CreatureId))
        return;
    _slot->Data->HealthCurrent = owned.HealthCurrent;
    // Setting the field alone would not redraw the health. UpdateData does so, and carries the
    // value just set over into the new record.
    _slot->UpdateData(CreatureDto(*Definition()));
}

void CreatureInfoView::OnBuyClick(ReshuffleItemView& item)
{
    const CreatureDto* creature = Definition();
    // A creature may have fewer abilities than the page has slots: with three abilities, slot
    // index 3 opens nothing.
    if (!creature || item.SlotIndex >= std::ssize(creature->Abilities))
        return;
    const CreatureAbilityDto& ability = creature->Abilities[item.SlotIndex];
    RaisePopup::RaiseWithArgs<ReshufflePopup>(
        GetObject().GetScope(), _parts.ReshufflePopupLink,
        ReshufflePopupArgs{.AbilityDto = ability,
                           .CanBeReshuffled = ability.IsAvailableForUse,
                           .CreatureType = creature->Type,
                           .CreatureId = _slot->Data->CreatureId,
                           .Icon = item.ShowcaseIcon,
                           .Text = item.ShowcaseText,
                           .BuyButtons = item.ShowcaseBuyButtons,
                           .OnClose = {Lifetime(), [this] { ReshufflePopupClosed.Raise(); }},
                           .OnReshuffle = {Lifetime(), std::bind_front(&CreatureInfoView::OnReshuffle, this)}});
    ReshufflePopupOpened.Raise();
}

void CreatureInfoView::OnReshuffle(const CreatureDto& definition)
{
    if (!IsShowing(definition.Id))
        return;
    // The tutorial's level-up was only pretended.
    _slot->Data->HealthCurrent = std::min(_slot->Data->HealthCurrent, definition.HealthMax);
    ShowDefinition(definition);
    UpdateCreatureButtons();
}

} // namespace Brackenvow
