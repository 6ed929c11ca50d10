#pragma once

#include "Controls.h"
#include "Dice.h"
#include "support/game/TestGame.h"

#include <set>

namespace Brackenvow::Testing
{

/// Presses, drags and goes back at random, with nothing but a finger. A screen that it cannot leave is thrown.
class Monkey
{
public:
    struct Tally
    {
        int Gestures = 0;
        int Battles = 0;
        int BattlesPlayedOut = 0;
        /// The paths of the controls that it has used.
        std::set<std::string> Controls;
    };

    Monkey(TestGame& game, int seed) : _game(game), _dice(seed) {}

    void Romp(int gestures);

    /// Takes whatever leads away from where it is, until the menu's first page takes the finger.
    void FindWayHome();

    const Tally& Counts() const { return _tally; }

private:
    using Controls = std::vector<ReachableControl>;

    Controls AwaitControls();
    void MakeGesture(const Controls& controls);
    void Use(const ReachableControl& control);
    void Drag(Vector2 from);
    void Pause();
    void CountBattles();

    ReachableControl Choose(const Controls& controls);
    /// Any that suits, or any at all if none does.
    ReachableControl Prefer(const Controls& controls, const std::function<bool(const ReachableControl&)>& suits);
    Vector2 Anywhere();
    Vector2 AnyCreatureOrAnywhere();
    bool IsHome(const Controls& controls);

    TestGame& _game;
    Dice _dice;
    Tally _tally;
    /// It presses on, and so gets to the far screens and to the ends of battles.
    bool _isKeen = false;
    bool _wasInBattle = false;
    bool _wasGameOver = false;
};

} // namespace Brackenvow::Testing
