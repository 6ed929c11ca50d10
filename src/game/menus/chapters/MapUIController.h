#pragma once

#include "game/menus/chapters/MapLevelUIView.h"

namespace Brackenvow
{

/// A prototype of a chapter's map, for trying layouts with made-up progress.
/// No scene places one yet.
class MapUIController final : public Component
{
public:
    /// It needs a button for each of its levels.
    MapUIController(UI::Text& chapterNameText, std::vector<Handle<MapLevelUIView>> levelBtns);

    std::vector<LevelData> Levels;

private:
    void OnStart() override;

    Handle<UI::Text> _chapterNameText;
    std::vector<Handle<MapLevelUIView>> _levelBtns;
};

} // namespace Brackenvow
