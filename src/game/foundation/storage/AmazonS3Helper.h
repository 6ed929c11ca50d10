#pragma once

#include "base/Clock.h"
#include "game/foundation/data/ServerData.h"
#include "game/foundation/logging/ICustomLogger.h"
#include "net/HttpMessage.h"

namespace Brackenvow
{

/// Signs bodiless requests to the deployment's object storage. The project scope owns it. Any thread may call it.
class AmazonS3Helper
{
public:
    AmazonS3Helper(const ServerData& serverData, ICustomLogger& logger, const Clock& clock)
        : _serverData(serverData), _logger(logger), _clock(clock)
    {}

    /// Adds the signed headers to a request whose URL and method are set.
    void SetAuthorization(Net::HttpRequest& request) const;

private:
    void SetHeader(Net::HttpRequest& request, const std::string& name, const std::string& value) const;

    const ServerData& _serverData;
    ICustomLogger& _logger;
    const Clock& _clock;
};

} // namespace Brackenvow
