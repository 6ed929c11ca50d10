/*
 * Turns a verb, a URL and an optional JSON text into a request that is ready to send. The URL is
 * checked first, so a bad one throws before any request object reaches the caller.
 */
#include "client-sdk/http/HttpHelper.h"

#include "net/Url.h"

namespace Brackenvow::Sdk
{

Net::HttpRequest HttpHelper::Prepare(HttpRequestType type, const std::string& url, std::optional<std::string> json,
                                     bool useServerHost) const
{
    // Host and path are joined as they stand, with no slash put between them.
    Net::HttpRequest request{.Url = useServerHost ? _context->Vars.ServerHost() + url : url};
    Net::Url::Parse(request.Url); // For its check alone.

    switch (type)
    {
    case HttpRequestType::GET:
        // Returning here skips the body step, so JSON passed with a GET or DELETE is dropped.
        return request;
    case HttpRequestType::DELETE:
        request.Method = "DELETE";
        return request;
    case HttpRequestType::POST:
        request.Method = "POST";
        break;
    case HttpRequestType::PUT:
        request.Method = "PUT";
        json = json.value_or("null");
        break;
    }

    if (json)
    {
        request.Headers.Set("Content-Type", "application/json");
        request.Body = std::move(*json);
    }
    return request;
}

} // namespace Brackenvow::Sdk
