/*
 * Signs in as a guest and with the scripted wallet, and compares the journal of progress, user and
 * authorization events with the expected order. Further tests break the sign-in at different
 * points and expect one matching failure, or completion when only the preload suffers. The rest
 * cover the token approval behind RestoreCap, the guest account after a restart and the order of
 * the wallet's chains.
 */
#include "ServicesTest.h"

#include "game/services/session/DailyMissionTimerService.h"
#include "game/services/sign-in/RestoreCap.h"
#include "game/services/sign-in/WalletKitSetup.h"

namespace Brackenvow::Testing
{
namespace
{

using SDKWrappers::UserService;
using testing::ElementsAre;

class SigningIn : public ServicesTest
{
protected:
    SigningIn()
    {
        const auto onProgress = [this](int percent, const std::string& text, auto) {
            Texts.push_back(text);
            // Repeated reports of one percentage become a single journal line, while Texts keeps
            // every text.
            if (Journal.empty() || Journal.back() != std::to_string(percent))
                Note(std::to_string(percent));
        };
        Controller.OnProgress.Subscribe(onProgress).Detach();
        User.OnChangeUser.Subscribe([this](const auto&) { Note("user"); }).Detach();
        User.OnChangeAuthorized.Subscribe([this](bool isIn) { Note(isIn ? "in" : "out"); }).Detach();
    }

    MetamaskController& Controller = Get<MetamaskController>();
    UserService& User = Get<UserService>();
    Lines Texts;
};

TEST_F(SigningIn, ByDeviceAndThenByWalletReportsEachStepInOrder)
{
    // SignIn would clear the journal at the end, so the login is started directly here.
    Controller.AnonymousLogin({{}, [this](const CurrentUserDto&) { Note("answered"); }});
    EXPECT_TRUE(Controller.SigningInProgress());
    AwaitNote("completed");
    EXPECT_THAT(TakeJournal(), ElementsAre("20", "user", "in", "80", "100", "answered", "completed"));
    EXPECT_THAT(Texts, testing::Contains(testing::EndsWith(" 10/10"))) << "Four plain looks and six creatures";
    EXPECT_EQ(User.Crystals().Value(), Game.Account().Account().CrystalBalance);
    EXPECT_TRUE(Get<SDKWrappers::StaticDataService>().CreatureLevels());
    EXPECT_FALSE(AccountRankHelper::RankInfo()->empty());
    EXPECT_TRUE(Get<DailyMissionTimerService>().IsDailyMissionAvailable());
    EXPECT_FALSE(User.IsCryptoWalletLinked());

    Controller.StartLogin();
    Game.Await("the dialog", [this] { return OwnWallet->IsModalOpen(); });
    // The owner connects only once the dialog is open, which lets the login pass through the
    // wallet's extra steps, 40 and 60.
    OwnWallet->IsConnected = true;
    AwaitNote("completed");
    EXPECT_THAT(TakeJournal(), ElementsAre("20", "40", "60", "user", "in", "user", "80", "100", "completed"));
    EXPECT_TRUE(User.IsCryptoWalletLinked());
    EXPECT_THAT(Game.Logged.Problems(), testing::IsEmpty());

    User.Logout();
    AwaitNote("out");
    EXPECT_FALSE(OwnWallet->IsConnected);
    EXPECT_FALSE(Get<DailyMissionTimerService>().IsDailyMissionAvailable());
}

TEST_F(SigningIn, EndsInItsFailureWhateverGoesWrong)
{
    Controller.StartLogin();
    // IsConnected is still false, so closing the dialog ends the login.
    OwnWallet->CloseModal();
    AwaitNote("failed: Modal Closed OR Connection error");

    Controller.StartLogin();
    Controller.CancelLogin();
    AwaitNote("failed: The operation was canceled.");

    // Already connected, the login gets as far as the signature, which the owner refuses. The
    // failure must also disconnect the wallet.
    OwnWallet->IsConnected = OwnWallet->Declines = true;
    Controller.StartLogin();
    AwaitNote("failed: nonce or signature is null");
    EXPECT_FALSE(OwnWallet->IsConnected);
    EXPECT_EQ(Game.Logged.Count("AuthenticationService: SignWeb3NonceAsync:: <color=red>User rejected."), 1);

    // Skips the wallet's steps and hands over a nonce and a signature that do not belong together,
    // so that the sign-in itself is refused.
    Game.Finish(Controller.DoSignInAndPreload(OwnWallet->AccountAddress(), "a nonce of my own", "0x00"));
    EXPECT_EQ(Journal.back(), "failed: Web3 sign-in failed");

    // Comes last because the connection is not restored.
    Game.Backend().Proxy().Cut();
    Controller.AnonymousLogin();
    AwaitNote("failed: Failed to get user data");
    EXPECT_FALSE(Controller.SigningInProgress());
    EXPECT_FALSE(User.IsAuthorized());
}

TEST_F(SigningIn, DoesNotStickWhenTheBackendGoesAwayDuringThePreload)
{
    // Cuts the connection at the moment the user is authorized, before the preload has its data.
    // SignIn still waits for "completed", so a preload that hung or failed the login would fail
    // here.
    User.OnChangeAuthorized.Subscribe([this](bool) { Game.Backend().Proxy().Cut(); }).Detach();
    SignIn();
    EXPECT_EQ(Game.Logged.Count("AccountCreatureService: GetAll: InternalError:"), 1);
}

TEST_F(SigningIn, RestoringTheAllowanceApprovesAHundredTokensAndThenWatchesTheUser)
{
    SignIn();
    auto& button = Game.GetWorld().ActiveScene().CreateObject("Allowance").AddComponent<RestoreCap>();
    button.Restore();
    // Pressed again while it watches, it asks for another approval and watches anew.
    Game.Await("the approval", [&] { return !button.IsBusy(); });
    // The first watch is cancelled by this press, which accounts for the one cancellation in the
    // log.
    button.Restore();
    Game.Await("two minutes of refreshes", [this] { return std::ranges::count(Journal, "user") == 24; });
    // More time passes after the 24th refresh, to show that no 25th follows. Two minutes with 24
    // refreshes make one every five seconds.
    Game.Engine().Run(10);
    Game.Await("quiet", [this] { return !Get<Scheduler>().HasPendingWork(); });
    Game.Engine().Step();

    EXPECT_EQ(std::ranges::count(Journal, "user"), 24);
    EXPECT_EQ(Game.Logged.Count("Restore operation was cancelled"), 1);
    // Index 1 is the approval of the second press.
    const auto& [call, gasLimit] = OwnWallet->Writes.at(1);
    EXPECT_EQ(call.Method, "approve");
    // A hundred tokens of 18 decimals: 100 followed by 18 zeros.
    EXPECT_EQ(call.Arguments.at(1), "100000000000000000000");
    // The scripted wallet estimates 46000, and 100000 is added on top.
    EXPECT_EQ(gasLimit, 146000u);
}

TEST_F(SigningIn, RestoringTheAllowanceAsksTheWalletOnceForADoubleTapWhateverItAnswers)
{
    SignIn();
    auto& button = Game.GetWorld().ActiveScene().CreateObject("Allowance").AddComponent<RestoreCap>();
    for (const bool declines : {false, true})
    {
        OwnWallet->Writes.clear();
        OwnWallet->Declines = declines;
        // Holds the first request open, so that the second press falls while the button is busy.
        OwnWallet->Ponders = true;
        button.Restore();
        Game.Engine().Step(3);
        button.Restore();
        EXPECT_TRUE(button.IsBusy());
        OwnWallet->Ponders = false;
        Game.Engine().Step();
        // A third press, one step after the owner was let go, must not write again either.
        button.Restore();
        Game.Await("the end of the approval", [&] { return !button.IsBusy(); });
        // Writes records a request before it is answered, so the count is one for a refusal as
        // well.
        EXPECT_EQ(OwnWallet->Writes.size(), 1u) << "declines " << declines;
    }
}

TEST(GuestSignIn, FindsTheSameAccountAfterARestart)
{
    TestGame game;
    game.AwaitMenu();
    const Sdk::UserPtr before = game.Get<UserService>().User();
    game.Restart();
    game.AwaitMenu();
    const Sdk::UserPtr after = game.Get<UserService>().User();
    ASSERT_TRUE(before && after);
    // Another object with the same Id: the user was loaded again and not carried over.
    EXPECT_NE(before, after);
    EXPECT_EQ(after->Id, before->Id);
}

TEST(WalletKitSetup, PutsTheServersChainFirst)
{
    const auto chains = [](ServerType type) {
        std::string names;
        for (const Wallet::Chain& chain : MakeWalletKitConfig({.ServerType = type}).SupportedChains)
            names += chain.Name + ' ';
        return names;
    };
    EXPECT_EQ(chains(ServerType::Development), "Sepolia Ethereum Arbitrum Polygon Avalanche Optimism Base Celo Ronin ");
    // Polygon moves from fourth place to the front and Sepolia is left out; the others keep their
    // order.
    EXPECT_EQ(chains(ServerType::Production), "Polygon Ethereum Arbitrum Avalanche Optimism Base Celo Ronin ");
}

} // namespace
} // namespace Brackenvow::Testing
