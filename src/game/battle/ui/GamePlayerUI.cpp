/*
 * Mirrors the turn number, the remaining time and the side to move from the runtime data, through
 * subscriptions made in OnStart. The button's press is only raised as an event; the display
 * changes when the data does.
 */
#include "game/battle/ui/GamePlayerUI.h"

#include "engine/animation/Tweens.h"
#include "engine/ui/Text.h"
#include "game/battle/GameEvents.h"
#include "game/battle/GameRuntimeData.h"
#include "game/foundation/localization/LocalizeStringCustomEvent.h"

#include <fmt/core.h>

namespace Brackenvow
{

GamePlayerUI::GamePlayerUI(Parts parts) : _parts(std::move(parts)) {}

void GamePlayerUI::Initialize()
{
    _parts.TurnTimerContainer->SetActive(false);
}

void GamePlayerUI::OnEndTurnButtonPressed()
{
    _gameEvents->EndTurnButtonPressed.Raise();
}

void GamePlayerUI::OnStart()
{
    UntilDestroyed += _runtimeData->CurrentTurn.OnValueChanged().Subscribe(
        [this](const void*, int, int turn) { _parts.TurnText->SetText(std::to_string(turn)); });
    UntilDestroyed += _runtimeData->CurrentTurnTime.OnValueChanged().Subscribe(
        [this](const void*, float, float seconds) { ShowTime(seconds); });
    UntilDestroyed += _runtimeData->IsEnemyTurn.OnValueChanged().Subscribe(
        [this](const void*, bool, bool isEnemyTurn) { ShowSide(isEnemyTurn); });
}

void GamePlayerUI::ShowTime(float seconds)
{
    // The timer shows from exactly 10 seconds down and hides again once the time is above that.
    // The cast drops the fraction, so 9.7 reads 00:09, and a negative time reads 00:00.
    const bool isShort = seconds <= 10;
    _parts.TurnTimerContainer->SetActive(isShort);
    if (isShort)
        _parts.TimerText->SetText(fmt::format("00:{0:02}", static_cast<int>(std::max(seconds, 0.0f))));
}

void GamePlayerUI::ShowSide(bool isEnemyTurn)
{
    _parts.TurnDescriptionText->SetEntry(isEnemyTurn ? "ID_GAME_OPONNENT_TURN" : "ID_GAME_YOUR_TURN");
    _parts.EndTurnButton->SetActive(!isEnemyTurn);
    // The plaque jumps to the larger size first, and the tween then brings it back to 1. The local
    // player's turn starts from the larger swell.
    _parts.Plaque->GetTransform().SetLocalScale(isEnemyTurn ? 1.15f : 1.5f);
    Tweens::Scale(*_parts.Plaque, 1, 0.6f).SetEase(Ease::OutBack);
}

} // namespace Brackenvow
