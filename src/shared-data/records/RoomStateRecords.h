/*
 * Holds the changing half of a room as nested values: the room has players, a player has
 * creatures, and a creature has abilities and effects. The links between them are ids instead of
 * pointers, so a record holds no reference into the live objects. What stays fixed, such as a
 * creature's maximum health, is found in the snapshot records under the same id.
 */
#pragma once

#include "shared-data/records/Record.h"

namespace Brackenvow
{

struct RoomPlayerCreatureAbilityStateDto
{
    NullableString Id;
    // The snapshot record has a member of the same name with the full rest, so the two must not be
    // mixed up: an ability with 3 there may stand at 1 here.
    int CoolDown = 0; ///< turns still to wait
    int Index = 0;
    bool IsAvailableForUse = false;
};
BRACKENVOW_RECORD(RoomPlayerCreatureAbilityStateDto, "Room.State", (), (Id, CoolDown, Index, IsAvailableForUse))

struct RoomPlayerCreatureEffectorStateDto
{
    NullableString Id; ///< of the effect's definition
    int TurnsRemaining = 0;
    NullableString CreatureRefId; ///< the bearer
    // Null for an effect without a caster, as CaptureState writes it, so check it before looking
    // up the creature.
    NullableString CastedByRefId;
};
BRACKENVOW_RECORD(RoomPlayerCreatureEffectorStateDto, "Room.State", (),
                  (Id, TurnsRemaining, CreatureRefId, CastedByRefId))

struct RoomPlayerCreatureStateDto
{
    NullableString Id;
    float HealthCurrent = 0;
    int ActionPoints = 0;
    std::vector<RoomPlayerCreatureAbilityStateDto> Abilities;
    std::vector<RoomPlayerCreatureEffectorStateDto> Effectors;
};
BRACKENVOW_RECORD(RoomPlayerCreatureStateDto, "Room.State", (), (Id, HealthCurrent, ActionPoints, Abilities, Effectors))

struct RoomPlayerStateDto
{
    NullableString UserId;
    int InactiveTurns = 0; ///< turns that ran out without an action
    bool WasActiveThisTurn = false;
    std::vector<RoomPlayerCreatureStateDto> Creatures;
};
BRACKENVOW_RECORD(RoomPlayerStateDto, "Room.State", (), (UserId, InactiveTurns, WasActiveThisTurn, Creatures))

/// The part of a room that changes.
struct RoomStateDto
{
    int Turn = 0;
    DateTime TurnStartedAtUtc;
    int RandomSalt = 0;
    NullableString ForwardPlayerId; ///< whose turn it is
    GameRoomState State{};
    std::vector<RoomPlayerStateDto> Players;
};
BRACKENVOW_RECORD(RoomStateDto, "Room.State", (), (Turn, TurnStartedAtUtc, RandomSalt, ForwardPlayerId, State, Players))

} // namespace Brackenvow
