#pragma once

#include "client-sdk/logging/ILoggerProvider.h"

#include <memory>

namespace Brackenvow::Sdk
{

/// The log sink of the SDK's services.
class ILoggerService : public ILoggerProvider
{
};

/// The sink is silent on purpose: the SDK reports through results and events, and the game logs those under its own
/// tags. Nothing reaches the provider.
class LoggerService final : public ILoggerService
{
public:
    explicit LoggerService(std::shared_ptr<ILoggerProvider> loggerProvider) : _loggerProvider(std::move(loggerProvider))
    {}

    void OnLogInfo(std::string_view, std::string_view) override {}
    void OnLogError(std::string_view, std::string_view) override {}
    void OnLogError(const std::exception&, std::string_view, std::string_view) override {}

private:
    const std::shared_ptr<ILoggerProvider> _loggerProvider;
};

} // namespace Brackenvow::Sdk
