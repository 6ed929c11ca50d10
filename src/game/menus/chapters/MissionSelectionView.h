#pragma once

#include "game/menus/chapters/ChapterSelectionView.h"
#include "game/menus/chapters/MissionUI.h"

namespace Brackenvow
{

/// The missions of the selected chapter. A tap on one makes it the next match.
class MissionSelectionView final : public Component
{
public:
    struct Parts
    {
        Handle<UI::Text> ChapterName;
        Handle<UI::Text> Subtitle;
        Handle<UI::Image> ChapterIcon;
        /// As many as the longest chapter has missions.
        std::vector<Handle<MissionUI>> MissionElements;
        Handle<ChapterSelectionView> Chapters;
    };

    explicit MissionSelectionView(Parts parts) : _parts(std::move(parts)) {}

    void Initialize();
    void AddMission(std::size_t index, std::shared_ptr<MissionData> mission);

    /// Raised once the mission has been written into the current match.
    Event<> OnMissionChosen;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnMissionClick(std::shared_ptr<MissionData> mission);

    Parts _parts;
    Injected<CurrentGameData> _currentGameData;
    Injected<ChaptersContainer> _chaptersContainer;
    Injected<IconsData> _iconsData;
    Injected<LocalizationService> _localizationService;
};

} // namespace Brackenvow
