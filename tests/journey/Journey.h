#pragma once

#include "game/battle/GameRuntimeData.h"
#include "game/battle/states/PlayerTurnState.h"
#include "support/backend/TestPlayer.h"
#include "support/game/TestGame.h"

#include <gmock/gmock.h>

namespace Brackenvow::Testing
{

/// The whole game as a player meets it: every move between the screens is made by the finger.
class Journey : public testing::Test
{
protected:
    void Launch(TestGameOptions options = {})
    {
        App.emplace(std::move(options));
        App->AwaitMenu();
    }

    void Tap(std::initializer_list<std::string_view> controls)
    {
        for (const std::string_view control : controls)
            App->Hand().Tap(App->AwaitUsable(control));
    }

    /// Time stands still meanwhile, so that no ping fails first and puts its notice in the finger's way.
    void TapWithTheWireCut(std::string_view control)
    {
        const Vector2 point = App->AwaitUsable(control);
        const TimeSpan frame = std::exchange(App->Engine().FrameTime, TimeSpan(0));
        App->Await("a quiet moment", [this] { return !App->GetWorld().GetScheduler().HasPendingWork(); });
        App->Backend().Proxy().Cut();
        App->Hand().Tap(point);
        App->Engine().FrameTime = frame;
    }

    /// On the party page.
    void SetOff() { Tap({"PartySelection/Card 1", "PartySelection/Card 2", "PartySelection/Card 3", "StartGame"}); }

    void AwaitFirstTurn()
    {
        App->Await("the first turn", [this] { return App->IsIn<PlayerTurnState>(); });
    }

    /// From the main menu to the player's first turn. With nobody else about, the computer steps in.
    void EnterRegularMatch()
    {
        Tap({"Play", "PVP", "Regular"});
        SetOff();
        AwaitFirstTurn();
        ASSERT_TRUE(App->AwaitOwnTurn());
    }

    /// The environment, which is loaded under the scene of the menu or the battle.
    std::string Place() { return App->GetWorld().Scenes().rbegin()[1]->Name(); }

    GameRuntimeData& Battle() { return App->Get<GameRuntimeData>(); }

    std::optional<TestGame> App;
};

} // namespace Brackenvow::Testing
