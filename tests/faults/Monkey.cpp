/*
 * Presses, drags and scrolls at random through whatever the game shows, then finds its way back to
 * the main menu. Each round waits until something can be pressed, makes a gesture and lets some
 * frames pass. Choices lean towards controls by the beginnings of their names, so renaming a
 * control in the game can change where the monkey goes. Battles are counted along the way by
 * watching the game's states.
 */
#include "Monkey.h"

#include "engine/ui/Manager.h"
#include "engine/ui/views/Tag.h"
#include "engine/ui/views/View.h"
#include "game/battle/GameRuntimeData.h"
#include "game/battle/creatures/WorldCreature.h"
#include "game/battle/states/BattleState.h"
#include "game/battle/states/GameOverState.h"
#include "game/battle/states/PlayerTurnState.h"
#include "game/flow/app/MainMenuState.h"
#include "game/foundation/ui/UiIds.h"
#include "support/ScreenTexts.h"

namespace Brackenvow::Testing
{

namespace
{

bool IsNamedLike(const ReachableControl& control, std::initializer_list<std::string_view> beginnings)
{
    // Keeps what follows the last slash. Without a slash, rfind gives npos, and adding 1 wraps to
    // 0, which keeps the whole path.
    const std::string_view name = std::string_view(control.Path).substr(control.Path.rfind('/') + 1);
    return std::ranges::any_of(beginnings, [name](std::string_view beginning) { return name.starts_with(beginning); });
}

bool LeadsAway(const ReachableControl& control)
{
    // Compared as a whole path, so that settings buttons elsewhere do not count.
    return control.Path == "Battle/Controls/Settings" ||
           IsNamedLike(control, {"Surrender", "Continue", "Done", "Cancel", "BackButton", "Guest"});
}

bool LeadsIntoBattle(const ReachableControl& control)
{
    return IsNamedLike(
        control, {"Play", "PV", "Regular", "Ranked", "Chapter", "Mission", "Card", "StartGame", "Continue", "Guest"});
}

bool Stays(const ReachableControl& control)
{
    return !LeadsAway(control);
}

} // namespace

void Monkey::Romp(int gestures)
{
    // Drawn once for the whole romp, so that about half of the romps press on into battles and the
    // others wander.
    _isKeen = _dice.OneIn(2);
    for (int made = 0; made < gestures; ++made)
    {
        MakeGesture(AwaitControls());
        Pause();
    }
}

void Monkey::FindWayHome()
{
    // Otherwise the random gestures below would favour the controls that start another battle.
    _isKeen = false;
    _game.Await("a way back to the main menu", [this] {
        const Controls controls = AwaitControls();
        if (IsHome(controls))
            return true;
        // Where a way out is on the screen it is taken two times in three, and the rest is split
        // evenly between going back and any gesture. The chance gestures get the monkey out of
        // places where the known names do not help.
        if (!_dice.OneIn(3) && std::ranges::any_of(controls, LeadsAway))
            Use(Prefer(controls, LeadsAway));
        else if (_dice.OneIn(2))
            _game.Hand().Back();
        else
            MakeGesture(controls);
        Pause();
        return false;
    });
}

bool Monkey::IsHome(const Controls& controls)
{
    const auto* page =
        _game.IsIn<MainMenuState>() ? UI::Find<UI::View>(_game.GetWorld(), UiIds::Views::MainMenu) : nullptr;
    // The state and a visible page are not enough: if something covers the whole menu, none of its
    // controls is reachable and the monkey is not home yet.
    return page && page->IsVisible() && std::ranges::any_of(controls, [&](const ReachableControl& control) {
               return control.Path.starts_with(PathOf(page->GetObject()));
           });
}

Monkey::Controls Monkey::AwaitControls()
{
    Controls controls;
    _game.Await("anything to press", [&] {
        // Nobody keeps still while the game loads.
        if (_dice.OneIn(50))
            _dice.OneIn(2) ? _game.Hand().Back() : _game.Hand().Tap(Anywhere());
        // Counted while waiting as well, or a battle that begins and ends during the wait would be
        // missed.
        CountBattles();
        controls = ReachableControls(_game.Engine());
        return !controls.empty();
    });
    return controls;
}

// Needs at least one control, which AwaitControls sees to. Of 100 rolls 72 use a control, 6 drag
// from one, 8 tap a creature or anywhere, 4 drag from anywhere, 4 turn the wheel and 6 go back. A
// keen monkey turns the wheel in 8 and goes back in 2.
void Monkey::MakeGesture(const Controls& controls)
{
    ++_tally.Gestures;
    Finger& hand = _game.Hand();
    const int roll = _dice.Below(100);
    if (roll < 72)
        Use(Choose(controls));
    else if (roll < 78)
        Drag(Choose(controls).Point);
    else if (roll < 86)
        hand.Tap(AnyCreatureOrAnywhere());
    else if (roll < 90)
        Drag(Anywhere());
    else if (roll < 94 || (_isKeen && roll < 98))
        hand.TurnWheel(Anywhere(), _dice.Between(-3, 3));
    else
        hand.Back();
}

// A keen monkey picks a way into battle two times in three and otherwise avoids the ways out. One
// that is not keen spends half of its choices on controls it has not used yet.
ReachableControl Monkey::Choose(const Controls& controls)
{
    if (_isKeen)
        return Prefer(controls, _dice.OneIn(3) ? Stays : LeadsIntoBattle);
    if (_dice.OneIn(2))
        return Prefer(controls, [this](const ReachableControl& each) { return !_tally.Controls.contains(each.Path); });
    return _dice.Pick(controls);
}

ReachableControl Monkey::Prefer(const Controls& controls, const std::function<bool(const ReachableControl&)>& suits)
{
    Controls suitable;
    std::ranges::copy_if(controls, std::back_inserter(suitable), suits);
    // Falls back to all controls when none suits, so the dice do not get an empty list.
    return _dice.Pick(suitable.empty() ? controls : suitable);
}

void Monkey::Use(const ReachableControl& control)
{
    // Signing in again takes many gestures, in which there is little to press.
    if (IsNamedLike(control, {"SignOut"}) && !_dice.OneIn(8))
        return _game.Hand().Back();
    Log::Info("Monkey: " + control.Path);
    _tally.Controls.insert(control.Path);
    // Three in four uses of such a control are drags; the rest are taps, as for a button.
    if (control.Drags && !_dice.OneIn(4))
        return Drag(control.Point);
    for (int taps = _dice.OneIn(8) ? 2 : 1; taps > 0; --taps)
        _game.Hand().Tap(control.Point);
}

void Monkey::Drag(Vector2 from)
{
    Finger& hand = _game.Hand();
    hand.Press(from);
    // Takes 2 to 5 steps.
    hand.MoveTo(AnyCreatureOrAnywhere(), 2 + _dice.Below(4));
    // Now and then the screen changes under a finger that is down.
    if (_dice.OneIn(20))
        hand.Back();
    if (_dice.OneIn(10))
        Pause();
    hand.Release();
}

void Monkey::Pause()
{
    // Mostly 0 to 7 frames, one time in eight or so up to 59, and rarely up to 1999, long enough
    // for things to happen without the player.
    const int longest = _dice.OneIn(400) ? 2000 : _dice.OneIn(8) ? 60 : 8;
    for (int frames = _dice.Below(longest); frames > 0; --frames)
        _game.Engine().Step();
    CountBattles();
}

// Counts the moment a state is entered, not the frames spent in it: seen as no, yes, yes, no, a
// battle adds 1. The last values are kept between calls, so a state that comes and goes between
// two calls is missed.
void Monkey::CountBattles()
{
    const bool isInBattle = _game.IsIn<BattleState>();
    const bool isGameOver = _game.IsIn<GameOverState>();
    _tally.Battles += isInBattle && !_wasInBattle;
    _tally.BattlesPlayedOut += isGameOver && !_wasGameOver;
    _wasInBattle = isInBattle;
    _wasGameOver = isGameOver;
}

Vector2 Monkey::Anywhere()
{
    return _game.Engine().Get<UI::Manager>().CanvasSize() * Vector2{_dice.Between(0, 1), _dice.Between(0, 1)};
}

Vector2 Monkey::AnyCreatureOrAnywhere()
{
    // Creatures are aimed at just in the player's turn, and even then one gesture in six goes
    // anywhere. Of the others a third picks the player's own side.
    if (!_game.IsIn<PlayerTurnState>() || _dice.OneIn(6))
        return Anywhere();
    const TeamsContainer& teams = _game.Get<GameRuntimeData>().Teams;
    const Handle<WorldCreature> creature =
        _dice.Pick(_dice.OneIn(3) ? teams.PlayerCreatures() : teams.EnemyCreatures());
    // Aims half a unit above the creature's position.
    return _game.Hand().LocateInWorld(creature->GetTransform().Position() + Vector3(0, 0.5f, 0));
}

} // namespace Brackenvow::Testing
