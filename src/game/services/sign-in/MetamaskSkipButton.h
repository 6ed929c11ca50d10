#pragma once

#include "engine/scene/GameObject.h"
#include "engine/ui/controls/Button.h"
#include "game/services/sign-in/MetamaskController.h"

namespace Brackenvow
{

/// Beside a button by which the player declines to connect a wallet, which needs nothing done.
/// No scene places one yet.
class MetamaskSkipButton final : public Component
{
public:
    void SkipWallet() { _metamaskController->OnSkip(); }

private:
    void OnStart() override
    {
        if (auto* button = GetObject().GetComponent<UI::Button>())
            UntilDestroyed += button->OnClick.Subscribe(this, &MetamaskSkipButton::SkipWallet);
    }

    Injected<MetamaskController> _metamaskController;
};

} // namespace Brackenvow
