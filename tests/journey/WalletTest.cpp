// The whole game with a wallet that runs on the protocol's own library.

#include "base/Json.h"
#include "base/PrivateFile.h"
#include "common/Eventually.h"
#include "engine/assets/ContentFolder.h"
#include "engine/platform/Clipboard.h"
#include "game/foundation/data/ServerData.h"
#include "game/services/sign-in/MetamaskController.h"
#include "game/services/sign-in/Web3ContractDataProvider.h"
#include "stand-in/accounts/ChainLedger.h"
#include "support/ScreenTexts.h"
#include "support/game/TestGame.h"
#include "wallet/kit/WalletKit.h"
#include "wallet/support/WalletPeer.h"

#include <gmock/gmock.h>

namespace Brackenvow::Testing
{
namespace
{

using SDKWrappers::UserService;
using Wallet::WalletKit;

// The chain ledger, the contract data and the queries to the peer must all use this one address,
// or the allowance approved would not be the allowance read back.
const Wallet::Address Spender{{1, 2, 3}};

/// What a scanner reads off the screen.
std::string ScanScreen(TestGame& game, const std::string& screenshot)
{
    // The Copy button belongs to the dialog that shows the code, so it has to be found before the
    // picture is taken. The half second lets the dialog settle.
    game.Hand().Locate("Copy");
    game.Engine().Run(0.5);
    // Declared before the pipe and so destroyed after it: pclose waits for zbarimg to exit before
    // the folder object goes.
    const TemporaryDirectory folder;
    const std::string file = folder.Path() / "screen.png";
    game.Engine().Screenshot(screenshot).SavePng(file);
    const std::string command = "zbarimg --quiet --nodbus --raw --oneshot '" + file + "'";
    const std::unique_ptr<FILE, int (*)(FILE*)> output(popen(command.c_str(), "r"), pclose);
    std::array<char, 512> text{};
    // At most 511 characters of the first line are read, and a newline would be kept, so callers
    // can compare the result with the URI only if the output has none. When nothing is decoded,
    // fgets returns null and the result is empty, which fails that comparison.
    return std::fgets(text.data(), text.size(), output.get()) ? text.data() : "";
}

// Needs a game that is already signed in and at its menu. Returns once the login menu is up, so a
// caller can open the wallet dialog straight away.
void SignOut(TestGame& game)
{
    game.Hand().Tap("Settings");
    game.Hand().Tap("SignOut");
    game.AwaitMenu("Login");
}

class WalletJourney : public testing::Test
{
protected:
    // Replaces whatever StartTime the caller set with the real time, because the peer is a process
    // outside the game and does not follow the game's clock.
    void Launch(TestGameOptions options = {}, const std::string& rpcUrl = {})
    {
        options.StartTime = Clock::System().UtcNow();
        // The URL is captured by value because the callback moves into the game with the options.
        // The deployment starts from the shipped content and only the three wallet settings
        // change.
        options.BeforeLaunch = [this, rpcUrl](const std::filesystem::path& dataFolder) {
            auto deployment = ReadJsonFile<ServerData>(ContentFolder() / "data/ServerData.json");
            deployment.WalletKitProjectId = WalletPeer::ProjectId;
            deployment.WalletRelayUrl = _peer.State("relayUrl");
            deployment.ChainRpcUrls = {{{"eip155:11155111", rpcUrl}}};
            ReplacePrivateFile(dataFolder / "ServerData.json", ToJson(deployment));
        };
        _game.emplace(std::move(options));
        _game->AwaitMenu();
    }

    /// With the clock stopped, which would otherwise run out the time-outs before a real process has answered.
    void AwaitPeer(std::string_view what, const std::function<bool()>& condition)
    {
        const TimeSpan usual = std::exchange(_game->Engine().FrameTime, {});
        _game->Await(what, condition);
        _game->Engine().FrameTime = usual;
    }

    std::string OpenDialog()
    {
        _game->Hand().Tap("SignIn/Buttons/Wallet");
        // Held by reference because the wait below reads it again after each frame; a copy would
        // keep the URI empty.
        const Wallet::ModalState& modal = _game->Get<WalletKit>().Modal();
        AwaitPeer("the pairing URI", [&] { return !modal.PairingUri.empty(); });
        return modal.PairingUri;
    }

    /// The failure, or nothing after a success.
    std::string AwaitSignIn()
    {
        std::string failure;
        auto& controller = _game->Get<MetamaskController>();
        // A sign-in must already be under way here, or the wait ends at once and the empty text
        // reads as a success. The subscription ends on return, since its callback writes to a
        // local.
        const Subscription heard = controller.OnFailed.Subscribe([&](const std::string& text) { failure = text; });
        AwaitPeer("the end of the sign-in", [&] { return !controller.SigningInProgress(); });
        return failure;
    }

    // Declared before the game, so the game is destroyed first and still has its peer while it
    // shuts down.
    WalletPeer _peer;
    std::optional<TestGame> _game;
};

TEST_F(WalletJourney, PairsSignsInResumesAfterARestartAndSignsOut)
{
    Launch();
    TestGame& game = *_game;
    SignOut(game);
    // Starting the game and signing out must not connect to the relay; only opening the dialog
    // may.
    EXPECT_EQ(_peer.State("gameConnections"), "0");

    const std::string uri = OpenDialog();
    EXPECT_EQ(ScanScreen(game, "wallet-connect"), uri);
    EXPECT_THAT(ClippedTexts(game.GetWorld()), testing::IsEmpty());
    std::string copied;
    const Subscription paste = game.Get<Clipboard>().OnCopy.Subscribe([&](const std::string& text) { copied = text; });
    game.Hand().Tap("Copy");
    game.AwaitText("Link copied");

    // The wallet gets the copied text and not the modal's URI, so this also proves that the link
    // on the clipboard works.
    _peer.Do("scan", copied);
    EXPECT_EQ(AwaitSignIn(), "");
    game.AwaitMenu();
    EXPECT_TRUE(game.Get<UserService>().IsCryptoWalletLinked());
    EXPECT_FALSE(game.Hand().Find("Copy"));
    const std::string player = game.Get<UserService>().User()->Id;

    game.Restart();
    game.AwaitMenu();
    int dialogs = 0;
    // Counts opening and closing alike, so zero later means that the stored session was resumed
    // without any dialog.
    const Subscription count = game.Get<WalletKit>().OnModalOpenStateChanged.Subscribe([&](bool) { ++dialogs; });
    game.Get<MetamaskController>().StartLogin();
    EXPECT_EQ(AwaitSignIn(), "");
    EXPECT_EQ(dialogs, 0);
    // The peer outlives the game's restart, so this is the total over both sign-ins.
    EXPECT_EQ(_peer.Do("state")["requests"].Items().size(), 2u);
    EXPECT_EQ(game.Get<UserService>().User()->Id, player);

    game.Get<UserService>().Logout();
    AwaitPeer("the wallet to hear of it", [&] { return _peer.State("sessions") == "0"; });
    game.AwaitMenu("Login");
    EXPECT_FALSE(std::filesystem::exists(game.Get<Application>().DataFolder() / "wallet-session.json"));
    // The pairing URI carries the session's symmetric key under this name, and whoever reads it
    // could follow the session.
    EXPECT_EQ(game.Logged.Count("symKey"), 0);
    EXPECT_THAT(game.Logged.Problems(), testing::IsEmpty());
}

TEST_F(WalletJourney, AWalletThatDeclinesSignsNobodyIn)
{
    // A smaller window and another language put the dialog's layout and its code to a harder test
    // than the defaults.
    Launch({.Engine = {.Width = 1024, .Height = 768}, .Language = "es"});
    TestGame& game = *_game;
    SignOut(game);

    _peer.Do("player", "decline");
    const std::string uri = OpenDialog();
    EXPECT_EQ(ScanScreen(game, "wallet-connect-es"), uri);
    EXPECT_THAT(ClippedTexts(game.GetWorld()), testing::IsEmpty());
    _peer.Do("scan", uri);
    EXPECT_EQ(AwaitSignIn(), "Modal Closed OR Connection error");

    // It connects this time, but will not sign.
    _peer.Do("player", "approve");
    // The declined attempt is over, so the dialog is opened afresh and its new URI is scanned.
    _peer.Do("scan", OpenDialog());
    // No frame runs meanwhile, so the game cannot have asked yet.
    ASSERT_TRUE(Eventually([&] { return _peer.State("sessions") == "1"; }));
    _peer.Do("player", "decline");
    EXPECT_EQ(AwaitSignIn(), "nonce or signature is null");
    EXPECT_FALSE(game.Get<UserService>().IsAuthorized());
    // A failed wallet sign-in must leave the other ways in working, and must leave no wallet
    // linked to the guest.
    game.Hand().Tap("Guest");
    game.AwaitMenu();
    EXPECT_FALSE(game.Get<UserService>().IsCryptoWalletLinked());
}

TEST_F(WalletJourney, TheAllowanceButtonApprovesAHundredCoinsOnTheChain)
{
    // The chain starts before the game because both the ledger and the deployment need its URL.
    // The value stays alive for the whole test, as the two texts below refer into it.
    const JsonValue chain = _peer.Do("startChain", "250");
    const std::string& rpcUrl = chain["rpcUrl"].Text();
    const std::string& token = chain["token"].Text();
    TestGameOptions options;
    options.Backend.TokenLedger =
        std::make_shared<StandIn::ChainLedger>(rpcUrl, *Wallet::Address::Parse(token), Spender);
    Launch(options, rpcUrl);
    TestGame& game = *_game;
    SignOut(game);
    _peer.Do("scan", OpenDialog());
    EXPECT_EQ(AwaitSignIn(), "");

    // A later run signs in with the device, and has not touched the wallet when the button is pressed.
    game.Restart();
    game.AwaitMenu();
    // The allowance, and the wallet's coins on top of the account's.
    game.Await("the coins", [&] { return std::ranges::count(ShownTexts(game.GetWorld()), "0(350)") == 1; });

    // The content cannot know where a test's token is.
    const auto contract =
        std::const_pointer_cast<Web3ContractData>(game.Get<Web3ContractDataProvider>().Web3ContractData());
    // Changes the provider's shared object in place, so it must happen before the button is
    // pressed.
    contract->ContractAddress = token;
    contract->SenderAddress = Spender.ToString();

    // A double tap asks the wallet once.
    const auto requests = [&] { return _peer.Do("state")["requests"].Items().size(); };
    // Signing in has already left requests with the peer, so only the difference counts.
    const std::size_t before = requests();
    // The position is kept so that the second tap lands on the same spot whatever state the first
    // one leaves the button in.
    const Vector2 allowance = game.AwaitUsable("Coins/Allowance");
    game.Hand().Tap(allowance);
    game.Hand().Tap(allowance);
    game.Engine().Screenshot("wallet-allowance-asked");
    AwaitPeer("the approval", [&] { return _peer.Do("allowance", Spender.ToString()).Text() != "0"; });
    // 100 coins at 18 decimals: 100 x 10^18, a one followed by twenty zeros.
    EXPECT_EQ(_peer.Do("allowance", Spender.ToString()).Text(), "100000000000000000000");
    // Waits for the button to be usable again before counting, so that a second request from the
    // double tap would have had time to show.
    game.AwaitUsable("Coins/Allowance");
    EXPECT_EQ(requests(), before + 1);
    // Approving moves no coins: the allowance goes from 0 to 100, while the total stays at 350,
    // the chain's 250 and the account's 100.
    game.AwaitText("100(350)");
    game.Engine().Screenshot("wallet-allowance");
    EXPECT_THAT(game.Logged.Problems(), testing::IsEmpty());
}

/// Where the deployment has no wallet project, the player is told so in their language and in nothing else, and whoever
/// deploys the game finds what to set in the log.
class WalletDialog : public testing::TestWithParam<const char*>
{
};

TEST_P(WalletDialog, WithoutAProjectIdTellsThePlayerThatThereIsNoWalletSignInHere)
{
    const std::string language = GetParam();
    const char* const notice = language == "es" ? "no permite entrar con una cartera" : "is not available";
    TestGame game({.Language = language});
    game.AwaitMenu();
    SignOut(game);
    const std::function<void()> waysOut[] = {[&] { game.Hand().Tap("Unavailable/OK"); },
                                             [&] { game.Hand().Tap("ConnectWalletPopup/Close"); },
                                             [&] { game.Hand().Back(); }};
    for (const auto& leave : waysOut)
    {
        // Cleared each round, so the exact counts below hold for one way out at a time.
        game.Logged.Clear();
        game.Hand().Tap("SignIn/Buttons/Wallet");
        game.Hand().Locate("Unavailable/OK");
        EXPECT_TRUE(game.Shows(notice));
        EXPECT_FALSE(game.Shows("walletKitProjectId"));
        EXPECT_THAT(ClippedTexts(game.GetWorld()), testing::IsEmpty());
        EXPECT_EQ(game.Logged.Count("\"walletKitProjectId\""), 1);
        // True in the first round only. It works because the loop variable is a reference to the
        // array's own element.
        if (&leave == waysOut)
        {
            game.Engine().Run(0.5);
            game.Engine().Screenshot("wallet-unavailable-" + language);
        }
        leave();

        // Back to the sign-in as it was, with no failure to report.
        game.Hand().Locate("SignIn/Buttons/Guest");
        // Gives a late failure message a second to appear before its absence is checked.
        game.Engine().Run(1);
        EXPECT_FALSE(game.Shows("Could not sign in"));
        EXPECT_FALSE(game.Shows("No se pudo"));
        EXPECT_FALSE(game.Get<MetamaskController>().SigningInProgress());
        EXPECT_EQ(game.Logged.Count("Login failed"), 0);
        EXPECT_EQ(game.Logged.Problems().size(), 1u) << testing::PrintToString(game.Logged.Problems());
    }

    // Closing the game is one more.
    game.Hand().Tap("SignIn/Buttons/Wallet");
    // The dialog must really be up when the test ends, because the game is then destroyed with it
    // still open.
    game.Hand().Locate("Unavailable/OK");
}

INSTANTIATE_TEST_SUITE_P(Languages, WalletDialog, testing::Values("en", "es"));

} // namespace
} // namespace Brackenvow::Testing
