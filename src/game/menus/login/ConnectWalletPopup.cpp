/*
 * Mirrors the wallet kit's modal state in a popup. Initialize subscribes to the kit's changes and
 * to the popup's hiding, and Refresh redraws everything from the state each time. A modal that is
 * no longer open makes Refresh hide the popup, and a hidden popup makes Close end the modal.
 */
#include "game/menus/login/ConnectWalletPopup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/views/Popup.h"
#include "game/menus/controls/Localize.h"
#include "wallet/kit/QrCode.h"
#include "wallet/kit/WalletKit.h"

namespace Brackenvow
{

namespace
{

SpritePtr DrawCode(const Wallet::QrCode& code)
{
    // Enough for the edges to stay sharp when the picture is stretched.
    constexpr int SquarePixels = 12;
    // The QR standard asks for a quiet zone four squares wide on every side.
    constexpr int MarginSquares = 4;
    const Image square(SquarePixels, SquarePixels, {10, 22, 17, 255});
    // A code of 25 squares a side gives (25 + 8) * 12 = 396 pixels, and its first square lands at
    // 48, 48.
    const int side = (code.Side() + 2 * MarginSquares) * SquarePixels;
    Image picture(side, side, {255, 255, 255, 255});
    for (int y = 0; y < code.Side(); ++y)
        for (int x = 0; x < code.Side(); ++x)
            if (code.IsDark(x, y))
                picture.Paste(square, (x + MarginSquares) * SquarePixels, (y + MarginSquares) * SquarePixels);
    return Sprite::FromImage(std::move(picture));
}

} // namespace

void ConnectWalletPopup::Initialize(Wallet::WalletKit& kit)
{
    _kit = &kit;
    _whileOpen += kit.OnModalChanged.Subscribe(this, &ConnectWalletPopup::Refresh);
    _whileOpen += _parts.Popup->OnHide.Subscribe(this, &ConnectWalletPopup::Close);
    Refresh();
}

void ConnectWalletPopup::CopyLink()
{
    if (!_kit)
        return;
    _clipboard->Copy(_kit->Modal().PairingUri);
    Localize(*_parts.CopyLabel, "ID_WALLET_COPIED");
}

void ConnectWalletPopup::Refresh()
{
    const Wallet::ModalState& modal = _kit->Modal();
    if (!modal.IsOpen)
        return _parts.Popup->Hide();

    // An empty link means the code is still to come: the spinner shows, and the picture and the
    // copy button do not.
    const bool hasCode = !modal.PairingUri.empty();
    _parts.Pairing->SetActive(!modal.LacksProjectId);
    Localize(*_parts.Title, modal.LacksProjectId ? "ID_WALLET_UNAVAILABLE_TITLE" : "ID_WALLET_TITLE");
    _parts.Unavailable->SetActive(modal.LacksProjectId);
    _parts.Spinner->SetActive(!hasCode);
    _parts.CopyButton->SetActive(hasCode);
    _parts.Code->Sprite = hasCode ? DrawCode(Wallet::QrCode(modal.PairingUri)) : nullptr;
}

void ConnectWalletPopup::Close()
{
    // The subscriptions go before the modal is closed, so a change raised by CloseModal cannot
    // reach Refresh, which needs _kit. The exchange below makes a second Close, such as the one
    // from OnDestroy, harmless to a modal opened since.
    _whileOpen = {};
    if (_kit)
        std::exchange(_kit, nullptr)->CloseModal();
}

} // namespace Brackenvow
