#include "Storm.h"

#include "game/services/node/NodeService.h"
#include "net/hub/HubOptions.h"

namespace Brackenvow::Testing
{

namespace
{

constexpr float LongestCalm = 30;
/// A calm lasts for some traffic too, since on a busy machine the game's clock runs far ahead of the network.
constexpr int MostBytesInCalm = 150'000;
/// Well short of the time for which the game tries to reconnect.
constexpr float LongestOutage = 20;
constexpr int FaultsPerBlackout = 150;

} // namespace

Storm::Storm(TestGame& game, int seed)
    : _game(game), _dice(seed), _frames(game.Engine().GetClock().OnAdvanced.Subscribe(this, &Storm::OnTimePassed))
{
    game.Backend().Proxy().Roughen(_dice.NewSeed());
}

HubConnectionState Storm::NodeConnection() const
{
    return _game.Get<SDKWrappers::NodeService>().NodeConnectionState();
}

void Storm::OnTimePassed()
{
    const TimeSpan now = _game.Engine().GetClock().Elapsed();
    if (_outageEnd && now >= *_outageEnd && (!_isBlackout || NodeConnection() == HubConnectionState::Disconnected))
    {
        _outageEnd.reset();
        _game.Backend().Proxy().Restore();
    }
    const HubConnectionState connection = NodeConnection();
    if (connection != HubConnectionState::Connected)
        _linkedAt.reset();
    else if (!_linkedAt)
        _linkedAt = now;

    // Outages that ran into each other would add up to a blackout. So would those that came closer together than a
    // link must hold for the game to count it as regained, but for one strike while the game is picking itself up.
    const bool isLinkSteady = !_linkedAt || now - *_linkedAt >= Net::HubOptions().SteadyLink;
    if (_outageEnd || connection == HubConnectionState::Reconnecting || (!isLinkSteady && !_mayStrikeSoon))
        return;
    if (now >= _nextStrike && _game.Backend().Proxy().BytesCarried() >= _bytesAtNextStrike)
        Strike(now, isLinkSteady);
}

void Storm::Strike(TimeSpan now, bool isLinkSteady)
{
    ++_faults;
    if (_dice.OneIn(2))
    {
        const int bytes = _dice.Below(_dice.OneIn(2) ? 200 : 20'000);
        Log::Info("Storm: a connection will snap after " + std::to_string(bytes) + " bytes");
        _game.Backend().Proxy().SnapAfter(bytes);
    }
    else
    {
        _isBlackout = _dice.OneIn(FaultsPerBlackout / 2);
        _blackouts += _isBlackout;
        _outageEnd = now + FromSeconds(_dice.OneIn(2) ? 0 : _dice.Between(0, LongestOutage));
        Log::Info(_isBlackout ? "Storm: a blackout" : "Storm: an outage");
        _game.Backend().Proxy().Cut();
    }
    // Some strike while the game is still picking itself up, but never twice in a row: the game counts a link lost so
    // soon as a failed attempt, and enough of them run out its whole schedule of attempts however short each outage.
    const bool isSoon = _dice.OneIn(3);
    _mayStrikeSoon = isSoon && isLinkSteady;
    _nextStrike = _outageEnd.value_or(now) + FromSeconds(_dice.Between(0, isSoon ? 1 : LongestCalm));
    _bytesAtNextStrike = _game.Backend().Proxy().BytesCarried() + (isSoon ? 0 : _dice.Below(MostBytesInCalm));
}

} // namespace Brackenvow::Testing
