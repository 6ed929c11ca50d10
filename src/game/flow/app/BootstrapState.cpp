/*
 * On entry this runs straight through: it installs the JSON wrapper, sets up the client from
 * injected settings, pings, and asks for the menu. The ping gets no callbacks here, so its outcome
 * has no bearing on the move to the menu.
 */
#include "game/flow/app/BootstrapState.h"

#include "client-sdk/GameClient.h"
#include "client-sdk/http/JsonHelper.h"
#include "engine/platform/Application.h"
#include "game/flow/app/Transitions.h"
#include "game/foundation/data/ServerData.h"
#include "game/foundation/services/GameJsonWrapper.h"
#include "game/foundation/states/StatesFactoryProviderService.h"
#include "game/services/node/PingService.h"

namespace Brackenvow
{

BootstrapState::BootstrapState(StateController& stateController, ICustomLogger& logger) : State(stateController, logger)
{}

void BootstrapState::OnEnter()
{
    Sdk::JsonHelper::JsonWrapper.Set(std::make_shared<GameJsonWrapper>());
    _application->RunInBackground = true;

    // The project scope keeps the logger alive.
    const std::shared_ptr<Sdk::ILoggerProvider> provider(std::shared_ptr<void>(),
                                                         dynamic_cast<Sdk::ILoggerProvider*>(&Logger));
    // The client receives the bare address of the injected clock, so the clock has to outlive the
    // client's use of it. Likewise, the provider is null if the logger does not implement
    // ILoggerProvider.
    Sdk::GameClient::Setup({.ServerHost = _serverData->ServerHost,
                            .AppClientVersion = 1.0f,
                            .TimeSource = &*_clock,
                            .HubTimeouts = *_hubTimeouts},
                           provider);
    _pingService->Ping();

    Transitions(*_factoryProviderService, Controller).LoadMenu();
}

} // namespace Brackenvow
