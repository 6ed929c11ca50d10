#pragma once

#include "shared-data/records/Record.h"

namespace Brackenvow
{

/// The creatures that a cast aims at: by loop, then by phase, then one id a target.
using PhaseTargetIds = std::vector<std::vector<std::vector<std::string>>>;

/// Asks a node to start or join a room.
struct StartGameDto
{
    GameRoomType Type{};
    std::optional<int> PveChapter;
    std::optional<int> PveLevel;
    std::optional<std::vector<std::string>> CreatureIds;
};
BRACKENVOW_RECORD(StartGameDto, "Game", (), (Type, PveChapter, PveLevel, CreatureIds))

/// A player's request to cast.
struct GameApplyCreatureAbilityDto
{
    int RandomSalt = 0; ///< the room's current salt
    NullableString CasterCreatureId;
    std::optional<PhaseTargetIds> PhaseTargets;
    NullableString AbilityId;
};
BRACKENVOW_RECORD(GameApplyCreatureAbilityDto, "Game", (), (RandomSalt, CasterCreatureId, PhaseTargets, AbilityId))

struct GameRewardDto
{
    std::optional<double> CoinAmount;
    std::optional<double> CrystalAmount;
};
BRACKENVOW_RECORD(GameRewardDto, "Game", (), (CoinAmount, CrystalAmount))

struct UpdatePlayerStateDto
{
    bool ReadyForGame = false;
};
BRACKENVOW_RECORD(UpdatePlayerStateDto, "Player", (), (ReadyForGame))

/// A player as a node keeps it.
struct PlayerDto
{
    NullableString UserId;
    NullableString UserName;
    double Rating = 0;
    int StateVal = 0;
    NullableString JoinedToRoomId;
    std::optional<DateTime> JoinedAt;

    PlayerState State() const { return static_cast<PlayerState>(StateVal); }
    void SetState(PlayerState value) { StateVal = static_cast<int>(value); }

    static constexpr std::string_view JsonAlias[] = {"State", "StateVal"};
};
BRACKENVOW_RECORD(PlayerDto, "Player", (), (UserId, UserName, Rating, StateVal, JoinedToRoomId, JoinedAt))

/// A node's answer to which room the player is in.
struct RoomCurrentDto
{
    NullableString RoomId;
    int PlayerStateVal = 0;

    Brackenvow::PlayerState PlayerState() const { return static_cast<Brackenvow::PlayerState>(PlayerStateVal); }
    void SetPlayerState(Brackenvow::PlayerState value) { PlayerStateVal = static_cast<int>(value); }

    static constexpr std::string_view JsonAlias[] = {"PlayerState", "PlayerStateVal"};
};
BRACKENVOW_RECORD(RoomCurrentDto, "Room", (), (RoomId, PlayerStateVal))

} // namespace Brackenvow
