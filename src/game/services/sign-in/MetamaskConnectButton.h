#pragma once

#include "engine/scene/GameObject.h"
#include "engine/ui/controls/Button.h"
#include "game/services/sign-in/MetamaskController.h"

namespace Brackenvow
{

/// Beside a button, it makes that start the wallet sign-in.
class MetamaskConnectButton final : public Component
{
public:
    void ConnectWallet() { _metamaskController->StartLogin(); }

private:
    void OnStart() override
    {
        if (auto* button = GetObject().GetComponent<UI::Button>())
            UntilDestroyed += button->OnClick.Subscribe(this, &MetamaskConnectButton::ConnectWallet);
    }

    Injected<MetamaskController> _metamaskController;
};

} // namespace Brackenvow
