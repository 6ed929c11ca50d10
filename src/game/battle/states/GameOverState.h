#pragma once

#include "game/battle/states/BattleState.h"

namespace Brackenvow
{

class AudioService;
class BattleOutcome;
struct CurrentGameData;

namespace SDKWrappers
{
class AccountChapterService;
class UserService;
} // namespace SDKWrappers

/// The battle's last state: it shows the result with the rewards, and saves the stars of a mission that was won.
class GameOverState final : public BattleState
{
public:
    GameOverState(StateController& stateController, ICustomLogger& logger);

    std::string LogTag() const override { return "GameplayState: GameOverState"; }

private:
    void OnEnter() override;
    void ShowResultPopup(bool isLost);
    void UpdateSave();

    Injected<BattleOutcome> _outcome;
    Injected<CurrentGameData> _currentGameData;
    Injected<SDKWrappers::AccountChapterService> _chapterService;
    Injected<SDKWrappers::UserService> _userService;
    Injected<AudioService> _audioService;
};

} // namespace Brackenvow
