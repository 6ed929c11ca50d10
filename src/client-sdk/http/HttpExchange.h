#pragma once

#include "client-sdk/SdkContext.h"
#include "client-sdk/http/HttpCustomResponse.h"
#include "net/HttpClient.h"

namespace Brackenvow::Sdk
{

/// The half of an `HttpCustomRequest` that does not depend on its result type.
class HttpExchange
{
public:
    HttpExchange(SdkContextPtr context, Net::HttpRequest request)
        : Request(std::move(request)), _context(std::move(context))
    {}

    Net::HttpRequest Request;
    Net::HttpClient Client;
    /// Whether the request holds the busy counter while it runs.
    bool ShowLoading = false;

protected:
    /// `decode` is given the body of a successful answer.
    HttpOutcome Exchange(const std::function<void(std::string_view)>& decode, const CancellationToken& token);

private:
    const SdkContextPtr _context;
};

} // namespace Brackenvow::Sdk
