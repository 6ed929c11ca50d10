#pragma once

#include <span>
#include <string>

// The sub-commands of brackenvow-bench. Each prints its figures as "name value", one a line, and throws on failure.

namespace Brackenvow::Bench
{

using Arguments = std::span<const std::string>;

/// Plays the whole game against the stand-in: its waits, its frames and its memory. It takes a few minutes.
void Game(Arguments arguments);

/// Signs a newcomer in beside COUNT connections that never send a byte, 600 unless it is given.
void IdleSockets(Arguments arguments);

/// Has COUNT players, 500 unless it is given, each with a kept-alive HTTP connection and a hub connection, play a game
/// against the computer at once, and throws unless all of them finish it.
void Crowd(Arguments arguments);

/// Floods the stand-in's hub from connections that read nothing: the memory that they pin, and how long another
/// player's sign-in takes meanwhile. `--unlimited` lifts the limit on messages a second.
void HubFlood(Arguments arguments);

/// Has one guest attack the stand-in from loopback, in one of several ways (held-hubs, half-sent, unread, busy-hubs,
/// large-records, unfinished-records, half-sent-bodies, hub-table), for as long as newcomers sign in one after another
/// for 15 seconds: how many of them are served, how fast, and the memory. A second argument sets how many connections
/// the guest opens; those that come two to an account take as many accounts as they need.
void Guest(Arguments arguments);
/// What `guest rooms` and `guest rooms-again` run: 2,100 accounts that each start a mission and never report ready,
/// and that start again whenever they are sent away if `startsAgain`, beside newcomers who each start one for 15
/// seconds: how many of them get a room, how fast, and the memory.
void GuestRooms(bool startsAgain);

/// Decodes and encodes the hub payload in a file.
void Payload(Arguments arguments);

} // namespace Brackenvow::Bench
