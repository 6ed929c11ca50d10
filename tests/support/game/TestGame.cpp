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

TestGame::TestGame(TestGameOptions options) : _options(std::move(options)), _backend(_clock, _options.Backend)
{
    Log::SetPrinting(std::getenv("BRACKENVOW_TEST_LOG") != nullptr);
    _options.Engine.DataFolder = _data.Path();
    if (_options.HasSeenTutorial)
        TestPlayer::Get(Account().Client().AccountService()->SetTutorialStatus(true));

    Preferences preferences(_data.Path() / "preferences.json");
    preferences.SetString("localization", _options.Language);
    preferences.Save();
    Launch();
}

TestGame::~TestGame() = default;

Sdk::GameClientConfig TestGame::ClientConfig(const std::string& ownServer) const
{
    Sdk::GameClientConfig config = _backend.ClientConfig();
    config.ServerHost = _options.Server.value_or(ownServer);
    return config;
}

void TestGame::Launch()
{
    if (_options.BeforeLaunch)
        _options.BeforeLaunch(_data.Path());
    _engine = std::make_unique<TestEngine>(_clock, _options.Engine);
    _finger = std::make_unique<Finger>(*_engine);
    _finger->Patience = Patience;

    const Sdk::GameClientConfig config = ClientConfig(_backend.Proxy().Origin());
    Container& host = GetWorld().EngineScope();
    host.BindInstance(std::make_shared<Net::HubTimeouts>(config.HubTimeouts));
    if (_options.WalletKit)
        host.BindInstance<Wallet::IWalletKit>(*_options.WalletKit);

    if (!_options.ServicesOnly)
        return StartGame(_engine->GetEngine(), {.Server = config.ServerHost});
    InstallGame(_engine->GetEngine(), {});
    Sdk::GameClient::Setup(config);
}

void TestGame::Restart()
{
    _engine->GetEngine().Close();
    _finger.reset();
    _engine.reset();
    Launch();
}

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
    const auto hasQuit = [this] { return GetWorld().ExitCode().has_value(); };
    if (!_engine->RunUntil([&] { return hasQuit() || condition(); }, Patience) || hasQuit())
        Fail(fmt::format("Waited in vain for {}", what));
}

void TestGame::Fail(std::string_view problem)
{
    std::vector<std::string> lines = Logged.Texts();
    lines.erase(lines.begin(), lines.end() - std::min<std::ptrdiff_t>(std::ssize(lines), 25));
    throw std::runtime_error(fmt::format("{}.\nThe screen shows: {}\nThe log ends:\n{}", problem,
                                         fmt::join(ShownTexts(GetWorld()), " | "), fmt::join(lines, "\n")));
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
    Await(fmt::format("\"{}\" to be usable", control), [&] {
        const GameObject* object = Hand().Find(control);
        const auto* found = object ? object->GetComponent<UI::Control>() : nullptr;
        return object && (!found || found->Interactable);
    });
    return Hand().Locate(control);
}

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
    chapters.SelectedChapter = match.SelectedChapter = chapters.Chapters.at(chapter);
    chapters.SelectedMission = match.MissionData = match.SelectedChapter->Missions.at(mission);

    Get<UI::Signals>().Send(UiIds::Signals::StartGame);
    Await("the first turn", [this] { return IsIn<PlayerTurnState>(); });
}

bool TestGame::AwaitOwnTurn()
{
    Await("the player's turn or the end", [this] {
        return IsIn<GameOverState>() || (IsIn<PlayerTurnState>() && !Get<GameRuntimeData>().IsEnemyTurn.Value());
    });
    return !IsIn<GameOverState>();
}

void TestGame::AutoPlayToEnd()
{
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
        const auto isPast = [&] { return !IsIn<PlayerTurnState>() || battle.CurrentTurn.Value() != turn; };
        Await("the auto-player's casts",
              [&] { return isPast() || std::ranges::none_of(battle.Teams.PlayerCreatures(), isBusy); });
        if (!isPast())
            Get<GameEvents>().EndTurnButtonPressed.Raise();
        Await("the end of the turn", isPast);
    }
}

} // namespace Brackenvow::Testing
