/*
 * Plays at random in two stages. Before a battle it draws a party and a match from the account's
 * creatures and the chapters, writes them into the shared game data and then signals the start. In
 * battle one routine casts for a side until none of its creatures is available. Party, match and
 * each turn's seed all come from the service's one generator, so the order of the draws matters to
 * a repeatable run.
 */
#include "game/battle/AutoPlayService.h"

#include "base/Waits.h"
#include "engine/scene/World.h"
#include "engine/ui/views/Signals.h"
#include "game/battle/Player.h"
#include "game/battle/TeamsContainer.h"
#include "game/battle/abilities/CreatureAbility.h"
#include "game/battle/creatures/WorldCreature.h"
#include "game/foundation/data/AutoPlaySettings.h"
#include "game/foundation/data/CurrentGameData.h"
#include "game/foundation/ui/UiIds.h"
#include "game/services/account/AccountCreatureService.h"
#include "shared-data/rules/GamePlayTargetSelectorHelper.h"
#include "shared-data/rules/IGamePlayRoom.h"

namespace Brackenvow
{

namespace
{

// Returns an iterator, not a value, so that the caller can erase what it drew. The offset must
// stay below the size: three items allow 0, 1 and 2.
template <class T>
auto DrawFrom(std::vector<T>& items, SubtractiveRandom& random)
{
    if (items.empty())
        throw std::out_of_range("The auto-player has nothing to choose from.");
    return items.begin() + random.Next(static_cast<int>(items.size()));
}

CreatureList LivingOpponents(const Player& player)
{
    const TeamsContainer& teams = player.TeamsContainer;
    CreatureList opponents = player.IsLocalPlayer ? teams.EnemyCreatures() : teams.PlayerCreatures();
    // Filters a copy; the team's own list keeps its dead.
    std::erase_if(opponents, [](const auto& creature) { return !creature->Core()->IsAlive(); });
    return opponents;
}

// The result is indexed by loop, then by phase. An ability with 2 loops and 3 phases gives 2
// entries of 3 lists each, and the selectors run 6 times, anew for each loop.
CreatureTargets ChooseTargets(const Player& player, WorldCreature& caster, const CreatureAbility& ability)
{
    TargetList wished;
    for (const Handle<WorldCreature>& opponent : LivingOpponents(player))
        wished.push_back(opponent->Core().get());

    CreatureTargets targets;
    for (int loop = 0; loop < ability.Loops(); ++loop)
    {
        std::vector<CreatureList>& phases = targets.emplace_back();
        for (const AbilityPhaseDto& phase : *ability.Snapshot()->Phases)
        {
            const auto& selector = GamePlayTargetSelectorHelper::Get(phase.TargetSelectorType);
            // Added before the selector runs, so a phase without targets still has its empty list
            // and the later phases keep their index.
            CreatureList& chosen = phases.emplace_back();
            // The room's caster, since the selectors know its taunters only among the room's creatures.
            for (const IGamePlayCreature* target :
                 selector.SelectTargets(*player.RoomRef(), phase, *caster.Core(), wished))
                chosen.push_back(player.TeamsContainer.FindCreature(target->Snapshot()->Id));
        }
    }
    return targets;
}

// Only the ability is random: the caster is the first available creature in the group's order, and
// it is taken again while it stays available. The parameters are values because the routine
// outlives the call that made it.
Routine PlayTurn(std::weak_ptr<Player> side, SubtractiveRandom random)
{
    // No pointer to the player is held across a wait: the battle may end meanwhile.
    const auto nextCaster = [&]() -> Handle<WorldCreature> {
        const auto player = side.lock();
        if (!player)
            return nullptr;
        const CreatureList& creatures = player->CreatureGroup.Creatures;
        const auto first =
            std::ranges::find_if(creatures, [](const auto& each) { return each && each->IsAvailable(); });
        return first == creatures.end() ? nullptr : *first;
    };

    while (const Handle<WorldCreature> caster = nextCaster())
    {
        // A copy, so the creature keeps its full list. An available creature must have an
        // available ability, or the draw below throws.
        auto abilities = caster->BaseAbilities;
        std::erase_if(abilities, [](const auto& ability) { return !ability->IsAvailable(); });
        const std::shared_ptr<CreatureAbility> ability = *DrawFrom(abilities, random);
        // The lock needs no check here: a caster was just found through the same player, and
        // nothing has waited since.
        CreatureTargets targets = ChooseTargets(*side.lock(), *caster, *ability);

        co_await Delay(1);
        // The handle is tested again because the creature may have been destroyed during the wait.
        if (!caster)
            co_return;
        caster->ExecuteAbilityClient(*ability, std::move(targets));
        co_await Delay(4);
    }
}

} // namespace

AutoPlayService::AutoPlayService() = default;

bool AutoPlayService::IsAutoPlayEnabled() const
{
    return _settings->IsEnabled;
}

void AutoPlayService::StartAutoPlay()
{
    if (!IsAutoPlayEnabled())
        return;
    const auto start = [this](const std::vector<AccountCreatureDto>& creatures) {
        PickParty(creatures);
        PickMatch();
        // Sent last, when party and match are already in the shared data.
        GetWorld().GetSystem<UI::Signals>().Send(UiIds::Signals::StartGame);
    };
    _accountCreatureService->GetAll({Lifetime(), start});
}

void AutoPlayService::MakeTurn(Player& player)
{
    // A turn that is resumed after a lost connection must not be played twice over.
    StopAllRoutines();
    // One draw seeds a generator for the turn, so the number of draws within a turn does not shift
    // those of later turns. The player must be owned by a shared pointer; otherwise the weak one
    // is empty and the routine ends at once.
    if (IsAutoPlayEnabled())
        StartRoutine(PlayTurn(player.weak_from_this(), SubtractiveRandom(_random.Next())));
}

// Takes its own copy and erases each pick from it, so no entry is drawn twice. If 3 are wanted and
// the account has 2, the party has 2.
void AutoPlayService::PickParty(std::vector<AccountCreatureDto> creatures)
{
    std::vector<AccountCreatureDtoWrapper> party;
    for (int wanted = _random.Next(1, 4); wanted > 0 && !creatures.empty(); --wanted)
    {
        const auto pick = DrawFrom(creatures, _random);
        party.push_back(AccountCreatureDtoWrapper::FromDto(*pick));
        creatures.erase(pick);
    }
    _currentGameData->PlayerCreatureInitializations = std::move(party);
}

void AutoPlayService::PickMatch()
{
    CurrentGameData& match = *_currentGameData;
    match.IsTutorial = false;
    match.GameMode = _settings->IsEnabledForPvP ? GameMode::PVPRegular : GameMode::PVE;
    // Chapter and mission keep their earlier values in a PvP match.
    if (match.GameMode != GameMode::PVE)
        return;
    match.SelectedChapter = *DrawFrom(_chapters->Chapters, _random);
    match.MissionData = *DrawFrom(match.SelectedChapter->Missions, _random);
}

} // namespace Brackenvow
