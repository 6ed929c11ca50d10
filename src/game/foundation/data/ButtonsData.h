/*
 * Groups the six audio clip references for clicks, toggles and popups into one struct, described
 * to Boost.Describe so that generic code can go through its members.
 */
#pragma once

#include "engine/audio/AudioClip.h"
#include "game/foundation/data/AssetReference.h"

namespace Brackenvow
{

/// The sounds of the controls.
struct ButtonsData
{
    AssetReference<AudioClip> ButtonClick;
    AssetReference<AudioClip> BackButtonClick;
    AssetReference<AudioClip> ToggleOn;
    AssetReference<AudioClip> ToggleOff;
    AssetReference<AudioClip> ShowPopup;
    AssetReference<AudioClip> HidePopup;
};
BOOST_DESCRIBE_STRUCT(ButtonsData, (), (ButtonClick, BackButtonClick, ToggleOn, ToggleOff, ShowPopup, HidePopup))

} // namespace Brackenvow
