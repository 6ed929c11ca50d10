#pragma once

#include <exception>
#include <string_view>

namespace Brackenvow::Sdk
{

/// The game's log, as the SDK is given it.
class ILoggerProvider
{
public:
    virtual ~ILoggerProvider() = default;

    virtual void OnLogInfo(std::string_view message, std::string_view tag) = 0;
    virtual void OnLogError(std::string_view message, std::string_view tag) = 0;
    virtual void OnLogError(const std::exception& exception, std::string_view message, std::string_view tag) = 0;
};

} // namespace Brackenvow::Sdk
