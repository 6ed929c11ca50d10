/*
 * Makes up ten levels in the constructor and, on start, hands each to the button of the same
 * index.
 */
#include "game/menus/chapters/MapUIController.h"

namespace Brackenvow
{

MapUIController::MapUIController(UI::Text& chapterNameText, std::vector<Handle<MapLevelUIView>> levelBtns)
    : Levels{{0, 0, MapLevelState::Completed, 3}, {0, 1, MapLevelState::Completed, 1}, {0, 2, MapLevelState::Current}},
      _chapterNameText(chapterNameText), _levelBtns(std::move(levelBtns))
{
    // Levels 3 to 9 keep the defaults: chapter 0, locked, no stars.
    for (int level = 3; level < 10; ++level)
        Levels.push_back({.LevelID = level});
}

void MapUIController::OnStart()
{
    // Too few buttons make `at()` throw.
    for (std::size_t index = 0; index < Levels.size(); ++index)
        _levelBtns.at(index)->Init(Levels[index]);
    _chapterNameText->SetText(std::to_string(Levels.at(0).ChapterID));
}

} // namespace Brackenvow
