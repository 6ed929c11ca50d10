/*
 * Covers signing in as a guest, signing out, and a button that is blocked by balances and sign-in.
 * Each test starts a whole game; the first cuts the connection to its backend and the others work
 * on the signed-in account. The button test sends a chain of changes through the user service and
 * reads the result from the button.
 */
#include "engine/ui/Node.h"
#include "game/menus/controls/ButtonBlockUnderConditions.h"
#include "game/menus/login/LoginScreenView.h"
#include "game/services/sign-in/MetamaskController.h"
#include "support/game/TestGame.h"

#include <gtest/gtest.h>

namespace Brackenvow::Testing
{
namespace
{

TEST(Login, AGuestGetsInOnceTheBackendIsUp)
{
    TestGame game;
    // The cut comes before the restart, so that the automatic sign-in fails. Once the connection
    // is back, the Guest button has to work without another restart.
    game.Backend().Proxy().Cut();
    game.Restart();
    game.AwaitText("Could not sign in");
    game.AwaitText("Connection lost");

    game.Backend().Proxy().Restore();
    game.Hand().Tap("Guest");
    game.AwaitMenu();
}

TEST(Login, ASignOutIsNotUndoneByTheAutomaticSignIn)
{
    TestGame game;
    game.AwaitMenu();
    game.Get<SDKWrappers::UserService>().Logout();
    game.Hand().Locate("Guest");

    // Initializing the login screen again must not start a sign-in after a deliberate sign-out,
    // yet a tap on Guest still must.
    game.Get<LoginScreenView>().Initialize();
    EXPECT_FALSE(game.Get<MetamaskController>().SigningInProgress());
    game.Hand().Tap("Guest");
    game.AwaitMenu();
}

TEST(ButtonBlockUnderConditions, FollowsTheBalancesAndTheSignIn)
{
    TestGame game;
    game.AwaitMenu();
    auto& user = game.Get<SDKWrappers::UserService>();
    // The conditions are built from the account's real balances, so "exactly enough" holds
    // whatever a new account receives.
    const auto coins = static_cast<int>(user.Coins().Value());
    const int crystals = user.Crystals().Value();

    const UI::Node node(game.GetWorld().ActiveScene().CreateObject("Gated"));
    auto& button = node.Add<UI::Button>();
    auto& gate = node.Add<ButtonBlockUnderConditions>(button, ButtonBlockUnderConditions::Free());
    game.GetWorld().StartPendingComponents();

    // The rows build on each other and can't be reordered. The crystal stays missing after the
    // second row, and the gate reopens only because crystals are no longer asked for. The
    // allowance goes 1 below the price and then 49 above it, so that in the next row the missing
    // coin alone blocks.
    const std::tuple<const char*, std::function<void()>, bool> changes[] = {
        {"exactly enough", [&] { gate.Initialize(Decimal(coins), Decimal(crystals)); }, true},
        {"a crystal short", [&] { user.AddToCrystals(-1); }, false},
        {"no crystals asked", [&] { gate.Initialize(Decimal(coins), std::nullopt); }, true},
        {"the allowance short", [&] { user.AddToAllowance(-1); }, false},
        {"the allowance raised", [&] { user.AddToAllowance(50); }, true},
        {"a coin short", [&] { user.AddToCoins(-1); }, false},
        {"a wallet asked", [&] { gate.Initialize({}, {}, true, true); }, false},
        {"no wallet asked", [&] { gate.SetBlockIfWalletLinked(true); }, true},

    };
    for (const auto& [what, change, isOpen] : changes)
    {
        change();
        EXPECT_EQ(button.Interactable, isOpen) << what;
    }

    // The last row left the button open, so it's the sign-out that blocks it here.
    user.Logout();
    game.Await("the sign-out to block it", [&] { return !button.Interactable; });
}

} // namespace
} // namespace Brackenvow::Testing
