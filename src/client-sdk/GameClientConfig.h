#pragma once

#include "base/Clock.h"
#include "net/hub/HubOptions.h"

namespace Brackenvow::Sdk
{

struct GameClientConfig
{
    /// The backend's base URL. Paths begin with a slash and are appended to it as they stand.
    std::string ServerHost;
    float AppClientVersion = 0;

    /// Times the hub, the pings and the daily mission. It must outlive the client.
    Clock* TimeSource = &Clock::System();
    Net::HubTimeouts HubTimeouts;
};

} // namespace Brackenvow::Sdk
