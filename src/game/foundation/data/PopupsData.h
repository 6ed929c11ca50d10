#pragma once

#include "game/foundation/data/AssetReference.h"
#include "game/foundation/data/TemplateLibrary.h"

namespace Brackenvow
{

struct PopupDataHolder
{
    std::string Id;
    PopupLink Link;
};
BOOST_DESCRIBE_STRUCT(PopupDataHolder, (), (Id, Link))

/// The popups that the application's states open, by id.
struct PopupsData
{
    /// Empty for an unknown id.
    PopupLink GetPopup(std::string_view id) const
    {
        const PopupDataHolder* entry = FindEntry(IconVisuals, &PopupDataHolder::Id, id);
        return entry ? entry->Link : PopupLink();
    }

    std::vector<PopupDataHolder> IconVisuals;
};
BOOST_DESCRIBE_STRUCT(PopupsData, (), (IconVisuals))

} // namespace Brackenvow
