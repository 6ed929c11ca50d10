#include "stand-in/backend/Call.h"

#include "base/Encoding.h"

namespace Brackenvow::StandIn
{

namespace
{

std::optional<std::string> FindInQuery(std::string_view target, std::string_view name)
{
    const std::size_t mark = target.find('?');
    for (const std::string& pair : Split(mark == std::string::npos ? "" : target.substr(mark + 1), '&'))
    {
        const std::size_t equals = pair.find('=');
        if (equals != std::string::npos && EqualsIgnoreCase(pair.substr(0, equals), name))
            return PercentDecode(pair.substr(equals + 1));
    }
    return std::nullopt;
}

} // namespace

std::string Call::Query(std::string_view name) const
{
    if (const auto value = FindInQuery(Request.Url, name))
        return *value;
    throw Refusal(HttpStatus::BadRequest, "The query lacks " + std::string(name) + '.');
}

bool Call::QueryFlag(std::string_view name, std::optional<bool> fallback) const
{
    if (fallback && !FindInQuery(Request.Url, name))
        return *fallback;
    const std::string value = ToLower(Query(name));
    if (value != "true" && value != "false")
        throw Refusal(HttpStatus::BadRequest, std::string(name) + " must be True or False.");
    return value == "true";
}

Net::Url Call::Origin() const
{
    try
    {
        const Net::Url url = Net::Url::Parse("http://" + Request.Headers.Find("Host").value_or(""));
        return {.Scheme = url.Scheme, .Host = url.Host, .Port = url.Port};
    }
    catch (const std::invalid_argument&)
    {
        throw Refusal(HttpStatus::BadRequest, "The Host header is missing or malformed.");
    }
}

} // namespace Brackenvow::StandIn
