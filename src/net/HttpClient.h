#pragma once

#include "base/Cancellation.h"
#include "net/HttpMessage.h"
#include "net/NetworkError.h"

#include <chrono>

namespace Brackenvow::Net
{

/// Sends HTTP requests and holds the calling thread until the whole answer is there. Any thread may use one.
///
/// It verifies TLS peers and follows redirects; the "Authorization" header never follows one to another host, port or
/// scheme. Each request has a connection of its own, so none is ever sent twice because a kept one had gone stale.
struct HttpClient
{
    /// For the whole exchange, in real time.
    std::chrono::milliseconds Timeout = std::chrono::seconds(30);
    std::chrono::milliseconds ConnectTimeout = std::chrono::seconds(10);
    std::size_t MaxResponseBytes = 32 << 20;

    /// An error status is an answer like any other. Throws `NetworkError` when there is no whole answer,
    /// `std::invalid_argument` for a bad URL, and `OperationCanceled`.
    HttpResponse Send(const HttpRequest& request, const CancellationToken& token = {}) const;
};

} // namespace Brackenvow::Net
