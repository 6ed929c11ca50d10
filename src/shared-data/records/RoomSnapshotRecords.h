#pragma once

#include "shared-data/records/AbilityRecords.h"

namespace Brackenvow
{

/// The texts and phases come from the tables and never change during a game, so every room that holds one ability
/// shares one body of each.
struct RoomPlayerCreatureAbilitySnapshotDto
{
    NullableString Id;
    RarityType Rarity{};
    int Loops = 0;
    int FrameVisualId = 0;
    int IconVisualId = 0;
    int DescriptionVisualId = 0;
    SharedValue<NullableString> Name;
    SharedValue<StringMap> NameTranslations;
    SharedValue<NullableString> Description;
    SharedValue<StringMap> DescriptionTranslations;
    int CoolDown = 0; ///< the full rest after a use, in turns
    int Index = 0;
    bool IsAvailableForUse = false;
    SharedValue<std::vector<AbilityPhaseDto>> Phases;
};
BRACKENVOW_RECORD(RoomPlayerCreatureAbilitySnapshotDto, "Room.Snapshot", (),
                  (Id, Rarity, Loops, FrameVisualId, IconVisualId, DescriptionVisualId, Name, NameTranslations,
                   Description, DescriptionTranslations, CoolDown, Index, IsAvailableForUse, Phases))

struct RoomPlayerCreatureSnapshotDto
{
    NullableString Id;
    int ModelRefId = 0;
    CreatureType Type{};
    RarityType Rarity{};
    float Level = 0;
    float HealthMax = 0;
    std::vector<RoomPlayerCreatureAbilitySnapshotDto> Abilities;
    std::shared_ptr<PartMap> NftMetadataAttributes = std::make_shared<PartMap>();
};
BRACKENVOW_RECORD(RoomPlayerCreatureSnapshotDto, "Room.Snapshot", (),
                  (Id, ModelRefId, Type, Rarity, Level, HealthMax, Abilities, NftMetadataAttributes))

struct RoomPlayerSnapshotDto
{
    NullableString UserId;
    NullableString UserName;
    std::vector<RoomPlayerCreatureSnapshotDto> Creatures;
    std::optional<DateTime> JoinedAt;
};
BRACKENVOW_RECORD(RoomPlayerSnapshotDto, "Room.Snapshot", (), (UserId, UserName, Creatures, JoinedAt))

/// The part of a room that does not change from turn to turn.
struct RoomSnapshotDto
{
    NullableString Id;
    GameRoomType Type{};
    DateTime CreatedAt; ///< its milliseconds choose the arena of a match between players
    int MaxPlayers = 0;
    std::vector<RoomPlayerSnapshotDto> Players; ///< in joining order
};
BRACKENVOW_RECORD(RoomSnapshotDto, "Room.Snapshot", (), (Id, Type, CreatedAt, MaxPlayers, Players))

} // namespace Brackenvow
