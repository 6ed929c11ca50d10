/*
 * Plays battles from the menu to their end under faults and compares what the game shows with what
 * the node holds. A battle is started through a signal, the auto-player makes the moves, and this
 * code ends the turns. It compares whenever the game has come back from reconnecting and before it
 * ends a turn, but waits for the battle to be at rest first. A popup is taken as the end of the
 * battle, which is then counted as finished or as lost to a blackout.
 */
#include "Campaigner.h"

#include "Controls.h"
#include "base/Json.h"
#include "engine/ui/views/Popup.h"
#include "engine/ui/views/Signals.h"
#include "game/battle/AutoPlayService.h"
#include "game/battle/Game.h"
#include "game/battle/GameEvents.h"
#include "game/battle/GameRuntimeData.h"
#include "game/battle/Player.h"
#include "game/battle/abilities/CreatureAbility.h"
#include "game/battle/creatures/WorldCreature.h"
#include "game/battle/states/GameOverState.h"
#include "game/battle/states/PlayerTurnState.h"
#include "game/battle/states/ReconnectingState.h"
#include "game/flow/app/GameplayState.h"
#include "game/flow/app/MainMenuState.h"
#include "game/foundation/data/AutoPlaySettings.h"
#include "game/foundation/ui/UiIds.h"
#include "shared-data/rules/CaptureState.h"
#include "support/backend/TestPlayer.h"

#include <fmt/format.h>

namespace Brackenvow::Testing
{

namespace
{

// The hundredth failure in a row fails the run.
constexpr int MostStartsInARow = 100;
constexpr int MostTurns = 400;

/// An effect that was renewed while the game was away keeps its old place in the list.
std::string Describe(RoomPlayerCreatureStateDto creature)
{
    // Sorts the copy that was passed in, by id, so that two lists with the same effects give the
    // same JSON whatever their order.
    std::ranges::sort(creature.Effectors, {}, [](const auto& effector) { return std::string(effector.Id); });
    return ToJson(creature);
}

} // namespace

Campaigner::Campaigner(TestGame& game, const Storm& storm, int seed)
    : _game(game), _storm(storm), _dice(seed), _userId(game.Account().Id())
{
    // Drawn from the same dice, so that one seed settles the auto-player's choices as well.
    game.Get<AutoPlayService>().Seed(_dice.NewSeed());
}

// Leaves the game in the main menu again, which is where the next call has to begin.
void Campaigner::FightOneBattle()
{
    // Read before the first attempt, so a blackout that falls into the start also excuses a battle
    // that breaks off.
    int blackouts = _storm.Blackouts();
    for (int attempt = 1; !TryToStart(); ++attempt)
    {
        ++_tally.FailedStarts;
        if (attempt == MostStartsInARow)
            _game.Fail("No battle would start");
    }

    // Only now, or the menu would start battles by itself.
    _game.Get<AutoPlaySettings>().ToggleAutoPlay(true);
    PlayUntilPopup();
    _game.Get<AutoPlaySettings>().ToggleAutoPlay(false);

    if (_game.IsIn<GameOverState>())
        ++_tally.Finished;
    else if (_storm.Blackouts() > blackouts)
        ++_tally.LostToBlackouts;
    else
        _game.Fail("The battle broke off, though the node was never out of reach for long");

    DismissPopups();
    _game.Await("the menu", [this] { return _game.IsIn<MainMenuState>(); });
}

// Returns false when the game fell back to the menu. Popups are closed by then, so the caller can
// simply try again.
bool Campaigner::TryToStart()
{
    // A start during an outage could not succeed and would just use up attempts.
    _game.Await("the end of the outage", [this] { return !_storm.IsWireCut(); });
    ChooseMatch();
    _game.Get<UI::Signals>().Send(UiIds::Signals::StartGame);
    _game.Await("a battle or the menu", [this] { return _game.IsIn<GameplayState>() || _game.IsIn<MainMenuState>(); });
    if (_game.IsIn<GameplayState>())
        return true;
    DismissPopups();
    return false;
}

void Campaigner::ChooseMatch()
{
    // Listed twice, PVE gets half of the draws and the other two modes a quarter each.
    constexpr GameMode modes[] = {GameMode::PVE, GameMode::PVE, GameMode::PVPRegular, GameMode::PVPRanked};
    CurrentGameData& match = _game.Get<CurrentGameData>();
    ChaptersContainer& chapters = _game.Get<ChaptersContainer>();
    match.GameMode = _dice.Pick(modes);
    // The starters last longest in the first.
    chapters.SelectedChapter = match.SelectedChapter =
        _dice.OneIn(2) ? chapters.Chapters.front() : _dice.Pick(chapters.Chapters);
    chapters.SelectedMission = match.MissionData = _dice.Pick(match.SelectedChapter->Missions);

    const int owned = static_cast<int>(_game.Backend().Tables().Starters.size());
    // Takes neighbours from a random starter on and wraps around at the end: of 8 starters,
    // beginning at 6 with a size of 4, the party is 6, 7, 0, 1. Nobody appears twice as long as
    // the size does not exceed the number owned.
    std::vector<int> party{_dice.Below(owned)};
    for (const int size = std::min(1 + _dice.Below(6), int{StandIn::MaxPartySize}); std::ssize(party) < size;)
        party.push_back((party.back() + 1) % owned);
    _game.ChooseParty(party);
}

// Sleeps until there is a popup, a comparison to make or a turn to end, and deals with them in
// that order. The two flags carry what the state listener has seen over to the loop.
void Campaigner::PlayUntilPopup()
{
    bool owesComparison = false;
    bool hasEndedTurn = false;
    // The listener refers to the local flags, so the subscription must not outlive this call.
    const Subscription changes = _game.Get<Game>().RegisterOnStateChanged([&] {
        hasEndedTurn = false;
        if (_game.IsIn<GameplayStates::ReconnectingState>())
            owesComparison = true;
    });

    const GameRuntimeData& battle = _game.Get<GameRuntimeData>();
    // True once no creature of the player can act any more. The flag keeps the button from being
    // pressed again in the frames before the state changes.
    const auto owesEndOfTurn = [&] {
        return !hasEndedTurn && IsAtRest() && !battle.IsEnemyTurn.Value() &&
               std::ranges::none_of(battle.Teams.PlayerCreatures(), &WorldCreature::IsAvailable);
    };
    while (true)
    {
        _game.Await("the battle to go on",
                    [&] { return HasPopup() || (owesComparison && IsAtRest()) || owesEndOfTurn(); });
        if (HasPopup())
            return;
        if (battle.CurrentTurn.Value() > MostTurns)
            _game.Fail("The battle has no end");

        // Cleared before the comparison, so that a reconnection during the wait below asks for
        // another one.
        _tally.Resumptions += std::exchange(owesComparison, false);
        AwaitAgreement();
        // Asked anew, since the battle may have moved on or shown a popup during the wait.
        if (owesEndOfTurn())
        {
            // Set before the event is raised: a change of state during the call clears the flag,
            // and setting it afterwards would block the end of a later turn.
            hasEndedTurn = true;
            _game.Get<GameEvents>().EndTurnButtonPressed.Raise();
        }
    }
}

void Campaigner::AwaitAgreement()
{
    // While the battle has nothing to play the clock stands still, so that the node cannot cover a difference up with
    // its next move. Only what is on the wire already can still bring the two together.
    TimeSpan& frameTime = _game.Engine().FrameTime;
    const TimeSpan usual = frameTime;
    std::string differences;
    // Ends with an agreement or with a popup, and just the former counts as a comparison. A battle
    // that gets busy again has its usual frame time back, so that it can play on and come to rest.
    const bool agrees = _game.Engine().RunUntil([&] {
        const bool isAtRest = IsAtRest() && !HasPopup();
        frameTime = isAtRest ? TimeSpan() : usual;
        if (!isAtRest)
            return HasPopup();
        differences = Differences();
        _tally.Comparisons += differences.empty();
        return differences.empty();
    });
    frameTime = usual;
    if (!agrees)
        _game.Fail("The game and the node disagree:\n" + differences);
}

// Looks for controls afresh on each round, so popups that open behind or after others are closed
// too.
void Campaigner::DismissPopups()
{
    _game.Await("the popups to close", [this] {
        for (const ReachableControl& control : ReachableControls(_game.Engine()))
        {
            if (control.Path.find("Popup") != std::string::npos)
                _game.Hand().Tap(control.Point);
        }
        return !HasPopup();
    });
}

// The game may lag behind the node while events are queued, a room state is due or an ability is
// running. A comparison in such a moment would report differences that are about to vanish.
bool Campaigner::IsAtRest()
{
    if (!_game.IsIn<PlayerTurnState>())
        return false;
    const ServerEventQueue& queue = _game.Get<ServerEventQueue>();
    const auto isCasting = [](const Handle<WorldCreature>& creature) {
        return std::ranges::any_of(creature->BaseAbilities, &CreatureAbility::AbilityInProcess);
    };
    return queue.Events.empty() && !queue.AwaitsRoomState &&
           std::ranges::none_of(_game.Get<GameRuntimeData>().Teams.AllCreatures(), isCasting);
}

// Looks at the roots of the loaded scenes and not at their children, so a popup has to be a root
// object to be noticed.
bool Campaigner::HasPopup()
{
    for (const Scene* scene : _game.GetWorld().Scenes())
    {
        if (std::ranges::any_of(scene->Roots(), [](const GameObject* root) { return root->GetComponent<UI::Popup>(); }))
            return true;
    }
    return false;
}

std::string Campaigner::Differences()
{
    const auto node = _game.Backend().Server().RoomStateOf(_userId);
    // Counts as a difference, so the caller goes on waiting for the popup that ends the battle.
    if (!node)
        return "The node has ended the game.";

    std::string differences;
    const auto compare = [&](std::string_view what, const std::string& shown, const std::string& held) {
        if (shown != held)
            differences += fmt::format("{}\n  game: {}\n  node: {}\n", what, shown, held);
    };
    const GameRuntimeData& battle = _game.Get<GameRuntimeData>();
    compare("the turn", std::to_string(battle.CurrentTurn.Value()), std::to_string(node->Turn));
    compare("whose turn it is", battle.CurrentPlayer().UserId, node->ForwardPlayerId);
    for (const RoomPlayerStateDto& player : node->Players)
    {
        for (const RoomPlayerCreatureStateDto& held : player.Creatures)
        {
            const Handle<WorldCreature> creature = battle.Teams.FindCreature(held.Id);
            // The shown creature is turned into the same kind of state the node keeps, so that
            // both can be compared as text.
            compare("a creature", Describe(CaptureState(*creature)), Describe(held));
            // Death is a state of its own in the game, whereas for the node it follows from
            // health: a held health of 0 gives "1" and has to meet a creature that is dead.
            compare("whether it lies dead", std::to_string(creature->IsDead()),
                    std::to_string(held.HealthCurrent <= 0));
        }
    }
    return differences;
}

} // namespace Brackenvow::Testing
