/*
 * Pings in a loop and shows or hides the lost-connection view after each answer. The view is
 * looked up once at the start; without it the pings go on, but nothing is shown.
 */
#include "game/services/node/MainMenuConnectionChecker.h"

#include "base/Waits.h"
#include "engine/ui/views/Tag.h"
#include "game/foundation/ui/UiIds.h"

namespace Brackenvow
{

namespace
{
constexpr double SecondsBetweenPings = 5;
}

void MainMenuConnectionChecker::OnStart()
{
    _connectionLostView = UI::Find<UI::View>(GetWorld(), UiIds::Views::LostConnection);
    StartRoutine(Watch());
}

void MainMenuConnectionChecker::OnDestroy()
{
    // The view outlasts the menu, and nobody else would take it down.
    if (_connectionLostView && _connectionLostView->IsShown())
        _connectionLostView->Hide();
}

Routine MainMenuConnectionChecker::Watch()
{
    while (true)
    {
        co_await Delay(SecondsBetweenPings);
        // The next wait starts after the answer, so pings do not overlap: an answer that takes 2
        // seconds puts 7 seconds between two pings.
        OnPing(co_await _pingService->PingAsync());
    }
}

void MainMenuConnectionChecker::OnPing(bool hasConnection)
{
    if (!_connectionLostView)
        return;
    if (hasConnection)
        _connectionLostView->Hide();
    else
        _connectionLostView->Show();
}

} // namespace Brackenvow
