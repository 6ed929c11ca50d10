/*
 * Translates between game modes and room types through one table searched in both directions, so
 * the two lookups cannot disagree.
 */
#pragma once

#include "game/foundation/data/CurrentGameData.h"

#include <algorithm>
#include <stdexcept>

namespace Brackenvow
{

struct ModeAndRoomType
{
    GameMode Mode;
    GameRoomType RoomType;
};

// Each mode and each room type appears once, so either search has a single answer. A mode without
// a row makes RoomTypeOf throw.
inline constexpr ModeAndRoomType RoomTypesByMode[] = {
    {GameMode::PVE, GameRoomType::Pve},
    {GameMode::PVPRegular, GameRoomType::Pvp},
    {GameMode::PVPRanked, GameRoomType::PvpRank},
    {GameMode::PveDailyMission, GameRoomType::PveDailyMission},
};

inline GameRoomType RoomTypeOf(const CurrentGameData& match)
{
    const auto row = std::ranges::find(RoomTypesByMode, match.GameMode, &ModeAndRoomType::Mode);
    if (row == std::end(RoomTypesByMode))
        throw std::out_of_range("The current match has no known game mode.");
    // The tutorial flag overrides the row, but only after the lookup: a tutorial match still needs
    // a listed mode.
    return match.IsTutorial ? GameRoomType::Tutorial : row->RoomType;
}

/// A room of the tutorial counts as a mission.
inline GameMode GameModeOf(GameRoomType type)
{
    const auto row = std::ranges::find(RoomTypesByMode, type, &ModeAndRoomType::RoomType);
    return row == std::end(RoomTypesByMode) ? GameMode::PVE : row->Mode;
}

} // namespace Brackenvow
