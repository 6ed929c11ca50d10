/*
 * Fills three party spots from card clicks, heals the selected creature with potions and hands the
 * party over when the game starts. A spot pairs a creature model, found by its tag in OnStart,
 * with the card that marks it as taken. Showing the screen empties the spots before cards and
 * potions are loaded. A potion click goes through the spending guard to the account service, and
 * OnHealed then brings the cards, the models and the start button up to date.
 */
#include "game/menus/party/PartySelectionView.h"

#include "engine/ui/views/Signals.h"
#include "engine/ui/views/Tag.h"
#include "game/battle/effects/VFXService.h"
#include "game/battle/effects/VFXTarget.h"
#include "game/foundation/data/CurrentGameData.h"
#include "game/foundation/ui/SpendingGuard.h"
#include "game/foundation/ui/UiIds.h"
#include "game/menus/creatures/CreatureOnMainMenu.h"
#include "game/menus/creatures/CreaturesCardsContainer.h"
#include "game/menus/potions/PotionsContainer.h"
#include "game/services/account/AccountCreatureService.h"
#include "game/services/settings/AudioService.h"

namespace Brackenvow
{

PartySelectionView::PartySelectionView(CreaturesCardsContainer& cardsContainer, PotionsContainer& potionsContainer,
                                       UI::Button& startButton)
    : _cardsContainer(cardsContainer), _potionsContainer(potionsContainer), _startButton(startButton)
{}

void PartySelectionView::OnCreate()
{
    _healing = GetObject().AddComponent<SpendingGuard>();
}

void PartySelectionView::OnStart()
{
    using namespace UiIds::Tags;
    // The order of the tags is the order of the spots, which Add fills from the front. It needs
    // one tag for each spot.
    const std::array tags{PartySelectionFirstModel, PartySelectionSecondModel, PartySelectionThirdModel};
    for (std::size_t index = 0; index < _party.size(); ++index)
        _party[index].Creature = UI::FindTagged<CreatureOnMainMenu>(GetWorld(), tags[index]);
    UntilDestroyed += _cardsContainer->OnClick.Subscribe(this, &PartySelectionView::SetCreature);
    UntilDestroyed += _potionsContainer->OnClick.Subscribe(this, &PartySelectionView::PotionCardUIOnOnClick);
}

void PartySelectionView::OnScreenShow()
{
    Deselect();
    for (SelectedCreature& member : _party)
    {
        member.Card = nullptr;
        member.Creature->Clear();
        member.Creature->ShowCreatureModel();
        // This lasts only while the page is enabled, so each showing subscribes afresh; the
        // listeners from OnStart stay until destruction.
        WhileEnabled += member.Creature->OnClick.Subscribe(this, &PartySelectionView::SelectCreature);
    }
    UpdateStartButton();

    _cardsContainer->PopulateContainer([this](auto reply) { _accountCreatureService->GetAll(std::move(reply)); });
    PotionsContainerOnOnRequestUpdate();
    WhileEnabled +=
        _potionsContainer->OnRequestUpdate.Subscribe(this, &PartySelectionView::PotionsContainerOnOnRequestUpdate);
}

void PartySelectionView::OnDisable()
{
    // The page stays up while a match is being found, so this is only ever the player's way back.
    for (SelectedCreature& member : _party)
    {
        member.Card = nullptr;
        // A spot whose model no longer exists has nothing to hide, but its card has been let go
        // all the same.
        if (!member.Creature)
            continue;
        member.Creature->HideCreatureModel();
        member.Creature->HidePlusIcon();
    }
}

void PartySelectionView::SetCreature(CreatureCardUI& card)
{
    // One click serves both ways: a card found on a spot leaves the party, and any other enters
    // it.
    const auto member = std::ranges::find(_party, Handle(card), &SelectedCreature::Card);
    const bool leaves = member != _party.end();
    if (leaves)
        Remove(*member);
    else
        Add(card);
    UpdateStartButton();
    _audioService->PlayOneShot(leaves ? "ui_creature_deselect" : "ui_creature_select", AudioChannel::Sfx);
}

void PartySelectionView::Add(CreatureCardUI& card)
{
    // The first free spot; failing that, the first fallen creature's; failing that, the first.
    auto member = std::ranges::find_if(_party, [](const auto& each) { return !each.Card; });
    const bool isFree = member != _party.end();
    if (!isFree)
    {
        // All spots are taken here, so each card can be read. With health 40, 0 and 25 the second
        // gives way; with 40, 10 and 25 the first does.
        member = std::ranges::find_if(_party, [](const auto& each) { return each.Card->Data.HealthCurrent <= 0; });
        if (member == _party.end())
            member = _party.begin();
        member->Card->SetHighlight(false);
    }

    card.SetHighlight(true);
    member->Card = card;
    member->Creature->Initialize(card.Data);
    member->Creature->ShowCreatureModel();
    // Only a newly filled spot becomes the selected one. A replacement leaves the selection where
    // it was.
    if (isFree)
        SelectCreature(*member->Creature);
}

void PartySelectionView::Remove(SelectedCreature& member)
{
    member.Creature->HideCreatureModel();
    // A creature that has left the party must not remain the target of potions.
    if (member.Creature == _selected)
        Deselect();
    // Empties the spot and takes the highlight off its former card in one step. The spot must hold
    // a card, which the search in SetCreature ensures.
    std::exchange(member.Card, nullptr)->SetHighlight(false);
}

void PartySelectionView::SelectCreature(CreatureOnMainMenu& slot)
{
    // The old highlight goes first, so that choosing the same slot again still leaves it
    // highlighted.
    Deselect();
    _selected = slot;
    slot.SetHighlight(true);
}

void PartySelectionView::Deselect()
{
    if (_selected)
        _selected->SetHighlight(false);
    _selected = nullptr;
}

bool PartySelectionView::IsReady() const
{
    return std::ranges::all_of(_party, [](const auto& member) { return static_cast<bool>(member.Card); });
}

void PartySelectionView::UpdateStartButton()
{
    const auto isTaken = [](const auto& member) { return static_cast<bool>(member.Card); };
    const auto isUnfit = [](const auto& member) { return member.Card && member.Card->Data.HealthCurrent < 1; };
    // Unlike IsReady, this does not ask for a full party. Health 30 and two empty spots allow a
    // start; health 30, health 0 and an empty spot do not.
    _startButton->Interactable = std::ranges::any_of(_party, isTaken) && std::ranges::none_of(_party, isUnfit);
}

bool PartySelectionView::CanUsePotion() const
{
    // The potion cards ask this on each update, and the click handler asks it again. Health 49 of
    // 50 allows a potion, 50 of 50 does not.
    return _selected && _selected->Data && !_healing->IsBusy() &&
           _selected->Data->HealthCurrent < _selected->Data->CreatureRef->HealthMax;
}

void PartySelectionView::PotionsContainerOnOnRequestUpdate()
{
    _potionsContainer->PopulateContainer([this](auto reply) { _accountEquipmentService->GetAll(std::move(reply)); },
                                         [this] { return CanUsePotion(); }, /*isTutorial=*/false);
}

void PartySelectionView::PotionCardUIOnOnClick(PotionCardUI& potion)
{
    // The guard is tried last, so it is taken only when a request will follow.
    if (!CanUsePotion() || !_healing->TryBegin())
        return;
    // The strip has already counted the potion as gone, so after a failure it is filled again.
    _accountCreatureService->UseHealPotion(_selected->Data->CreatureId, {potion.Data.Id},
                                           {Lifetime(), std::bind_front(&PartySelectionView::OnHealed, this), [this] {
                                                // Without this, CanUsePotion would go on refusing
                                                // after a failed request.
                                                _healing->End();
                                                PotionsContainerOnOnRequestUpdate();
                                            }});
}

void PartySelectionView::OnHealed(const AccountCreatureDto& dto)
{
    // Shown below, in this very frame.
    _healing->End();
    // The cards come before the start button, which is judged by the health that they hold.
    _cardsContainer->UpdateCards(dto);
    // By now another creature may be selected, or this one may have left the party.
    for (const SelectedCreature& member : _party)
    {
        if (!member.Card || member.Card->Data.CreatureId != dto.CreatureId)
            continue;
        member.Creature->Initialize(dto);
        _vfxService->PlayVFX(*member.Creature->Target, "heal", /*destroyAutomatically=*/true);
    }
    _audioService->PlayOneShot("heal_1", AudioChannel::Sfx);
    UpdateStartButton();
}

void PartySelectionView::StartGame()
{
    std::vector<AccountCreatureDtoWrapper> creatures;
    for (const SelectedCreature& member : _party)
    {
        // Empty spots are skipped and the order is kept: with the first and third taken, the list
        // has two entries.
        if (member.Card)
            creatures.push_back(AccountCreatureDtoWrapper::FromDto(*member.Creature->Data));
    }
    if (creatures.empty())
        return;
    // The party is stored before the signal goes out, so that whoever answers the signal finds it
    // there.
    _currentGameData->PlayerCreatureInitializations = std::move(creatures);
    GetWorld().GetSystem<UI::Signals>().Send(UiIds::Signals::StartGame);
}

} // namespace Brackenvow
