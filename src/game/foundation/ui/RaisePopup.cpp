/*
 * Creates a popup in the given scope, shows it, and adds sounds if that scope can supply them.
 */
#include "game/foundation/ui/RaisePopup.h"

#include "base/Container.h"
#include "engine/ui/views/Popups.h"
#include "game/foundation/ui/IPopupSounds.h"

namespace Brackenvow
{

UI::Popup& RaisePopup::Raise(Container& container, const PopupLink& name)
{
    UI::Popup* popup = container.Resolve<UI::Popups>().Create(name, &container);
    if (!popup)
        throw std::invalid_argument("Popup not found");
    popup->Show();

    if (IPopupSounds* sounds = container.TryResolve<IPopupSounds>())
    {
        // Detached, as no subscription is kept here; it has to go on after this call returns.
        popup->OnHide.Subscribe(sounds, &IPopupSounds::PlayHidePopup).Detach();
        sounds->PlayShowPopup();
    }
    return *popup;
}

void RaisePopup::OnStart()
{
    // Without a button, the popup opens only when other code calls `Raise`.
    if (_button)
        UntilDestroyed += _button->OnClick.Subscribe([this] { Raise(); });
}

} // namespace Brackenvow
