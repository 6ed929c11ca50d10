#pragma once

#include "base/WorkerPool.h"
#include "client-sdk/GVars.h"
#include "client-sdk/http/LoaderHelper.h"
#include "client-sdk/logging/LoggerService.h"

namespace Brackenvow::Sdk
{

/// What the services and requests of one client manager share. Each of them keeps it alive, so they stay safe to use
/// after a sign-out and after the manager has gone.
struct SdkContext
{
    explicit SdkContext(std::shared_ptr<ILoggerProvider> loggerProvider) : Logger(std::move(loggerProvider)) {}

    /// A source that is cancelled by `token`, and when the manager ends.
    CancellationSource LinkedWith(const CancellationToken& token) const
    {
        return CancellationSource::Linked({token, Lifetime.Token()});
    }

    GVars Vars;
    LoaderHelper Loader;
    LoggerService Logger;
    CancellationSource Lifetime;
    /// The hub threads, and the disconnections that nobody waits for.
    WorkerPool Threads;
};

using SdkContextPtr = std::shared_ptr<SdkContext>;

} // namespace Brackenvow::Sdk
