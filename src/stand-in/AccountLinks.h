#pragma once

#include "net/server/HubEndpoint.h"

#include <list>
#include <unordered_map>

namespace Brackenvow::StandIn
{

/// The hub connections of each account, and the budget that they share. For the server's thread alone.
///
/// A player needs one connection for a game, and a second while a reconnect overlaps a link that the server has not yet
/// seen die. So an account holds at most two: a third takes the place of the one that has been quiet longest, which is
/// told so and cut, since a link in use is one that its player still hears, and the newest is one that it can. A
/// reconnect that keeps to the client's schedule needs few such replacements, so past a dozen, and one every five
/// seconds after that, a third connection is refused instead. Whatever an account's connections send counts against one
/// budget, which outlasts them, so that neither more connections nor new ones let it send more; while it is spent, the
/// account opens none.
class AccountLinks
{
public:
    static constexpr std::size_t PerAccount = 2;

    explicit AccountLinks(const Net::HubLimits& limits) : _limits(limits) {}
    AccountLinks(const AccountLinks&) = delete;
    AccountLinks& operator=(const AccountLinks&) = delete;

    /// The handlers that `serve` makes, with the account's budget, for a new hub connection; it counts against the
    /// account from now until it ends. Throws a `Refusal` for one that the account may not open now.
    Net::WebSocketHandlers Open(const std::string& accountId,
                                const std::function<Net::WebSocketHandlers(std::shared_ptr<Net::HubBudget>)>& serve);

private:
    struct Link
    {
        std::shared_ptr<Net::WebSocket> Socket;
        /// Its place was taken before it had opened.
        bool IsDisplaced = false;
        /// Of its peer's messages that were more than keep-alives, and when it last sent one; or, until then, when it
        /// opened.
        std::uint64_t Calls = 0;
        TimeSpan QuietSince{};
    };
    using LinkPtr = std::shared_ptr<Link>;

    struct Account
    {
        explicit Account(const Net::HubLimits& limits)
            : Budget(std::make_shared<Net::HubBudget>(limits)),
              Replacements({.MessagesPerSecond = 0.2, .MessageBurst = 12, .TimeSource = limits.TimeSource})
        {}

        std::list<LinkPtr> Links;
        std::shared_ptr<Net::HubBudget> Budget;
        Net::HubBudget Replacements;
    };

    /// Forgets its link when the connection ends, or when it never opens.
    class Ticket;

    static void Displace(Link& link);
    void Forget(const std::string& accountId, const LinkPtr& link);
    /// Drops the accounts that have no connection and would get no less a budget anew.
    void Sweep();

    const Net::HubLimits _limits;
    std::unordered_map<std::string, Account> _accounts;
    std::size_t _sweepAt = 64;
    /// Outlived by no ticket: tickets hold it weakly, since connections may end after the links.
    std::shared_ptr<AccountLinks*> _self = std::make_shared<AccountLinks*>(this);
};

} // namespace Brackenvow::StandIn
