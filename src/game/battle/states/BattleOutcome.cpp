/*
 * Shows the result of a battle in a popup, at most once for each BattleOutcome, and sends the
 * signal that leads back to the menu.
 */
#include "game/battle/states/BattleOutcome.h"

#include "base/Container.h"
#include "engine/ui/views/Signals.h"
#include "game/battle/ui/GameResultPopupUI.h"
#include "game/foundation/ui/RaisePopup.h"
#include "game/foundation/ui/UiIds.h"

namespace Brackenvow
{

void BattleOutcome::ShowResult(GameResultArgs args)
{
    // The flag is set before the popup is raised, so a call made while it is being raised returns
    // here too.
    if (std::exchange(_isResultShown, true))
        return;
    const CurrentGameData& match = _currentGameData;
    args.GameMode = match.GameMode;
    // IsLost has to be read before args is moved into the popup.
    const PopupLink& popup = match.GameMode == GameMode::PVE
                                 ? (args.IsLost ? match.SinglePlayerLostPopupLink : match.SinglePlayerWonPopupLink)
                                 : (args.IsLost ? match.MultiplayerLostPopupLink : match.MultiplayerWonPopupLink);
    RaisePopup::RaiseWithArgs<GameResultPopupUI>(_container, popup, std::move(args));
}

void BattleOutcome::GoToMenu() const
{
    _container.Resolve<UI::Signals>().Send(UiIds::Signals::GoToMenu);
}

} // namespace Brackenvow
