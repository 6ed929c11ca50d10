/*
 * Draws one level of a map from a `LevelData` record. `Init` keeps no copy of the record, so a
 * change to it shows only after another call.
 */
#pragma once

#include "game/menus/chapters/MissionUI.h"

namespace Brackenvow
{

enum class MapLevelState
{
    Locked,
    Completed,
    Current,
};

struct LevelData
{
    int ChapterID = 0;
    // Counts from 0; the label adds 1, so level 0 reads "1".
    int LevelID = 0;
    MapLevelState LevelState = MapLevelState::Locked;
    int Stars = 0;
};

/// One stop of the prototype map. Only the current one can be pressed.
/// No scene places one yet.
class MapLevelUIView final : public Component
{
public:
    struct Parts
    {
        Handle<UI::Image> LevelImage;
        Handle<UI::Text> LevelText;
        Handle<UI::Button> Button;
        // Needs an entry for each state given to `Init`: `ShowLook` reads it with `at()`, which
        // throws on a missing key.
        std::map<MapLevelState, MissionLook> Looks;
        ObjectList Stars;
    };

    explicit MapLevelUIView(Parts parts) : _parts(std::move(parts)) {}

    void Init(const LevelData& data)
    {
        _parts.LevelText->SetText(std::to_string(data.LevelID + 1));
        _parts.Button->Interactable = data.LevelState == MapLevelState::Current;
        ShowLook(_parts.Looks, data.LevelState, *_parts.LevelImage);
        ShowFirst(_parts.Stars, data.LevelState == MapLevelState::Completed ? data.Stars : 0);
    }

private:
    Parts _parts;
};

} // namespace Brackenvow
