#pragma once

#include "engine/scene/GameObject.h"
#include "game/foundation/data/CurrentGameData.h"
#include "game/foundation/data/IconTable.h"

namespace Brackenvow
{

namespace SDKWrappers
{
class UserService;
}

namespace UI
{
class Image;
class ProgressBar;
class Text;
} // namespace UI

struct RewardArg
{
    /// A key of `IconsData`, or empty.
    std::string Icon;
    bool IsExperience = false;
    /// Before the number. It may hold colour tags.
    std::string Prefix;
    int Count = 0;
};

struct GameResultArgs
{
    bool IsLost = false;
    Brackenvow::GameMode GameMode{};
    std::vector<RewardArg> Rewards;
    std::function<void()> OnContinue;
};

/// Fills a result popup: the rewards, and the bars that run from the account's level and rank before the battle to
/// those after it. A popup for a defeat has none of the parts.
class GameResultPopupUI final : public Component
{
public:
    struct Parts
    {
        /// Has a `GameResultRewardUI` on its root.
        Template RewardTile;
        /// One for each tile; each is activated when it gets one.
        std::vector<Handle<GameObject>> RewardContainers;
        Handle<GameObject> RankContainer;
        Handle<UI::ProgressBar> LevelProgress;
        Handle<UI::ProgressBar> RankProgress;
        Handle<UI::Text> LevelText;
    };

    explicit GameResultPopupUI(Parts parts);

    void Initialize(GameResultArgs args);
    /// For its button. Only the first call counts.
    void Continue();

private:
    void ShowRewards();
    void ShowLevel(int level);
    Routine AnimateLevel(int experience, int gain, int level);
    Routine AnimateRank(int points, int gain);

    Injected<IconsData> _iconsData;
    Injected<SDKWrappers::UserService> _userService;
    Parts _parts;
    GameResultArgs _args;
};

} // namespace Brackenvow
