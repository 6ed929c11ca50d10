/*
 * Ends a battle: it reads from the room's reward whether the local player won, raises the result
 * popup through BattleOutcome, and then saves the stars of a won PVE mission outside the tutorial.
 * The stars depend on which creatures count as dead, so their states must be up to date before
 * this state is entered.
 */
#include "game/battle/states/GameOverState.h"

#include "base/Saturate.h"
#include "game/battle/GameRuntimeData.h"
#include "game/battle/Player.h"
#include "game/battle/creatures/WorldCreature.h"
#include "game/battle/states/BattleOutcome.h"
#include "game/battle/ui/GameResultPopupUI.h"
#include "game/services/account/AccountChapterService.h"
#include "game/services/matchmaking/GameMultiplayerService.h"
#include "game/services/session/UserService.h"
#include "game/services/settings/AudioService.h"

namespace Brackenvow
{

namespace
{

// Absent or zero coins and crystals leave no line, nor does experience below 1, but an item is
// listed whatever its count. A reward of 50 coins, no crystals, 0 experience and one item gives
// two lines.
std::vector<RewardArg> RewardLines(const RoomStateActionRecieveReward& reward)
{
    std::vector<RewardArg> lines;
    if (reward.CoinReward.value_or(0) != 0)
        lines.push_back({.Icon = "hard_currency", .Count = Saturate<int>(*reward.CoinReward)});
    if (reward.CrystalReward.value_or(0) != 0)
        lines.push_back({.Icon = "soft_currency", .Count = Saturate<int>(*reward.CrystalReward)});
    if (reward.Experience >= 1)
        lines.push_back({.IsExperience = true, .Prefix = R"(<color="blue">XP </color>)", .Count = reward.Experience});
    for (const AccountEquipmentItemDto& item : reward.EquipmentItems)
        lines.push_back(
            {.Icon = item.Product ? item.Product->IconId : NullableString(), .Count = Saturate<int>(item.Count)});
    return lines;
}

} // namespace

GameOverState::GameOverState(StateController& stateController, ICustomLogger& logger)
    : BattleState(stateController, logger)
{}

void GameOverState::OnEnter()
{
    const auto& reward = Multiplayer->Reward();
    // Without a reward the battle counts as lost, and the team is not looked at. Otherwise at(0)
    // needs a player in the local team and throws if there is none.
    const bool isLost = !reward || reward->WonPlayerId != RuntimeData->Teams.PlayerTeam.Players.at(0)->UserId;
    ShowResultPopup(isLost);
    if (!isLost && !_currentGameData->IsTutorial && _currentGameData->GameMode == GameMode::PVE)
        UpdateSave();
}

void GameOverState::ShowResultPopup(bool isLost)
{
    _audioService->PlayOneShot(isLost ? "game_lost" : "game_win", AudioChannel::Sfx);
    const auto& reward = Multiplayer->Reward();
    // The popup keeps this callback, so it captures the two services and not this: it does not
    // depend on the state still being there.
    const auto onContinue = [&users = *_userService, &outcome = *_outcome] {
        users.GetCurrent();
        outcome.GoToMenu();
    };
    _outcome->ShowResult({.IsLost = isLost,
                          .Rewards = reward ? RewardLines(*reward) : std::vector<RewardArg>(),
                          .OnContinue = onContinue});
}

void GameOverState::UpdateSave()
{
    const auto dead = std::ranges::count_if(RuntimeData->Teams.PlayerCreatures(), &WorldCreature::IsDead);
    // No dead creature gives 3 stars, one gives 2.
    const auto stars = Saturate<std::uint16_t>(3 - dead);
    const CurrentGameData& match = *_currentGameData;
    // Only a better result is sent: with 2 stars on record, 3 are saved but another 2 are not.
    if (stars <= match.MissionData->Stars)
        return Logger.OnLogInfo("GameOverState: UpdateSave: ", "No need to update save");

    const auto onSaved = [this](const AccountChapterDto&) {
        Logger.OnLogInfo("GameOverState: OnSaveCallback: ", "Save successful");
    };
    _chapterService->Save({.Number = match.SelectedChapter->Number, .Level = match.MissionData->Level, .Stars = stars},
                          {Lifetime(), onSaved});
}

} // namespace Brackenvow
