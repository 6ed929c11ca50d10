#pragma once

namespace Brackenvow
{

/// Whoever plays the sounds of a popup's coming and going. Where a scope has none, popups are silent.
class IPopupSounds
{
public:
    virtual ~IPopupSounds() = default;

    virtual void PlayShowPopup() = 0;
    virtual void PlayHidePopup() = 0;
};

} // namespace Brackenvow
