/*
 * Turns the three levels and the exception form into plain info entries, where only the colour
 * around the message still tells the level. All of them end in Write, which drops the entry if
 * logging is disabled.
 */
#include "game/foundation/logging/Logger.h"

#include "base/Log.h"
#include "base/TypeName.h"

#include <fmt/core.h>

namespace Brackenvow
{

void Logger::OnLogInfo(std::string_view tag, std::string_view message)
{
    Write(tag, ": <color=#7fe687>", message);
}

void Logger::OnLogWarning(std::string_view tag, std::string_view message)
{
    Write(tag, ": <color=yellow>", message);
}

void Logger::OnLogError(std::string_view tag, std::string_view message)
{
    Write(tag, ": <color=red>", message);
}

void Logger::OnLogError(const std::exception& exception, std::string_view message, std::string_view tag)
{
    OnLogError(tag, fmt::format("{0}\n{1}", message, TypeName(typeid(exception)) + ": " + exception.what()));
}

void Logger::Write(std::string_view prefix, std::string_view markup, std::string_view message) const
{
    // The colour tag that the caller opens in the markup is closed here, so each markup must open
    // exactly one.
    if (_isEnabled)
        Log::Info(fmt::format("{}{}{}</color>", prefix, markup, message));
}

} // namespace Brackenvow
