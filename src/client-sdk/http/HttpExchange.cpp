/*
 * Runs one exchange on the calling thread and sorts how it ended into an `HttpOutcome`. The
 * session is read here, so the token is the one in force at sending, not at building. Cancellation
 * leaves as an exception, while other failures of sending or decoding become an outcome without a
 * status.
 */
#include "client-sdk/http/HttpExchange.h"

#include "client-sdk/http/JsonHelper.h"

namespace Brackenvow::Sdk
{

namespace
{

// Pairs each start with one stop on every way out, exceptions included. A copy would stop twice
// and wrap the unsigned count below zero.
class BusySign
{
public:
    explicit BusySign(LoaderHelper& loader) : _loader(loader) { _loader.Start(); }
    BusySign(const BusySign&) = delete;
    BusySign& operator=(const BusySign&) = delete;
    ~BusySign() { _loader.Stop(); }

private:
    LoaderHelper& _loader;
};

} // namespace

HttpOutcome HttpExchange::Exchange(const std::function<void(std::string_view)>& decode, const CancellationToken& token)
{
    std::optional<BusySign> busy;
    if (ShowLoading)
        busy.emplace(_context->Loader);

    Net::HttpResponse answer;
    try
    {
        if (const ApiSession session = _context->Vars.Session(); session.Exists())
            Request.Headers.Set("Authorization", session.Authorization());

        const CancellationSource cancellation = _context->LinkedWith(token);
        answer = Client.Send(Request, cancellation.Token());
        if (answer.Status < 400)
        {
            decode(answer.Body);
            return {.StatusCode = answer.Status};
        }
    }
    catch (const OperationCanceled&)
    {
        throw;
    }
    catch (const std::exception& failure)
    {
        UiException error;
        error.Message = failure.what();
        return {.HasError = true, .Error = std::move(error)};
    }
    // A 404 with an empty body gives status 404 and no `Error`.
    return {.HasError = true, .StatusCode = answer.Status, .Error = JsonHelper::Deserialize<UiException>(answer.Body)};
}

} // namespace Brackenvow::Sdk
