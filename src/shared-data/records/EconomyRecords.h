/*
 * Carries the costs and gains of a game between the game and its server. A calculation request
 * names a room, its type and, if present, a PvE chapter and level; the response holds the fee,
 * rewards and fines for that room. Each of these parts then fits into an apply request, which adds
 * the one player it concerns. Both wire forms are derived from the macro lines, so a member added
 * to a struct has to be added to its macro line too.
 */
#pragma once

#include "shared-data/records/StoreRecords.h"

namespace Brackenvow
{

/// The entry fee of a room type.
struct GameFeeDto
{
    // Absent and zero are different values here, so code that adds up fees has to decide what an
    // absent amount counts as.
    std::optional<Decimal> CoinAmount;
    std::optional<Decimal> CrystalAmount;
};
BRACKENVOW_RECORD(GameFeeDto, "GameEconomy", (), (CoinAmount, CrystalAmount))

struct CalculateGameRewardModel
{
    int Experience = 0;
    // Unsigned, so a fine is also held as a positive amount. Whether it is given or taken follows
    // from the member that carries the record, such as LoserReward or LoserFine, and not from a
    // sign.
    std::optional<std::uint32_t> CrystalReward;
    std::optional<std::uint32_t> CoinReward;
    std::vector<AccountEquipmentItemDto> EquipmentItems;
};
BRACKENVOW_RECORD(CalculateGameRewardModel, "GameEconomy", (), (Experience, CrystalReward, CoinReward, EquipmentItems))

struct CalculateGameEconomyRequestModel
{
    NullableString RoomId;
    GameRoomType Type{};
    std::optional<int> PveChapter;
    std::optional<int> PveLevel;
};
BRACKENVOW_RECORD(CalculateGameEconomyRequestModel, "GameEconomy", (), (RoomId, Type, PveChapter, PveLevel))

struct CalculateGameEconomyResponseModel
{
    NullableString RoomId;
    std::optional<GameFeeDto> Fee;
    // The winning side has a list and the losing side a single record. An absent list and an empty
    // one are distinct.
    std::optional<std::vector<CalculateGameRewardModel>> WinnerRewards;
    std::optional<CalculateGameRewardModel> LoserReward;
    std::optional<CalculateGameRewardModel> WinnerFine;
    std::optional<CalculateGameRewardModel> LoserFine;
};
BRACKENVOW_RECORD(CalculateGameEconomyResponseModel, "GameEconomy", (),
                  (RoomId, Fee, WinnerRewards, LoserReward, WinnerFine, LoserFine))

struct ApplyGameFeeRequestModel
{
    NullableString RoomId;
    GameRoomType Type{};
    NullableString PlayerId;
    std::optional<GameFeeDto> Fee;
};
BRACKENVOW_RECORD(ApplyGameFeeRequestModel, "GameEconomy", (), (RoomId, Type, PlayerId, Fee))

struct ApplyGameFineRequestModel
{
    NullableString RoomId;
    GameRoomType Type{};
    NullableString PlayerId;
    bool IsWinner = false;
    std::optional<CalculateGameRewardModel> Fine;
};
BRACKENVOW_RECORD(ApplyGameFineRequestModel, "GameEconomy", (), (RoomId, Type, PlayerId, IsWinner, Fine))

struct ApplyGameRewardRequestModel
{
    NullableString RoomId;
    GameRoomType Type{};
    NullableString PlayerId;
    bool IsWinner = false;
    std::optional<CalculateGameRewardModel> Reward;
};
BRACKENVOW_RECORD(ApplyGameRewardRequestModel, "GameEconomy", (), (RoomId, Type, PlayerId, IsWinner, Reward))

} // namespace Brackenvow
