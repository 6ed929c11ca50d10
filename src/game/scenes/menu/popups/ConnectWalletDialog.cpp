/*
 * Builds the wallet connect dialog and shows it when the wallet kit reports that its modal has
 * opened. ShowConnectDialogFor registers the template under Link and subscribes to the kit; Build
 * furnishes the popup when one is needed. Two contents fill the same area, the pairing view with
 * the code and its steps, and a note that no wallet is available, and ConnectWalletPopup gets
 * handles to both.
 */
#include "game/scenes/menu/popups/ConnectWalletDialog.h"

#include "base/Container.h"
#include "engine/ui/views/Popups.h"
#include "game/foundation/ui/RaisePopup.h"
#include "game/menus/login/ConnectWalletPopup.h"
#include "game/scenes/theme/PopupFrame.h"
#include "wallet/kit/WalletKit.h"

namespace Brackenvow
{

using namespace UI;

namespace
{

// Registration and raising must use the same name, or the popup would not be found.
constexpr const char* Link = "ConnectWalletPopup";
constexpr float CodeSide = 372;

void AddSteps(Node list, std::initializer_list<const char*> keys)
{
    list.Column({.Spacing = 14});
    // Steps are numbered by their place in the list, from 1. Three of them take 3 × 80 plus two
    // gaps of 14, or 268 units, which fits the 284 set aside by AddPairing.
    int number = 0;
    for (const char* key : keys)
    {
        const Node step = list.Child("Step").Size(360, 80);
        step.Child("Number")
            .Size(44)
            .At(Anchor::Left)
            .Box(Theme::Pill)
            .Label(std::to_string(++number), Theme::Heading.Inked(Theme::Gold));
        Theme::AddLabel(step.Child("Text").Fill({60, 0, 0, 0}), key, Theme::Body.Sized(22).Aligned(Anchor::Left));
    }
}

Button& AddPairing(Node pairing, ConnectWalletPopup::Parts& parts)
{
    const Node well = pairing.Child("Well").Size(CodeSide).At(Anchor::Left).Box(Theme::Well);
    const Node waiting = well.Child("Waiting").Fill();
    Theme::AddSpinner(waiting.Child("Spinner").Size(64).Move(0, 24));
    Theme::AddLabel(waiting.Child("Text").Size(320, 56).Move(0, -48), "ID_WALLET_PREPARING",
                    Theme::Body.Inked(Theme::Sage));
    // The code fills the same well as the spinner and has no picture yet. Both go into the parts,
    // so the popup can show the one or the other.
    auto& code = well.Child("Code").Fill().Add<UI::Image>();
    code.Radius = 14;

    const Node side = pairing.Child("Side").Fill({CodeSide + 32, 0, 0, 0});
    AddSteps(side.Child("Steps").Dock(Edge::Top, 284),
             {"ID_WALLET_STEP_OPEN", "ID_WALLET_STEP_SCAN", "ID_WALLET_STEP_APPROVE"});
    Button& copy = Theme::AddButton(side.Child("Copy").Size(360, 64).At(Anchor::Bottom), "ID_WALLET_COPY",
                                    Theme::ButtonKind::Main, "ui_copy");

    parts.Pairing = pairing.Object();
    parts.Spinner = waiting.Object();
    parts.Code = code;
    parts.CopyButton = copy.GetObject();
    parts.CopyLabel = Theme::LabelOf(copy);
    return copy;
}

void AddUnavailable(Node help, const Theme::PopupFrame& frame)
{
    Theme::AddIcon(help.Child("Icon").Size(72).At(Anchor::Top), "ui_wallet", Theme::Gold);
    Theme::AddLabel(help.Child("Heading").Dock(Edge::Top, 40, {0, 84}), "ID_WALLET_UNAVAILABLE",
                    Theme::Heading.Sized(26));
    const Node note = help.Child("Note").Dock(Edge::Top, 144, {24, 136}).Box(Theme::Well);
    Theme::AddLabel(note.Child("Text").Fill({24, 8}), "ID_WALLET_PLAY_AS_GUEST", Theme::Body);
    // The button gets no handler of its own; Closing is what makes it dismiss the popup.
    frame.Closing(
        Theme::AddButton(help.Child("OK").Size(230, 64).At(Anchor::Bottom), "ID_OK_TEXT", Theme::ButtonKind::Main));
}

void Build(GameObject& root)
{
    const Theme::PopupFrame frame(root, {.Title = "ID_WALLET_TITLE", .Size = {CodeSide + 464, CodeSide + 96}});
    // A stray tap must not void a code that a wallet has scanned.
    frame.Popup.HidesOnBackdropTap = false;
    // These insets and the frame's size belong together. The height is 468 - 36 - 60 = 372, just
    // the side of the code. The width is 836 - 72 = 764, and less the code and its gap of 32 that
    // leaves 360, the width of the steps and the copy button.
    frame.Content.Fill({36, 36, 36, 60});

    const Node help = frame.Content.Child("Unavailable").Fill();
    AddUnavailable(help, frame);
    ConnectWalletPopup::Parts parts{.Popup = frame.Popup, .Title = frame.TitleText, .Unavailable = help.Object()};
    Button& copy = AddPairing(frame.Content.Child("Pairing").Fill(), parts);
    // The component is created in the capture, once, when the handler is made and not at each
    // click. By then AddPairing has filled the parts, which must happen before they are moved.
    Theme::OnClick(copy, [&popup = root.AddComponent<ConnectWalletPopup>(std::move(parts))] { popup.CopyLink(); });
}

} // namespace

void ShowConnectDialogFor(Wallet::WalletKit& kit, Container& scope)
{
    // Comes before the subscription, so the template is known by the time the kit first opens.
    scope.Resolve<Popups>().Register({Link, Build});
    const auto show = [&kit, &scope](bool isOpen) {
        // Closing is ignored here: the kit's signal raises the dialog but does not take it down.
        if (isOpen)
            RaisePopup::RaiseWithArgs<ConnectWalletPopup>(scope, Link, kit);
    };
    // The detached handler keeps references to the kit and the scope after this function returns.
    // With the scope owning the kit, the scope is there for as long as the kit can call back.
    kit.OnModalOpenStateChanged.Subscribe(show).Detach();
}

} // namespace Brackenvow
