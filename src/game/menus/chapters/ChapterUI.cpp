/*
 * Draws one chapter's tile and passes its clicks on. `Initialize` may run many times on the same
 * tile, as each call overwrites all that it shows.
 */
#include "game/menus/chapters/ChapterUI.h"

#include "game/menus/controls/Localize.h"

namespace Brackenvow
{

void ChapterUI::Initialize(std::string chapName, std::shared_ptr<ChapterData> chapterData, const IconsData& iconsData)
{
    // Stored first, because the lines below read `Data`.
    Data = std::move(chapterData);
    _parts.ChapterName->SetText(std::move(chapName));
    Localize(*_parts.Subtitle, Data->ChapterName);
    _parts.ChapterIcon->Sprite = iconsData.GetIcon(Data->ChapterIconId);
    _parts.LockedObject->SetActive(Data->IsLocked);
    _parts.StarsContainer->SetActive(!Data->IsLocked);
    ShowFirst(_parts.Stars, Data->Stars);
}

void ChapterUI::OnClick()
{
    // Tested at the click, so a chapter unlocked since the last drawing already responds.
    if (!Data->IsLocked)
        OnClickEvent.Raise(Data);
}

} // namespace Brackenvow
