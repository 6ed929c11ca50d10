#pragma once

#include "shared-data/rules/GamePlayDefaultRoom.h"
#include "shared-data/rules/SubtractiveRandom.h"
#include "stand-in/node/Party.h"

namespace Brackenvow::StandIn
{

/// The node's side of the shared rules: whose turn it is, and what a cast may do. It knows no clock and no network.
class Battle
{
public:
    Battle(RoomSnapshotDto snapshot, int seed);

    const IGamePlayRoom& Rules() const { return _rules; }

    /// Things as they are now, after every cast and tick.
    std::shared_ptr<RoomStateDto> Capture() const;

    void Join(Party party);
    void Begin(const std::string& firstPlayerId, DateTime now);

    /// Applies the cast and gives it as clients must replay it. Throws a Refusal, and changes nothing, if it is
    /// illegal.
    RoomStateActionUseAbilityDto Cast(const std::string& userId, const GameApplyCreatureAbilityDto& request);

    /// Throws a Refusal unless the game is on and it is that player's turn.
    void RequireTurn(const std::string& userId) const;

    /// The forward player has shown a sign of life.
    void MarkActive();
    void MoveTurnStart(DateTime start);

    /// Runs the ticks and gives the turn to the other player.
    void EndTurn(DateTime nextStart);

    /// Null while both sides stand. If both fall to one cast, the caster's has won.
    PlayerPtr Winner() const;
    PlayerPtr OpponentOf(const std::string& userId) const;

    void Finish();

private:
    void Amend(const std::function<void(RoomStateDto&)>& change);

    GamePlayDefaultRoom _rules;
    SubtractiveRandom _salts;
};

} // namespace Brackenvow::StandIn
