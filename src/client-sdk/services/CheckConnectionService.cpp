/*
 * Times one POST to the backend, using its own HTTP client with a short timeout in place of
 * HttpHelper.
 */
#include "client-sdk/services/CheckConnectionService.h"

#include <fmt/format.h>

namespace Brackenvow::Sdk
{

double CheckConnectionService::PingPong(const CancellationToken& token) const
{
    const Net::HttpClient client{.Timeout = std::chrono::seconds(2)};
    const std::string url = fmt::format("{}{}/ping-pong", _context->Vars.ServerHost(), SelfUrlHost);
    const CancellationSource cancellation = _context->LinkedWith(token);
    const Clock& clock = _context->Vars.TimeSource();

    // Taken after the client, the address and the token are ready, so that just the exchange
    // itself is timed.
    const TimeSpan start = clock.Elapsed();
    const Net::HttpResponse answer = client.Send({.Method = "POST", .Url = url}, cancellation.Token());
    if (!answer.IsSuccess())
        throw Net::NetworkError(
            fmt::format("Status code: {0}, {1}", Net::HttpStatusName(answer.Status), answer.Reason));
    return std::chrono::duration<double, std::milli>(clock.Elapsed() - start).count();
}

ConnectionCheck CheckConnectionService::Check(const CancellationToken& token) const
{
    try
    {
        return {true, PingPong(token)};
    }
    catch (const std::exception&)
    {
        // Every failure, a cancellation included, becomes the default result: not reachable, with
        // zero milliseconds.
        return {};
    }
}

} // namespace Brackenvow::Sdk
