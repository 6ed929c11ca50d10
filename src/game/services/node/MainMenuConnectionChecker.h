#pragma once

#include "engine/ui/views/View.h"
#include "game/services/node/PingService.h"

namespace Brackenvow
{

/// Pings the backend for as long as the menu's scene lasts, and shows the lost-connection view while it is away.
class MainMenuConnectionChecker final : public Component
{
    void OnStart() override;
    void OnDestroy() override;
    Routine Watch();
    void OnPing(bool hasConnection);

    Injected<SDKWrappers::PingService> _pingService;
    Handle<UI::View> _connectionLostView;
};

} // namespace Brackenvow
