#pragma once

#include <string_view>

namespace Brackenvow
{

/// How the game's components log. The tag names the component. Any thread may call it.
class ICustomLogger
{
public:
    virtual ~ICustomLogger() = default;

    virtual void OnLogInfo(std::string_view tag, std::string_view message) = 0;
    virtual void OnLogWarning(std::string_view tag, std::string_view message) = 0;
    virtual void OnLogError(std::string_view tag, std::string_view message) = 0;
};

} // namespace Brackenvow
