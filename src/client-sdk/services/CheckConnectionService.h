#pragma once

#include "client-sdk/services/SdkService.h"

namespace Brackenvow::Sdk
{

struct ConnectionCheck
{
    bool IsReachable = false;
    double Milliseconds = 0;
};

/// Whether the backend answers. Both calls hold their thread for up to two seconds, and send no token.
class ICheckConnectionService : public ISdkService
{
public:
    /// The time to the answer, in milliseconds. Throws unless that has a status of success.
    virtual double PingPong(const CancellationToken& token = {}) const = 0;
    /// Never throws.
    virtual ConnectionCheck Check(const CancellationToken& token = {}) const = 0;
};

class CheckConnectionService final : public SdkService<ICheckConnectionService>
{
public:
    static constexpr std::string_view SelfUrlHost = "/api/app/checkconnection";

    using SdkService::SdkService;

    double PingPong(const CancellationToken& token) const override;
    ConnectionCheck Check(const CancellationToken& token) const override;
};

} // namespace Brackenvow::Sdk
