// The kit against a wallet that runs on the protocol's own library.

#include "wallet/kit/WalletKit.h"

#include "base/Scheduler.h"
#include "base/SteppedClock.h"
#include "common/Eventually.h"
#include "common/LogCapture.h"
#include "common/Paths.h"
#include "wallet/JsonRpc.h"
#include "wallet/ethereum/Signatures.h"
#include "wallet/support/WalletPeer.h"

#include <gmock/gmock.h>

namespace Brackenvow::Wallet
{
namespace
{

using namespace std::chrono_literals;
using namespace Testing;
using testing::HasSubstr;
namespace fs = std::filesystem;

// Also serves as the second account that the wallet switches to.
const std::string Spender = "0x00000000000000000000000000000000DeaDBeef";

/// The clock stands still unless a test moves it, so that no time-out depends on how busy the machine is.
class WalletKitTest : public testing::Test
{
protected:
    WalletKitTest() { Restart(); }

    ~WalletKitTest() override
    {
        // Checked after every test. Sixty-four hex digits are 32 bytes, the size of a key, so a
        // logged hash would fail here as well.
        for (const std::string& text : _log.Texts())
            EXPECT_THAT(text, testing::Not(testing::ContainsRegex("[0-9a-f]{64}|auth="))) << "A secret was logged";
    }

    void Restart()
    {
        // The old kit is destroyed before the new one opens the same file. Nothing disconnects
        // first, so this is like quitting the game, and only what is in the file carries over.
        _kit.emplace(_file);
        Await(_kit->InitializeAsync(_config));
    }

    // Each try is one frame. With a `frameTime` the clock moves on by that much per frame, which
    // waits that depend on the clock need in order to end.
    void RunUntil(const std::function<bool()>& condition, TimeSpan frameTime = {})
    {
        const bool happened = Eventually([&] {
            _clock.Advance(frameTime);
            _scheduler.BeginFrame();
            _scheduler.ResumeFrameWaiters();
            return condition();
        });
        if (!happened)
            throw std::logic_error("It never happened.");
    }

    template <class T>
    T Await(Task<T> task, TimeSpan frameTime = {})
    {
        RunUntil([&] { return task.IsDone(); }, frameTime);
        // A failed task throws its failure here, which FailureOf relies on.
        return task.Result();
    }

    // A wait that never ends also comes back as text, "It never happened.", and so fails the
    // caller's comparison.
    template <class T>
    std::string FailureOf(Task<T> task, TimeSpan frameTime = {})
    {
        try
        {
            Await(std::move(task), frameTime);
            return "no failure";
        }
        catch (const std::exception& failure)
        {
            return failure.what();
        }
    }

    void ShowAndScan()
    {
        _kit->OpenModal();
        // The address for pairing is not there at once when the dialog opens, and the wallet needs
        // it to scan.
        RunUntil([&] { return !_kit->Modal().PairingUri.empty(); });
        _peer.Do("scan", _kit->Modal().PairingUri);
    }

    // The dialog closes after a failure as well as after a success, so callers must check which it
    // was.
    void AwaitClosedDialog(TimeSpan frameTime = {})
    {
        RunUntil([&] { return !_kit->IsModalOpen(); }, frameTime);
    }

    void Connect()
    {
        ShowAndScan();
        AwaitClosedDialog();
        // A failed assertion leaves only this method; the test itself goes on.
        ASSERT_EQ(_kit->AccountAddress(), _address);
    }

    /// A request that the wallet has received and that its player has not answered yet.
    Task<std::string> AskAndWait(const std::string& message)
    {
        const std::size_t before = _peer.Do("state")["requests"].Items().size();
        // Set before asking, so that the wallet leaves this request open. Approving again
        // afterwards applies to later requests; this one stays open until "answerWaiting".
        _peer.Do("player", "ignore");
        Task<std::string> signing = _kit->Evm().SignMessageAsync(message);
        RunUntil([&] { return _peer.Do("state")["requests"].Items().size() > before; });
        _peer.Do("player", "approve");
        return signing;
    }

    /// Twice, so that whatever the game says to the first round comes back to it too.
    void Attack()
    {
        for (int round = 0; round < 2; ++round)
        {
            _peer.Do("attack");
            // Waits until the game has read everything. Otherwise a check that nothing changed
            // could pass simply because nothing had arrived.
            RunUntil([&] { return _peer.State("unreadByGame") == "0"; });
        }
    }

    // Recovers the signer from the signature, so a signature for another message fails even if the
    // same wallet made it.
    void ExpectSigned(const std::string& message, Task<std::string> signing, TimeSpan frameTime = {})
    {
        EXPECT_EQ(RecoverPersonalSigner(message, Await(std::move(signing), frameTime)), Address::Parse(_address));
    }

    void ExpectSigns(const std::string& message) { ExpectSigned(message, _kit->Evm().SignMessageAsync(message)); }

    LogCapture _log;
    // Order matters from here on: the address and the configuration ask the peer, the file needs
    // the folder, and the scheduler needs the clock. The kit comes last, so it is destroyed before
    // all that it uses.
    WalletPeer _peer;
    const std::string _address = _peer.State("address");
    TemporaryDirectory _folder;
    const fs::path _file = _folder.Path() / "session.json";
    SteppedClock _clock{Clock::System().UtcNow()};
    Scheduler _scheduler{_clock};
    // Sepolia must stay first: the test of contracts gives the first chain its node's address and
    // expects Sepolia's name in a failure.
    WalletKitConfig _config{.ProjectId = WalletPeer::ProjectId,
                            .RelayUrl = _peer.State("relayUrl"),
                            .Metadata = {"Brackenvow", "A game", "http://127.0.0.1"},
                            .SupportedChains = {{"eip155", "11155111", "Sepolia"}, {"eip155", "1", "Ethereum"}}};
    std::optional<WalletKit> _kit;
};

TEST_F(WalletKitTest, PairsSignsResumesAndDisconnects)
{
    // With no session, resuming returns false and disconnecting is harmless, and neither opens a
    // connection to the relay.
    EXPECT_FALSE(Await(_kit->TryResumeSessionAsync()));
    Await(_kit->DisconnectAsync());
    EXPECT_EQ(FailureOf(_kit->Evm().SignMessageAsync("early")), "No wallet is connected.");
    EXPECT_EQ(_peer.State("gameConnections"), "0");

    std::vector<bool> openStates;
    const Subscription watch = _kit->OnModalOpenStateChanged.Subscribe([&](bool open) { openStates.push_back(open); });
    Connect();
    EXPECT_THAT(openStates, testing::ElementsAre(true, false));
    const JsonValue proposal = _peer.Do("state")["proposal"];
    EXPECT_EQ(proposal["proposer"]["metadata"]["name"].Text(), "Brackenvow");
    EXPECT_EQ(proposal["optionalNamespaces"]["eip155"]["chains"].Dump(), R"(["eip155:11155111","eip155:1"])");
    EXPECT_EQ(fs::status(_file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    // The signed prefix counts bytes, not characters: this text has 8 characters but 9 bytes,
    // since "ñ" takes two. The "0x12" must be signed as text, not as hex.
    ExpectSigns("Año 0x12");

    Restart();
    // A stored session is not taken up until the game asks for it.
    EXPECT_FALSE(_kit->IsAccountConnected());
    EXPECT_TRUE(Await(_kit->TryResumeSessionAsync()));
    ExpectSigns("after a restart");

    Await(_kit->DisconnectAsync());
    EXPECT_FALSE(_kit->IsAccountConnected());
    EXPECT_FALSE(fs::exists(_file));
    // The wallet must have heard of the end too, and the game's sockets must have closed, not just
    // the local state.
    RunUntil([&] { return _peer.State("sessions") == "0" && _peer.State("gameSockets") == "0"; });
    EXPECT_EQ(_peer.Do("state")["gameTags"].Dump(), "[1100,1103,1108,1108,1112]");
    EXPECT_THAT(_log.Problems(), testing::IsEmpty());
}

TEST_F(WalletKitTest, ASessionThatHasEndedIsNotResumed)
{
    // Each ending starts from a connected wallet. Afterwards a new kit must refuse to resume and
    // must have removed the file, whether the session was ended, cut to 100 bytes or outlived by
    // eight days.
    const std::map<std::string, std::function<void()>> endings{
        {"by the wallet, while a request waits",
         [&] {
             Task<std::string> signing = AskAndWait("never");
             _peer.Do("disconnect");
             EXPECT_THAT(FailureOf(std::move(signing)), HasSubstr("disconnected"));
             RunUntil([&] { return !_kit->IsAccountConnected(); });
         }},
        {"by the wallet, while the game is away",
         [&] {
             // The new kit has not resumed, so it can learn of the wallet's farewell only when it
             // tries to.
             Restart();
             _peer.Do("disconnect");
         }},
        {"by the game, which has not resumed it",
         [&] {
             // Here the kit has to end a session that it knows from the file alone.
             Restart();
             Await(_kit->DisconnectAsync());
         }},
        {"with a damaged file", [&] { fs::resize_file(_file, 100); }},
        {"with time", [&] { _clock.Advance(std::chrono::days(8)); }},
    };
    // A map goes by its keys in order, so "with time" comes last. No other round then has to
    // connect with a clock eight days ahead of the wallet's.
    for (const auto& [how, end] : endings)
    {
        SCOPED_TRACE(how);
        Connect();
        end();
        Restart();
        EXPECT_FALSE(Await(_kit->TryResumeSessionAsync()));
        EXPECT_FALSE(fs::exists(_file));
    }
}

TEST_F(WalletKitTest, AWalletThatDeclinesOrKeepsSilentEndsInAFailure)
{
    _peer.Do("player", "decline");
    ShowAndScan();
    AwaitClosedDialog();
    // While pairing there is no task to carry the failure, so the log is where it shows.
    EXPECT_EQ(_log.Count("The wallet refused: User rejected."), 1);

    _peer.Do("player", "approve");
    // The wallet approves, but for a chain that is not among the two supported ones, and that must
    // count as a failure.
    _peer.Do("onlyChain", "eip155:56");
    ShowAndScan();
    AwaitClosedDialog();
    EXPECT_EQ(_log.Count("no account on any of the game's networks"), 1);

    _peer.Do("onlyChain", "eip155:1");
    _peer.Do("player", "ignore");
    ShowAndScan();
    // One jump past five minutes replaces the real wait, and works because the kit measures its
    // limit on this clock.
    _clock.Advance(301s);
    AwaitClosedDialog();
    EXPECT_EQ(_log.Count("The wallet did not answer in time."), 1);
    EXPECT_FALSE(_kit->IsAccountConnected());
    EXPECT_FALSE(fs::exists(_file));

    _peer.Do("player", "approve");
    Restart();
    Connect();
    _peer.Do("player", "decline");
    EXPECT_EQ(FailureOf(_kit->Evm().SignMessageAsync("no")), "The wallet refused: User rejected.");
    Task<std::string> signing = AskAndWait("silence");
    _clock.Advance(301s);
    EXPECT_EQ(FailureOf(std::move(signing)), "The wallet did not answer in time.");
}

TEST_F(WalletKitTest, ARelayThatDropsIsCalledAgainUntilThatIsHopeless)
{
    Connect();
    Task<std::string> signing = AskAndWait("answered while the game was cut off");
    _peer.Do("drop");
    _peer.Do("answerWaiting");
    // The answer was given while the game was cut off, so it arrives only after a new connection.
    // The clock moves gently to let that happen.
    ExpectSigned("answered while the game was cut off", std::move(signing), 1ms);

    signing = AskAndWait("lost");
    _peer.Do("relay", "refuse");
    _peer.Do("drop");
    // The waiting request must fail with the connection's error once the kit gives up, not with
    // the wallet's time-out.
    EXPECT_THAT(FailureOf(std::move(signing), 10ms), HasSubstr("Could not open a WebSocket"));

    // Both a relay that refuses and one that never replies must end in a closed dialog, with
    // larger steps of the clock to get through the waiting.
    for (const char* mood : {"refuse", "ignore"})
    {
        SCOPED_TRACE(mood);
        _peer.Do("relay", mood);
        Restart();
        EXPECT_FALSE(Await(_kit->TryResumeSessionAsync(), 100ms));
        _kit->OpenModal();
        AwaitClosedDialog(100ms);
        EXPECT_FALSE(_kit->IsAccountConnected());
    }

    // The session has outlasted all that, and a request takes it up by itself.
    _peer.Do("relay", "serve");
    ExpectSigns("once the relay is back");
}

TEST_F(WalletKitTest, ForgedGarbledAndReplayedEnvelopesChangeNothing)
{
    // The wallet approves, but only damaged copies of that arrive.
    _peer.Do("relay", "tamper");
    ShowAndScan();
    // The wallet already counts a session here while the game must not, since no intact approval
    // has reached it.
    RunUntil([&] { return _peer.State("sessions") == "1"; });
    Attack();
    EXPECT_TRUE(_kit->IsModalOpen());
    EXPECT_FALSE(_kit->IsAccountConnected());
    _kit->CloseModal();

    _peer.Do("relay", "serve");
    Connect();
    ExpectSigns("first");
    // Switches away and back, so that a replay of the first switch would show: the account would
    // be `Spender` again at the end.
    for (const std::string& address : {Spender, _address})
    {
        _peer.Do("switchAccount", address);
        RunUntil([&] { return _kit->AccountAddress() == address; });
    }

    // Neither the first signature nor the first switch may count again, even in a later run.
    Restart();
    // The request is open while the old envelopes return. If the first signature were taken as its
    // answer, the signer recovered for "second" would not match.
    Task<std::string> signing = AskAndWait("second");
    Attack();
    _peer.Do("answerWaiting");
    ExpectSigned("second", std::move(signing));
    EXPECT_EQ(_kit->AccountAddress(), _address);
}

TEST_F(WalletKitTest, ApprovesOnTheChainOfTheContractsAndOnNoOther)
{
    const JsonValue chain = _peer.Do("startChain", "0");
    // The node's address is known only once the chain runs, and the kit reads the configuration in
    // Restart.
    _config.SupportedChains[0].RpcUrl = chain["rpcUrl"].Text();
    Restart();
    Connect();

    // With 18 decimals, 100 becomes a 1 followed by 20 zeros, the allowance expected below.
    const ContractCall approve{chain["token"].Text(), chain["abi"].Text(), "approve", {Spender, ToWei(100)}};
    const std::uint64_t gas = Await(_kit->Evm().EstimateGasAsync(approve));
    EXPECT_THAT(Await(_kit->Evm().WriteContractAsync(approve, gas)), testing::MatchesRegex("0x[0-9a-f]{64}"));
    EXPECT_EQ(_peer.Do("allowance", Spender).Text(), "100000000000000000000");
    const JsonValue sent = _peer.Do("state")["requests"].Items().at(0)["request"]["params"].Items().at(0);
    // The wallet gets the gas as hex, so "0x5208" would be 21000. It must be the estimate,
    // unchanged.
    EXPECT_EQ(std::stoull(sent["gas"].Text(), nullptr, 16), gas);

    ContractCall faulty = approve;
    // Renames the method in both the description and the call, so that encoding still works and
    // the refusal comes from the node.
    faulty.Abi.replace(faulty.Abi.find("approve"), 7, faulty.Method = "missing");
    EXPECT_THAT(FailureOf(_kit->Evm().EstimateGasAsync(faulty)), HasSubstr("The chain's node refused"));
    // A transaction without a recipient would create a contract, so an empty address has to be
    // refused.
    faulty.ContractAddress = "";
    EXPECT_THAT(FailureOf(_kit->Evm().WriteContractAsync(faulty, gas)), HasSubstr("not the address of a contract"));

    Await(_kit->DisconnectAsync());
    // Now the wallet has an account on the other chain only. That is enough to sign a message, but
    // not to write to a contract on Sepolia.
    _peer.Do("onlyChain", "eip155:1");
    Connect();
    ExpectSigns("any chain will do for this");
    EXPECT_THAT(FailureOf(_kit->Evm().WriteContractAsync(approve, gas)), HasSubstr("not connected to Sepolia"));
}

} // namespace
} // namespace Brackenvow::Wallet
