/*
 * Runs the whole game in the test's own process: it prepares a data folder and a backend, launches
 * an engine on the same stepped clock, and runs frames until a condition holds. Waits go through
 * Await, which on failure has Fail throw a report of the states, the shown texts and the log. The
 * current state is looked up anew at each check, because scenes change while frames run. A restart
 * replaces the engine and the finger, while the data folder, clock, backend and account live on.
 */
#include "support/game/TestGame.h"

#include "client-sdk/GameClient.h"
#include "engine/platform/DataFiles.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/views/Signals.h"
#include "engine/ui/views/Tag.h"
#include "engine/ui/views/View.h"
#include "game/battle/AutoPlayService.h"
#include "game/battle/Game.h"
#include "game/battle/GameEvents.h"
#include "game/battle/GameRuntimeData.h"
#include "game/battle/creatures/WorldCreature.h"
#include "game/battle/states/GameOverState.h"
#include "game/battle/states/PlayerTurnState.h"
#include "game/flow/app/MainMenuState.h"
#include "game/foundation/data/AutoPlaySettings.h"
#include "game/foundation/states/App.h"
#include "game/foundation/ui/UiIds.h"
#include "game/scenes/StartGame.h"
#include "support/ScreenTexts.h"
#include "support/backend/TestPlayer.h"
#include "wallet/kit/IWalletKit.h"

#include <fmt/format.h>

namespace Brackenvow::Testing
{

namespace
{

// Only a hang on a machine that is busy with sanitizers comes near it.
constexpr std::chrono::seconds Patience{120};

// Looks at root objects only, not at their children. The first match in scene order wins, and null
// means there is none.
template <class T>
T* FindOnRoots(World& world)
{
    for (const Scene* scene : world.Scenes())
        for (const GameObject* root : scene->Roots())
            if (T* component = root->GetComponent<T>())
                return component;
    return nullptr;
}

} // namespace

StandIn::Timings UnhurriedTimings()
{
    StandIn::Timings timings = PatientTimings();
    timings.Turn = timings.TurnAfterInactivity = std::chrono::days(30);
    return timings;
}

// The backend takes the clock, and the clock takes its start from the options, so the header must
// declare these members in that order.
TestGame::TestGame(TestGameOptions options) : _options(std::move(options)), _backend(_clock, _options.Backend)
{
    // The variable only has to exist; even an empty value turns printing on.
    Log::SetPrinting(std::getenv("BRACKENVOW_TEST_LOG") != nullptr);
    // Written into the stored options, so that a restart opens the same folder.
    _options.Engine.DataFolder = _data.Path();
    // Done before the launch, so that the game already finds the tutorial finished when it first
    // signs in.
    if (_options.HasSeenTutorial)
        TestPlayer::Get(Account().Client().AccountService()->SetTutorialStatus(true));

    // Saved here and not in Launch, so a restart keeps whatever language the game has stored
    // since.
    Preferences preferences(_data.Path() / "preferences.json");
    preferences.SetString("localization", _options.Language);
    preferences.Save();
    Launch();
}

// Defined here because deleting a TestPlayer needs its full type, which the header only declares.
TestGame::~TestGame() = default;

// A server named in the options wins over `ownServer`, and then the game's traffic does not pass
// the local proxy.
Sdk::GameClientConfig TestGame::ClientConfig(const std::string& ownServer) const
{
    Sdk::GameClientConfig config = _backend.ClientConfig();
    config.ServerHost = _options.Server.value_or(ownServer);
    return config;
}

void TestGame::Launch()
{
    // Runs before the engine exists, so it can still change the files that the engine will open.
    if (_options.BeforeLaunch)
        _options.BeforeLaunch(_data.Path());
    _engine = std::make_unique<TestEngine>(_clock, _options.Engine);
    _finger = std::make_unique<Finger>(*_engine);
    _finger->Patience = Patience;

    const Sdk::GameClientConfig config = ClientConfig(_backend.Proxy().Origin());
    // These bindings must be in place before the game is installed, or its services could be
    // resolved without them.
    Container& host = GetWorld().EngineScope();
    host.BindInstance(std::make_shared<Net::HubTimeouts>(config.HubTimeouts));
    if (_options.WalletKit)
        host.BindInstance<Wallet::IWalletKit>(*_options.WalletKit);

    if (!_options.ServicesOnly)
        return StartGame(_engine->GetEngine(), {.Server = config.ServerHost});
    // Without StartGame the client is set up here, with the whole configuration and not just the
    // server.
    InstallGame(_engine->GetEngine(), {});
    Sdk::GameClient::Setup(config);
}

void TestGame::Restart()
{
    // Closes while everything still exists; then the finger goes before the engine it was built
    // on.
    _engine->GetEngine().Close();
    _finger.reset();
    _engine.reset();
    Launch();
}

// Created at first use and kept across restarts. The device id from the game's own data folder
// makes it the same account, but its client goes straight to the backend, past the proxy.
TestPlayer& TestGame::Account()
{
    if (!_account)
        _account = std::make_unique<TestPlayer>(ClientConfig(_backend.Origin()), LoadOrCreateDeviceId(_data.Path()));
    return *_account;
}

State* TestGame::AppState()
{
    const App* app = FindOnRoots<App>(GetWorld());
    return app ? app->States().CurrentState() : nullptr;
}

State* TestGame::BattleState()
{
    const Game* battle = GetWorld().Scenes().back()->GetScope().TryResolve<Game>();
    return battle ? battle->CurrentState() : nullptr;
}

void TestGame::Await(std::string_view what, const std::function<bool()>& condition)
{
    // Once the game has quit, the condition is no longer evaluated. RunUntil then returns true
    // while `holds` is still false, which is why both are checked.
    const auto hasQuit = [this] { return GetWorld().ExitCode().has_value(); };
    const std::size_t loggedBefore = Logged.Entries().size();
    const TimeSpan startedAt = _clock.Elapsed();
    bool holds = false;
    if (!_engine->RunUntil([&] { return hasQuit() || (holds = condition()); }, Patience) || !holds)
    {
        Fail(fmt::format("Waited in vain for {}, through {:.0f} s of the game's time{}", what,
                         TotalSeconds(_clock.Elapsed() - startedAt), hasQuit() ? ", until the game quit" : ""),
             loggedBefore);
    }
}

void TestGame::Fail(std::string_view problem)
{
    Fail(problem, std::nullopt);
}

void TestGame::Fail(std::string_view problem, std::optional<std::size_t> loggedBefore)
{
    std::string report =
        fmt::format("{}.\nThe game is in {}{}.\nThe screen last showed, from the back to the front:", problem,
                    AppState() ? AppState()->LogTag() : "no state",
                    BattleState() ? ", its battle in " + BattleState()->LogTag() : "");
    for (const auto& [path, text] : ShownTextsByPlace(GetWorld()))
        report += fmt::format("\n  {}: \"{}\"", path, text);

    // What came during a wait tells what happened; the lines before it only where it started from.
    const std::vector<std::string> lines = Logged.Texts();
    const auto end = lines.end();
    // Clamped to the log's size: of 40 lines the last 25 start at index 15, of 3 lines at index 0.
    const auto last = [&](std::ptrdiff_t count) { return end - std::min(std::ssize(lines), count); };
    auto from = last(25);
    if (!loggedBefore)
        report += "\nThe log ends:";
    else if (*loggedBefore >= lines.size())
    {
        report += "\nNothing was logged while it waited. Before that, the log ends:";
        from = last(5);
    }
    else
    {
        report += "\nWhile it waited, the log says:";
        // The later start wins. With 100 lines, a wait that began at 90 shows from 90, and one
        // that began at 10 shows from 75.
        from = std::max(from, lines.begin() + static_cast<std::ptrdiff_t>(*loggedBefore));
    }
    for (; from != end; ++from)
        report += "\n  " + *from;
    throw std::runtime_error(report);
}

void TestGame::AwaitMenu(const std::string& view)
{
    Await("the menu's view " + view, [&] {
        if (!IsIn<MainMenuState>())
            return false;
        const auto* page = UI::Find<UI::View>(GetWorld(), {"Main", view});
        return page && page->IsVisible() && UI::Find<UI::View>(GetWorld(), UiIds::Views::Loader)->IsHidden();
    });
}

// Matches part of a text too, so "Play" is also found in "Auto Play".
bool TestGame::Shows(std::string_view text)
{
    return std::ranges::any_of(ShownTexts(GetWorld()),
                               [&](const std::string& shown) { return shown.find(text) != shown.npos; });
}

void TestGame::AwaitText(std::string_view text)
{
    Await(fmt::format("the text \"{}\"", text), [&] { return Shows(text); });
}

Vector2 TestGame::AwaitUsable(std::string_view control)
{
    // An object without a Control component has nothing to grey it out, so it counts as usable
    // once it exists. The position is taken only after the wait.
    Await(fmt::format("\"{}\" to be usable", control), [&] {
        const GameObject* object = Hand().Find(control);
        const auto* found = object ? object->GetComponent<UI::Control>() : nullptr;
        return object && (!found || found->Interactable);
    });
    return Hand().Locate(control);
}

// Places count from zero in the account's list of creatures, and one beyond its end throws.
void TestGame::ChooseParty(std::vector<int> places)
{
    const std::vector<AccountCreatureDto> creatures = Account().Creatures();
    Get<CurrentGameData>().PlayerCreatureInitializations =
        ConvertAll(places, [&](int place) { return AccountCreatureDtoWrapper::FromDto(creatures.at(place)); });
}

void TestGame::StartBattle(GameMode mode, int chapter, int mission, std::vector<int> party)
{
    ChooseParty(std::move(party));
    CurrentGameData& match = Get<CurrentGameData>();
    ChaptersContainer& chapters = Get<ChaptersContainer>();
    match.GameMode = mode;
    // The container and the match each hold the selection, so both are set, and before the signal
    // that starts the battle.
    chapters.SelectedChapter = match.SelectedChapter = chapters.Chapters.at(chapter);
    chapters.SelectedMission = match.MissionData = match.SelectedChapter->Missions.at(mission);

    Get<UI::Signals>().Send(UiIds::Signals::StartGame);
    Await("the first turn", [this] { return IsIn<PlayerTurnState>(); });
}

bool TestGame::AwaitOwnTurn()
{
    Await("the player's turn or the end", [this] {
        // An enemy's turn is a PlayerTurnState too, hence the second check. The battle's data is
        // asked for only in that state, when its scope is there.
        return IsIn<GameOverState>() || (IsIn<PlayerTurnState>() && !Get<GameRuntimeData>().IsEnemyTurn.Value());
    });
    return !IsIn<GameOverState>();
}

void TestGame::AutoPlayToEnd()
{
    // Taken once for the whole loop, so the battle must already be running.
    GameRuntimeData& battle = Get<GameRuntimeData>();
    const auto isBusy = [](const auto& creature) {
        return creature->IsAvailable() || creature->IsCreatureInAbilityExecutingState();
    };
    while (AwaitOwnTurn())
    {
        // Switched on for the call alone, or the menu would start battle after battle.
        Get<AutoPlaySettings>().ToggleAutoPlay(true);
        Get<AutoPlayService>().MakeTurn(battle.CurrentPlayer());
        Get<AutoPlaySettings>().ToggleAutoPlay(false);

        const int turn = battle.CurrentTurn.Value();
        // A turn can pass by itself, for instance when a cast ends the game. The button is pressed
        // only if it has not, or it would end a later turn.
        const auto isPast = [&] { return !IsIn<PlayerTurnState>() || battle.CurrentTurn.Value() != turn; };
        Await("the auto-player's casts",
              [&] { return isPast() || std::ranges::none_of(battle.Teams.PlayerCreatures(), isBusy); });
        if (!isPast())
            Get<GameEvents>().EndTurnButtonPressed.Raise();
        // Without this wait the loop would find the same turn still open and have it played again.
        Await("the end of the turn", isPast);
    }
}

} // namespace Brackenvow::Testing
