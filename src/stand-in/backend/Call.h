#pragma once

#include "base/Json.h"
#include "net/HttpMessage.h"
#include "net/Url.h"
#include "stand-in/Refusal.h"

namespace Brackenvow::StandIn
{

/// A request as an endpoint sees it. Whatever is missing or malformed throws a Refusal when it is asked for.
struct Call
{
    template <class T>
    T Body() const
    {
        try
        {
            const JsonValue json = JsonValue::Parse(Request.Body);
            if (!json.IsObject())
                throw JsonError("it must be an object");
            return FromJsonValue<T>(json);
        }
        catch (const JsonError& error)
        {
            throw Refusal(HttpStatus::BadRequest, std::string("The body is malformed: ") + error.what());
        }
    }

    std::string Query(std::string_view name) const;
    bool QueryFlag(std::string_view name, std::optional<bool> fallback = std::nullopt) const;

    template <DescribedEnum Enum>
    Enum QueryEnum(std::string_view name) const
    {
        if (const auto value = TryParseEnum<Enum>(Query(name)))
            return *value;
        throw Refusal(HttpStatus::BadRequest, "There is no such " + std::string(name) + '.');
    }

    /// The server as the client addressed it.
    Net::Url Origin() const;

    const Net::HttpRequest& Request;
    /// Empty on an endpoint that is open to all.
    std::string AccountId;
    /// The piece of the path that stands where the route has an asterisk.
    std::string PathValue;
};

Net::HttpResponse JsonResponse(const auto& body, int status = 200)
{
    return {.Status = status, .Headers = {{"Content-Type", "application/json; charset=utf-8"}}, .Body = ToJson(body)};
}

} // namespace Brackenvow::StandIn
