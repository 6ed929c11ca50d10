#pragma once

#include "client-sdk/logging/ILoggerProvider.h"
#include "game/foundation/logging/ICustomLogger.h"

namespace Brackenvow
{

/// The one logger of a run. All levels are ordinary log entries, told apart by their colour.
class Logger final : public ICustomLogger, public Sdk::ILoggerProvider
{
public:
    explicit Logger(bool enabled) : _isEnabled(enabled) {}

    void OnLogInfo(std::string_view tag, std::string_view message) override;
    void OnLogWarning(std::string_view tag, std::string_view message) override;
    void OnLogError(std::string_view tag, std::string_view message) override;
    void OnLogError(const std::exception& exception, std::string_view message, std::string_view tag) override;

private:
    void Write(std::string_view prefix, std::string_view markup, std::string_view message) const;

    const bool _isEnabled;
};

} // namespace Brackenvow
