#pragma once

namespace Brackenvow::HubMethods
{

// The names of the messages on a game node's hub, which the client and the node must spell alike.

// From the client to the node.
constexpr char Start[] = "room:game:start";
constexpr char Reconnect[] = "room:game:reconnect";
constexpr char Leave[] = "room:game:player:leave";
constexpr char UpdateStatus[] = "room:game:player:update:status";
constexpr char ApplyCreatureAbility[] = "room:game:action:apply-creature-ability";
constexpr char NextTurn[] = "room:game:action:next-turn";

// From the node to the client.
constexpr char CurrentRoom[] = "room:current";
constexpr char RoomError[] = "room:error";
constexpr char UpdateState[] = "room:game:update:state";

} // namespace Brackenvow::HubMethods
