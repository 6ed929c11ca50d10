#pragma once

#include "game/foundation/campaign/ChaptersContainer.h"
#include "game/foundation/data/TemplateLibrary.h"

namespace Brackenvow
{

BOOST_DEFINE_ENUM_CLASS(GameMode, PVE, PVPRegular, PVPRanked, PveDailyMission)

/// The next or current match, as the menus, matchmaking and the battle pass it on to each other. Nothing clears it
/// between matches. The project scope owns it.
struct CurrentGameData
{
    bool IsTutorial = false;
    Brackenvow::GameMode GameMode = GameMode::PVE;
    /// The environment scene of a mission or the daily mission.
    std::string SceneEnvironment;
    /// Never null: a run starts with the first chapter and its first mission.
    std::shared_ptr<ChapterData> SelectedChapter;
    std::shared_ptr<Brackenvow::MissionData> MissionData;
    std::vector<AccountCreatureDtoWrapper> PlayerCreatureInitializations;
    std::vector<AccountCreatureDtoWrapper> EnemyCreatureInitializations;

    // The rest is authored.
    PopupLink SinglePlayerLostPopupLink;
    PopupLink SinglePlayerWonPopupLink;
    PopupLink MultiplayerLostPopupLink;
    PopupLink MultiplayerWonPopupLink;
    PopupLink LostConnectionPopupLink;
    std::vector<std::string> PvpEnvironmentScenes;
};
BOOST_DESCRIBE_STRUCT(CurrentGameData, (),
                      (SinglePlayerLostPopupLink, SinglePlayerWonPopupLink, MultiplayerLostPopupLink,
                       MultiplayerWonPopupLink, LostConnectionPopupLink, PvpEnvironmentScenes))

} // namespace Brackenvow
