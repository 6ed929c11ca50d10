#pragma once

#include "engine/platform/Clipboard.h"
#include "engine/scene/Component.h"

namespace Brackenvow
{

namespace UI
{
class Image;
class Popup;
class Text;
} // namespace UI

namespace Wallet
{
class WalletKit;
}

/// The wallet kit's connect dialog, on the root of its popup. Each of the two closes with the other.
class ConnectWalletPopup final : public Component
{
public:
    struct Parts
    {
        Handle<UI::Popup> Popup;
        Handle<UI::Text> Title;
        /// One of these two shows: the second where the deployment has no wallet sign-in.
        Handle<GameObject> Pairing;
        Handle<GameObject> Unavailable;
        /// Until there is a code.
        Handle<GameObject> Spinner;
        Handle<UI::Image> Code;
        Handle<GameObject> CopyButton;
        Handle<UI::Text> CopyLabel;
    };

    explicit ConnectWalletPopup(Parts parts) : _parts(std::move(parts)) {}

    /// The kit must outlive the popup.
    void Initialize(Wallet::WalletKit& kit);
    void CopyLink();

private:
    void OnDestroy() override { Close(); }
    void Refresh();
    void Close();

    Parts _parts;
    Injected<Clipboard> _clipboard;
    /// Null once closed: a popup that is fading away has no say in the next one.
    Wallet::WalletKit* _kit = nullptr;
    Subscriptions _whileOpen;
};

} // namespace Brackenvow
