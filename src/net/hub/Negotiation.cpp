#include "net/hub/Negotiation.h"

#include "base/Encoding.h"
#include "base/JsonValue.h"
#include "net/HttpClient.h"
#include "net/Url.h"

#include <algorithm>

namespace Brackenvow::Net
{

namespace
{

constexpr int MaxRedirects = 10;

JsonValue Ask(Url url, const HttpHeaders& headers, const CancellationToken& token)
{
    url.Path += url.Path.ends_with('/') ? "negotiate" : "/negotiate";
    url.AddToQuery("negotiateVersion", "1");
    const HttpResponse response = HttpClient{.MaxResponseBytes = 1 << 20}.Send(
        {.Method = "POST", .Url = url.ToString(), .Headers = headers}, token);
    if (!response.IsSuccess())
        throw NetworkError("The hub refused the negotiation with status " + std::to_string(response.Status) + '.');

    JsonValue answer = JsonValue::Parse(response.Body);
    if (answer["error"].IsString())
        throw NetworkError("The hub refused the negotiation: " + answer["error"].Text());
    return answer;
}

WebSocketRequest ToRequest(Url url, HttpHeaders headers, const JsonValue& answer)
{
    const auto isWebSockets = [](const JsonValue& offer) { return offer["transport"].Text() == "WebSockets"; };
    if (std::ranges::none_of(answer["availableTransports"].Items(), isWebSockets))
        throw NetworkError("The hub does not offer WebSockets.");

    // Version 0 of the negotiation has no token.
    const JsonValue& id = answer[answer["connectionToken"].IsString() ? "connectionToken" : "connectionId"];
    url.AddToQuery("id", PercentEncode(id.Text()));
    return {.Url = url.ToString(), .Headers = std::move(headers)};
}

} // namespace

WebSocketRequest Negotiate(const HubOptions& options, const CancellationToken& token)
{
    Url url = Url::Parse(options.Url);
    HttpHeaders headers = options.Headers;
    for (int redirects = 0; redirects <= MaxRedirects; ++redirects)
    {
        const JsonValue answer = Ask(url, headers, token);
        if (!answer["url"].IsString())
            return ToRequest(std::move(url), std::move(headers), answer);

        const Url next = Url::Parse(answer["url"].Text());
        if (next.Scheme != url.Scheme || next.Authority() != url.Authority())
            headers.Remove("Authorization");
        if (answer["accessToken"].IsString())
            headers.Set("Authorization", "Bearer " + answer["accessToken"].Text());
        url = next;
    }
    throw NetworkError("The hub's negotiation redirects too often.");
}

} // namespace Brackenvow::Net
