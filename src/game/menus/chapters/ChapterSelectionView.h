#pragma once

#include "engine/scene/Template.h"
#include "engine/ui/controls/ScrollView.h"
#include "game/foundation/data/CurrentGameData.h"
#include "game/foundation/data/ServerData.h"
#include "game/foundation/localization/LocalizationService.h"
#include "game/menus/chapters/ChapterUI.h"
#include "game/menus/controls/LoadIndicator.h"
#include "game/services/account/AccountChapterService.h"
#include "game/services/session/UserService.h"

namespace Brackenvow
{

/// The campaign's chapters, with the account's progress merged into them.
class ChapterSelectionView final : public Component
{
public:
    static constexpr std::string_view IDChapterText = "ID_CHAPTER_TEXT";

    struct Parts
    {
        /// Its content is the parent of the tiles.
        Handle<UI::ScrollView> ScrollRect;
        Template ChapterPrefab;
        /// Shown while the tiles do not all fit.
        ObjectList Arrows;
        LoadIndicator::Parts Status;
    };

    explicit ChapterSelectionView(Parts parts) : _parts(std::move(parts)), _status(_parts.Status) {}

    /// "Chapter 1" for the chapter numbered 0.
    static std::string TitleOf(const ChapterData& chapter, const LocalizationService& localization);

    /// Asks for the account's progress.
    void UpdateChapters();
    void AddStatusDisplay(LoadIndicator::Parts display) { _status.AddDisplay(std::move(display)); }
    void ScrollLeft() { ScrollByTiles(-2); }
    void ScrollRight() { ScrollByTiles(2); }

    Event<> ChaptersUpdated;
    /// Raised once the chapter has become the selected one.
    Event<> OnChapterChosen;

private:
    void OnEnable() override;
    bool AreAllLevelsUnlocked() const;
    void OnStart() override;
    void OnUpdate(float) override { ShowAll(_parts.Arrows, _parts.ScrollRect->Overflow() > 0); }
    void RefreshTiles();
    void OnChapterClick(std::shared_ptr<ChapterData> chapter);
    void ScrollByTiles(float tiles);

    Parts _parts;
    LoadIndicator _status;
    std::vector<Handle<ChapterUI>> _chapterElements;
    Injected<SDKWrappers::UserService> _userService;
    Injected<SDKWrappers::AccountChapterService> _accountChapterService;
    Injected<ChaptersContainer> _chaptersContainer;
    Injected<CurrentGameData> _currentGameData;
    Injected<IconsData> _iconsData;
    Injected<ServerData> _serverData;
    Injected<LocalizationService> _localizationService;
};

} // namespace Brackenvow
