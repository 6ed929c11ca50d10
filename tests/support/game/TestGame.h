#pragma once

#include "base/Container.h"
#include "common/LogCapture.h"
#include "game/foundation/data/CurrentGameData.h"
#include "game/foundation/states/State.h"
#include "support/Finger.h"
#include "support/backend/TestBackend.h"

namespace Brackenvow::Wallet
{
class IWalletKit;
}

namespace Brackenvow::Testing
{

class TestPlayer;

/// The real timings, but that a player's turn never runs out: a stepped clock outruns the network on a busy machine.
StandIn::Timings UnhurriedTimings();

struct TestGameOptions
{
    TestBackendOptions Backend{.Times = UnhurriedTimings()};
    /// A backend in another process, to play on in place of the game's own.
    std::optional<std::string> Server;
    EngineOptions Engine;
    /// The account has been through the tutorial, so the game opens on the main menu.
    bool HasSeenTutorial = true;
    /// Without the application's states and scenes: the project's services alone.
    bool ServicesOnly = false;
    std::string Language = "en";
    DateTime StartTime = SteppedClock().UtcNow();
    /// In place of the real kit.
    std::shared_ptr<Wallet::IWalletKit> WalletKit;
    /// Runs before each launch, with the game's data folder.
    std::function<void(const std::filesystem::path&)> BeforeLaunch;
};

/// The whole game without a window, against a stand-in in the same process and on one stepped clock. All its traffic
/// goes through `Backend().Proxy()`. Whatever does not happen is thrown, with the last lines of the log.
class TestGame
{
public:
    explicit TestGame(TestGameOptions options = {});
    ~TestGame();

    /// Closes the game as its window would, and starts it again with the same data.
    void Restart();

    TestBackend& Backend() { return _backend; }
    TestEngine& Engine() { return *_engine; }
    World& GetWorld() { return _engine->GetWorld(); }
    Finger& Hand() { return *_finger; }

    /// The same account as the server knows it, through a client of its own.
    TestPlayer& Account();

    /// A service of the newest scene's scope, or of the project's.
    template <class T>
    T& Get()
    {
        return GetWorld().Scenes().back()->GetScope().Resolve<T>();
    }

    /// Whether the application, or the battle, is in that state.
    template <class T>
    bool IsIn()
    {
        return dynamic_cast<T*>(AppState()) || dynamic_cast<T*>(BattleState());
    }

    /// Runs frames until `condition` holds.
    void Await(std::string_view what, const std::function<bool()>& condition);

    /// Throws `problem` with the game's state, the texts on the screen by their places, and the end of the log.
    [[noreturn]] void Fail(std::string_view problem);

    template <class T>
    T Finish(Task<T> task)
    {
        Await("a task", [&] { return task.IsDone(); });
        return task.Result();
    }

    /// Until the player is signed in and that view of the menu shows, with no loader over it.
    void AwaitMenu(const std::string& view = "MainMenu");
    void AwaitText(std::string_view text);
    bool Shows(std::string_view text);
    /// Where to tap a control, once it is no longer greyed out, as many are until their price has come.
    Vector2 AwaitUsable(std::string_view control);

    /// Makes the account's creatures at those places the party of the current match.
    void ChooseParty(std::vector<int> places = {0, 1, 2});

    /// Goes from the menu into a battle without touching the screens, and waits for its first turn.
    void StartBattle(GameMode mode = GameMode::PVE, int chapter = 0, int mission = 0,
                     std::vector<int> party = {0, 1, 2});

    /// Until it is the local player's turn, or the game is over. True for the first.
    bool AwaitOwnTurn();

    /// Has the auto-player cast, and ends each turn for it, until the game is over.
    void AutoPlayToEnd();

    LogCapture Logged;

private:
    /// With what has been logged since the first `loggedBefore` entries, or with the log's last lines.
    [[noreturn]] void Fail(std::string_view problem, std::optional<std::size_t> loggedBefore);
    void Launch();
    Sdk::GameClientConfig ClientConfig(const std::string& ownServer) const;
    State* AppState();
    State* BattleState();

    TestGameOptions _options;
    TemporaryDirectory _data;
    SteppedClock _clock{_options.StartTime};
    TestBackend _backend;
    std::unique_ptr<TestPlayer> _account;
    std::unique_ptr<TestEngine> _engine;
    std::unique_ptr<Finger> _finger;
};

} // namespace Brackenvow::Testing
