/*
 * Answers a request with the first route whose path and method both fit, trying them in the order
 * they were added. A Refusal thrown by a handler or by the token check becomes an error response
 * in `Answer`; other exceptions pass through.
 */
#include "stand-in/backend/Router.h"

#include "base/Encoding.h"

namespace Brackenvow::StandIn
{

Net::HttpResponse Router::Answer(const Net::HttpRequest& request) const
{
    try
    {
        return Dispatch(request);
    }
    catch (const Refusal& refusal)
    {
        return Refuse(refusal);
    }
}

std::string Router::Authenticate(const Net::HttpRequest& request) const
{
    // A missing header becomes an empty text, which fails the two-word test and ends in the same
    // refusal as an unknown token.
    const auto words = Split(request.Headers.Find("Authorization").value_or(""), ' ');
    if (words.size() == 2 && EqualsIgnoreCase(words[0], "Bearer"))
    {
        if (const auto id = _accounts.FindByToken(words[1]))
            return *id;
    }
    throw Refusal(HttpStatus::Unauthorized, "Sign in first.");
}

Net::HttpResponse Router::Refuse(const Refusal& refusal)
{
    Net::HttpResponse response = JsonResponse(UiException{.Message = refusal.what()}, static_cast<int>(refusal.Status));
    if (refusal.Status == HttpStatus::Unauthorized)
        response.Headers.Set("WWW-Authenticate", "Bearer");
    if (refusal.Status == HttpStatus::TooManyRequests)
        response.Headers.Set("Retry-After", "5");
    return response;
}

std::string_view Router::PathOf(const Net::HttpRequest& request)
{
    // Without a '?', `find` gives `npos` and the whole URL is kept.
    return std::string_view(request.Url).substr(0, request.Url.find('?'));
}

Net::HttpResponse Router::Dispatch(const Net::HttpRequest& request) const
{
    const std::vector<std::string> pieces = Split(PathOf(request), '/');
    bool isKnownPath = false;
    for (const Route& route : _routes)
    {
        // Made anew for each route, so that a `PathValue` from a failed match does not carry over.
        Call call{request};
        const auto matches = [&](const std::string& wanted, const std::string& piece) {
            if (wanted == "*")
                call.PathValue = PercentDecode(piece).value_or("");
            return wanted == "*" || EqualsIgnoreCase(wanted, piece);
        };
        if (!std::ranges::equal(route.Pieces, pieces, matches))
            continue;
        isKnownPath = true;
        if (route.Method != request.Method)
            continue;
        // Checked after path and method, so an unknown path gives NotFound even without a token.
        if (route.Needs == Access::SignedIn)
            call.AccountId = Authenticate(request);
        return route.Handle(call);
    }
    throw Refusal(isKnownPath ? HttpStatus::MethodNotAllowed : HttpStatus::NotFound, "There is no such endpoint.");
}

} // namespace Brackenvow::StandIn
