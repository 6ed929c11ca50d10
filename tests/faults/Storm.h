#pragma once

#include "Dice.h"
#include "net/hub/HubConnectionState.h"
#include "support/game/TestGame.h"

namespace Brackenvow::Testing
{

/// Plays havoc with a game's wire for as long as it exists: all traffic is split and delayed, and every so often, by
/// the game's clock, a connection snaps in mid-message or everything is cut. It must not outlive the game.
class Storm
{
public:
    Storm(TestGame& game, int seed);

    bool IsWireCut() const { return _outageEnd.has_value(); }
    int Faults() const { return _faults; }

    /// How many outages have lasted until the game gave its node up. It can ride out every other fault.
    int Blackouts() const { return _blackouts; }

private:
    void OnTimePassed();
    void Strike(TimeSpan now, bool isLinkSteady);
    HubConnectionState NodeConnection() const;

    TestGame& _game;
    Dice _dice;
    TimeSpan _nextStrike{};
    std::size_t _bytesAtNextStrike = 0;
    std::optional<TimeSpan> _outageEnd;
    /// When the node's link was last made, while it holds.
    std::optional<TimeSpan> _linkedAt;
    bool _mayStrikeSoon = false;
    bool _isBlackout = false;
    int _faults = 0;
    int _blackouts = 0;
    Subscription _frames;
};

} // namespace Brackenvow::Testing
