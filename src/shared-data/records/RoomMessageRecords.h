#pragma once

#include "shared-data/records/GameRecords.h"
#include "shared-data/records/RoomSnapshotRecords.h"
#include "shared-data/records/RoomStateRecords.h"
#include "shared-data/records/StoreRecords.h"

namespace Brackenvow
{

/// A cast as the node confirmed it.
struct RoomStateActionUseAbilityDto
{
    int RandomSalt = 0; ///< seeds every roll of the cast
    NullableString PlayerId;
    NullableString CreatureId;
    std::optional<PhaseTargetIds> PhaseTargets;
    NullableString AbilityId;
};
BRACKENVOW_RECORD(RoomStateActionUseAbilityDto, "Room.State", (),
                  (RandomSalt, PlayerId, CreatureId, PhaseTargets, AbilityId))

/// What one player gets at the end of a game.
struct RoomStateActionRecieveReward
{
    NullableString WonPlayerId;
    NullableString PlayerId;
    int Experience = 0;
    std::optional<std::uint32_t> CrystalReward;
    std::optional<std::uint32_t> CoinReward;
    std::vector<AccountEquipmentItemDto> EquipmentItems;

    /// The server holds these in an array, where it holds every other record in a list.
    static constexpr bool TravelsInArray = true;
};
BRACKENVOW_RECORD(RoomStateActionRecieveReward, "Room.State", (),
                  (WonPlayerId, PlayerId, Experience, CrystalReward, CoinReward, EquipmentItems))

struct RoomStateActionDto
{
    RoomStateActionType Action{}; ///< which of the two below is filled
    std::optional<RoomStateActionUseAbilityDto> UseAbility;
    std::optional<std::vector<RoomStateActionRecieveReward>> RecieveRewards;
};
BRACKENVOW_RECORD(RoomStateActionDto, "Room.State", (), (Action, UseAbility, RecieveRewards))

/// One state message of a room. The rules keep State and Snapshot, which must not be changed once they have them.
struct RoomStateBundleDto
{
    RoomStateEventType EventType{};
    std::shared_ptr<RoomStateDto> State;
    std::optional<RoomStateActionDto> ActionRef;
    std::shared_ptr<const RoomSnapshotDto> Snapshot; ///< null when it has not changed; may be the rules' own
};
BRACKENVOW_RECORD(RoomStateBundleDto, "Room.State", (), (EventType, State, ActionRef, Snapshot))

} // namespace Brackenvow
