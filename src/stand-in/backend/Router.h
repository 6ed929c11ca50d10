#pragma once

#include "stand-in/accounts/AccountStore.h"
#include "stand-in/backend/Call.h"

namespace Brackenvow::StandIn
{

enum class Access
{
    Open,
    SignedIn,
};

/// Finds the endpoint of a request, checks its token, and turns a Refusal into a `UiException`.
class Router
{
public:
    explicit Router(AccountStore& accounts) : _accounts(accounts) {}

    /// `handler` takes a Call and gives a response, or a value to send as JSON. An asterisk in `path` matches one
    /// piece.
    template <class Handler>
    void Add(std::string method, std::string_view path, Access access, Handler handler)
    {
        _routes.push_back({std::move(method), Split(path, '/'), access, [handler](const Call& call) {
                               if constexpr (std::same_as<decltype(handler(call)), Net::HttpResponse>)
                                   return handler(call);
                               else
                                   return JsonResponse(handler(call));
                           }});
    }

    Net::HttpResponse Answer(const Net::HttpRequest& request) const;

    /// The id of the account whose token the request bears. Throws a Refusal if there is none.
    std::string Authenticate(const Net::HttpRequest& request) const;

    static Net::HttpResponse Refuse(const Refusal& refusal);
    static std::string_view PathOf(const Net::HttpRequest& request);

private:
    struct Route
    {
        std::string Method;
        std::vector<std::string> Pieces;
        Access Needs;
        std::function<Net::HttpResponse(const Call&)> Handle;
    };

    Net::HttpResponse Dispatch(const Net::HttpRequest& request) const;

    AccountStore& _accounts;
    std::vector<Route> _routes;
};

} // namespace Brackenvow::StandIn
