/*
 * Builds one tile per chapter and keeps the tiles in step with the account's progress and the
 * language. The tiles share their `ChapterData` with the campaign, so a merge changes the data in
 * place and `RefreshTiles` only has to redraw. A click stores the chapter as the selected one and
 * then raises `OnChapterChosen`.
 */
#include "game/menus/chapters/ChapterSelectionView.h"

#include "game/menus/chapters/ChapterProgress.h"

namespace Brackenvow
{

std::string ChapterSelectionView::TitleOf(const ChapterData& chapter, const LocalizationService& localization)
{
    return localization.GetText(IDChapterText) + " " + std::to_string(chapter.Number + 1);
}

void ChapterSelectionView::OnStart()
{
    // Until the account's progress is known, only the beginning is open.
    if (!AreAllLevelsUnlocked() && !_userService->IsAuthorized())
        MergeChapterProgress(*_chaptersContainer, {});

    for (const auto& chapter : _chaptersContainer->Chapters)
    {
        auto& tile =
            *_parts.ScrollRect->Content().GetObject().Instantiate(_parts.ChapterPrefab).GetComponent<ChapterUI>();
        tile.GetObject().Name = "Chapter " + std::to_string(chapter->Number + 1);
        // Set before `RefreshTiles`, which takes both the title and the data from the tile itself.
        tile.Data = chapter;
        UntilDestroyed += tile.OnClickEvent.Subscribe(this, &ChapterSelectionView::OnChapterClick);
        _chapterElements.push_back(tile);
    }
    RefreshTiles();
    UntilDestroyed += _localizationService->OnLocaleChanged.Subscribe(this, &ChapterSelectionView::RefreshTiles);
}

// Holds only on a development server whose debug settings are present and ask for it. Merging is
// then skipped in `OnStart` and `OnEnable`, since it would lock the chapters again.
bool ChapterSelectionView::AreAllLevelsUnlocked() const
{
    const auto& debug = _serverData->DebugSettings;
    return _serverData->ServerType == ServerType::Development && debug && debug->UnlockAllLevels;
}

void ChapterSelectionView::OnEnable()
{
    if (!AreAllLevelsUnlocked())
        UpdateChapters();
}

void ChapterSelectionView::UpdateChapters()
{
    // The callback merges, redraws and only then raises `ChaptersUpdated`, so listeners find the
    // new progress in place.
    _accountChapterService->GetAll(_status.Begin<std::vector<AccountChapterDto>>([this](const auto& records) {
        MergeChapterProgress(*_chaptersContainer, records);
        RefreshTiles();
        ChaptersUpdated.Raise();
    }));
}

void ChapterSelectionView::RefreshTiles()
{
    // Also runs on a change of language, hence the title is looked up anew for each tile.
    for (const Handle<ChapterUI>& tile : _chapterElements)
        tile->Initialize(TitleOf(*tile->Data, *_localizationService), tile->Data, *_iconsData);
}

void ChapterSelectionView::OnChapterClick(std::shared_ptr<ChapterData> chapter)
{
    _currentGameData->GameMode = GameMode::PVE;
    // The game data and the campaign must name the same chapter, and both are set before the event
    // goes out.
    _currentGameData->SelectedChapter = _chaptersContainer->SelectedChapter = std::move(chapter);
    OnChapterChosen.Raise();
}

void ChapterSelectionView::ScrollByTiles(float tiles)
{
    UI::ScrollView& scroll = *_parts.ScrollRect;
    // Leaves early when everything fits, and keeps `front` below from being called on an empty
    // list.
    if (_chapterElements.empty() || scroll.Overflow() <= 0)
        return;
    const float tileWidth = _chapterElements.front()->GetObject().GetComponent<UI::RectTransform>()->Size().x;
    // Turns tiles into a share of the content's width: two tiles of 200 in a content 2000 wide
    // give a step of 0.2. A negative count steps back, and the clamp stops at either end.
    const float step = tiles * tileWidth / scroll.Content().Size().x;
    scroll.SetNormalizedPosition(std::clamp(scroll.NormalizedPosition() + step, 0.0f, 1.0f));
}

} // namespace Brackenvow
