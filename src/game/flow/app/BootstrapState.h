#pragma once

#include "base/Injected.h"
#include "game/foundation/states/State.h"

namespace Brackenvow
{

class Application;
class Clock;
class StatesFactoryProviderService;
struct ServerData;

namespace Net
{
struct HubTimeouts;
}

namespace SDKWrappers
{
class PingService;
}

/// The first state of a run: it sets the backend client up and moves on to the menu.
class BootstrapState final : public State
{
public:
    BootstrapState(StateController& stateController, ICustomLogger& logger);
    std::string LogTag() const override { return "AppState: BootstrapState"; }

private:
    void OnEnter() override;

    Injected<StatesFactoryProviderService> _factoryProviderService;
    Injected<SDKWrappers::PingService> _pingService;
    Injected<ServerData> _serverData;
    Injected<Application> _application;
    Injected<Clock> _clock;
    Injected<Net::HubTimeouts> _hubTimeouts;
};

} // namespace Brackenvow
