#pragma once

#include "client-sdk/http/HttpCustomRequest.h"
#include "client-sdk/http/JsonHelper.h"

namespace Brackenvow::Sdk
{

enum class HttpRequestType : std::int32_t
{
    GET,
    POST,
    PUT,
    DELETE,
};

/// Builds requests. A URL that cannot be parsed throws `std::invalid_argument` here, not when the request is executed.
class HttpHelper
{
public:
    explicit HttpHelper(SdkContextPtr context) : _context(std::move(context)) {}

    /// `url` follows the backend's host when `useServerHost` is set. A POST has no body, and a PUT has JSON null.
    template <class T>
    RequestPtr<T> Send(HttpRequestType type, const std::string& url, bool useServerHost = true) const
    {
        return Wrap<T>(Prepare(type, url, std::nullopt, useServerHost));
    }

    /// Only a POST or a PUT carries the body.
    template <class T, class Body>
        requires std::is_class_v<Body>
    RequestPtr<T> Send(HttpRequestType type, const std::string& url, const Body& body, bool useServerHost = true) const
    {
        return Wrap<T>(Prepare(type, url, JsonHelper::Serialize(body), useServerHost));
    }

private:
    template <class T>
    RequestPtr<T> Wrap(Net::HttpRequest request) const
    {
        return std::make_shared<HttpCustomRequest<T>>(_context, std::move(request), &JsonHelper::Deserialize<T>);
    }

    Net::HttpRequest Prepare(HttpRequestType type, const std::string& url, std::optional<std::string> json,
                             bool useServerHost) const;

    const SdkContextPtr _context;
};

} // namespace Brackenvow::Sdk
