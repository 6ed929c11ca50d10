/*
 * Fills a fixed set of mission buttons from the selected chapter and writes a tapped mission into
 * the current game data. Updated chapters, a newly chosen chapter and a change of language all
 * lead to `Initialize`, which redraws the whole page and can be repeated freely.
 */
#include "game/menus/chapters/MissionSelectionView.h"

#include "engine/ui/views/View.h"
#include "game/menus/controls/Localize.h"

namespace Brackenvow
{

void MissionSelectionView::OnCreate()
{
    UntilDestroyed += _parts.Chapters->ChaptersUpdated.Subscribe(this, &MissionSelectionView::Initialize);
    UntilDestroyed += _parts.Chapters->OnChapterChosen.Subscribe(this, &MissionSelectionView::Initialize);
    // The title is set as plain text and needs this redraw; the subtitle follows the language
    // through `Localize`.
    UntilDestroyed += _localizationService->OnLocaleChanged.Subscribe(this, &MissionSelectionView::Initialize);
    for (const Handle<MissionUI>& element : _parts.MissionElements)
        UntilDestroyed += element->OnClickEvent.Subscribe(this, &MissionSelectionView::OnMissionClick);
}

void MissionSelectionView::OnEnable()
{
    // A page is also enabled once, unseen, as its scene is built.
    if (GetObject().GetComponent<UI::View>()->IsShown())
        _parts.Chapters->UpdateChapters();
    Initialize();
}

void MissionSelectionView::Initialize()
{
    const std::shared_ptr<ChapterData> chapter = _chaptersContainer->SelectedChapter;
    // With no chapter selected, the page keeps what it shows.
    if (!chapter)
        return;
    _parts.ChapterName->SetText(ChapterSelectionView::TitleOf(*chapter, *_localizationService));
    Localize(*_parts.Subtitle, chapter->ChapterName);
    _parts.ChapterIcon->Sprite = _iconsData->GetIcon(chapter->ChapterIconId);

    // Buttons that stay are never switched off, which would cost the player a press that is under way.
    for (std::size_t index = 0; index < _parts.MissionElements.size(); ++index)
    {
        // With five elements and three missions, indexes 0 to 2 are filled, and 3 and 4 are
        // hidden.
        if (index < chapter->Missions.size())
            AddMission(index, chapter->Missions[index]);
        else
            _parts.MissionElements[index]->GetObject().SetActive(false);
    }
}

void MissionSelectionView::AddMission(std::size_t index, std::shared_ptr<MissionData> mission)
{
    MissionUI& element = *_parts.MissionElements.at(index);
    // Filled before it is activated, so it does not appear with an earlier chapter's mission.
    element.Initialize(std::move(mission));
    element.GetObject().SetActive(true);
}

void MissionSelectionView::OnMissionClick(std::shared_ptr<MissionData> mission)
{
    _currentGameData->SceneEnvironment = _chaptersContainer->SelectedChapter->ChapterLevelEnvironment;
    // Must come before the next statement, which moves `mission` away and leaves it null.
    _currentGameData->EnemyCreatureInitializations = mission->EnemyCreatureInitializations;
    _currentGameData->MissionData = _chaptersContainer->SelectedMission = std::move(mission);
    OnMissionChosen.Raise();
}

} // namespace Brackenvow
