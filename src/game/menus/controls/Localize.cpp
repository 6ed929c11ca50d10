/*
 * Ties a text to a string table entry through a component on the text's object.
 */
#include "game/menus/controls/Localize.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/foundation/localization/LocalizeStringCustomEvent.h"

namespace Brackenvow
{

void Localize(UI::Text& text, std::string key, std::vector<std::string> arguments)
{
    LocalizedString reference{std::move(key), std::move(arguments)};
    // Reuses the component that is there, so repeated calls replace the entry and do not pile up
    // localizers on one text.
    if (auto* localizer = text.GetObject().GetComponent<LocalizeStringCustomEvent>())
        localizer->SetStringReference(std::move(reference));
    else
        text.GetObject().AddComponent<LocalizeStringCustomEvent>(std::move(reference));
}

} // namespace Brackenvow
