#pragma once

#include "client-sdk/http/HttpExchange.h"

namespace Brackenvow::Sdk
{

/// A request that is built but not sent, so that its owner decides on which thread it waits. It is executed once, and
/// its events are raised on the executing thread.
template <class T>
class HttpCustomRequest : public HttpExchange
{
public:
    using Decoder = std::optional<T> (*)(std::string_view body);

    HttpCustomRequest(SdkContextPtr context, Net::HttpRequest request, Decoder decode)
        : HttpExchange(std::move(context), std::move(request)), _decode(decode)
    {}

    /// Sends the request with the session's token and holds the calling thread until it has ended.
    ///
    /// Failures come back as values. It throws, without raising `OnAfterExecute`, only when it is cancelled or when an
    /// error answer's body is not a `UiException`; and it passes on what a handler throws.
    HttpCustomResponse<T> Execute(const CancellationToken& token = {})
    {
        OnBeforeExecute.RaiseUnguarded(*this, Request);

        std::optional<T> data;
        HttpOutcome outcome = Exchange([&](std::string_view body) { data = _decode(body); }, token);
        HttpCustomResponse<T> response{std::move(outcome), std::move(data)};

        OnAfterExecute.RaiseUnguarded(*this, response);
        return response;
    }

    Event<HttpCustomRequest&, Net::HttpRequest&> OnBeforeExecute;
    Event<HttpCustomRequest&, const HttpCustomResponse<T>&> OnAfterExecute;

private:
    const Decoder _decode;
};

/// Shared, so that the job that executes it can take it by value.
template <class T>
using RequestPtr = std::shared_ptr<HttpCustomRequest<T>>;

} // namespace Brackenvow::Sdk
