#pragma once

#include "base/Event.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/campaign/ChaptersContainer.h"
#include "game/foundation/data/IconTable.h"
#include "game/menus/controls/ObjectList.h"

namespace Brackenvow
{

/// One chapter's tile.
class ChapterUI final : public Component
{
public:
    struct Parts
    {
        Handle<UI::Text> ChapterName;
        /// The chapter's own name, under its number.
        Handle<UI::Text> Subtitle;
        Handle<UI::Image> ChapterIcon;
        Handle<GameObject> LockedObject;
        Handle<GameObject> StarsContainer;
        ObjectList Stars;
    };

    explicit ChapterUI(Parts parts) : _parts(std::move(parts)) {}

    void Initialize(std::string chapName, std::shared_ptr<ChapterData> chapterData, const IconsData& iconsData);
    /// Does nothing while the chapter is locked.
    void OnClick();

    std::shared_ptr<ChapterData> Data;
    Event<std::shared_ptr<ChapterData>> OnClickEvent;

private:
    Parts _parts;
};

} // namespace Brackenvow
