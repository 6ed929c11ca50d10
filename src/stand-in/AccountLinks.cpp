/*
 * Limits how many hub connections an account has open, by wrapping the handlers of each new one.
 * `Open` makes room if it must, lists a link and hands a shared ticket to the open and close
 * handlers. The ticket gives the link its socket and later takes it off the account's list. The
 * activity handler keeps the time by which the next link to displace is chosen.
 */
#include "stand-in/AccountLinks.h"

#include "net/hub/HubProtocol.h"
#include "stand-in/Refusal.h"

#include <algorithm>

namespace Brackenvow::StandIn
{

class AccountLinks::Ticket
{
public:
    Ticket(std::weak_ptr<AccountLinks*> links, std::string accountId, LinkPtr link)
        : _links(std::move(links)), _accountId(std::move(accountId)), _link(std::move(link))
    {}
    Ticket(const Ticket&) = delete;
    Ticket& operator=(const Ticket&) = delete;
    // Covers a connection that never opens: once its handlers are gone, so is the last owner of
    // the ticket, and the link stops counting.
    ~Ticket() { Forget(); }

    void Opened(std::shared_ptr<Net::WebSocket> socket)
    {
        // The link may have lost its place before it had a socket. `Displace` could then only mark
        // it, so the cut is made up for here.
        _link->Socket = std::move(socket);
        if (_link->IsDisplaced)
            Displace(*_link);
    }

    void Forget()
    {
        if (const auto links = _links.lock())
            (*links)->Forget(_accountId, _link);
        // Makes a second call do nothing, as when the destructor follows OnClosed.
        _links.reset();
    }

private:
    std::weak_ptr<AccountLinks*> _links;
    const std::string _accountId;
    const LinkPtr _link;
};

Net::WebSocketHandlers AccountLinks::Open(
    const std::string& accountId, const std::function<Net::WebSocketHandlers(std::shared_ptr<Net::HubBudget>)>& serve)
{
    // Must come before the account is looked up: a new one has no links and full budgets, so a
    // sweep could drop it and leave `account` dangling.
    Sweep();
    Account& account = _accounts.try_emplace(accountId, _limits).first->second;
    if (!account.Budget->CanSpend())
        throw Refusal(HttpStatus::TooManyRequests, "The account has sent more than the hub takes. Try again soon.");
    // A replacement is spent only when the account is full. On refusal nothing has been displaced
    // yet, so the existing links stay.
    if (account.Links.size() >= PerAccount && !account.Replacements.Spend())
        throw Refusal(HttpStatus::TooManyRequests, "The account has opened too many connections. Try again soon.");
    while (account.Links.size() >= PerAccount)
    {
        // The first of those quiet as long, which is the oldest of them.
        const auto quietest =
            std::ranges::min_element(account.Links, {}, [](const LinkPtr& each) { return each->QuietSince; });
        // With links quiet since 10 s and 40 s, a third one displaces the first. Its ticket still
        // holds the link after the erase, and forgetting it later finds nothing to remove.
        Displace(**quietest);
        account.Links.erase(quietest);
    }
    Clock& clock = *_limits.TimeSource;
    const auto link = account.Links.emplace_back(std::make_shared<Link>(Link{.QuietSince = clock.Elapsed()}));

    Net::WebSocketHandlers handlers = serve(account.Budget);
    // Holds the link weakly, so that asking for activity does not keep it alive. `QuietSince`
    // becomes the time at which a new count was noticed, not that of the message itself.
    handlers.Activity = [&clock, weak = std::weak_ptr(link), activity = std::move(handlers.Activity)] {
        const Net::WebSocketActivity now = activity ? activity() : Net::WebSocketActivity();
        if (const auto link = weak.lock(); link && link->Calls != now.Calls)
        {
            link->Calls = now.Calls;
            link->QuietSince = clock.Elapsed();
        }
        return now;
    };
    const auto ticket = std::make_shared<Ticket>(_self, accountId, link);
    handlers.OnOpen = [ticket, onOpen = std::move(handlers.OnOpen)](std::shared_ptr<Net::WebSocket> socket) {
        ticket->Opened(socket);
        if (onOpen)
            onOpen(std::move(socket));
    };
    // The place is given up before the inner handler runs, so a handler that looks at the
    // account's links no longer counts this one.
    handlers.OnClosed = [ticket, onClosed = std::move(handlers.OnClosed)](std::optional<std::string> error) {
        ticket->Forget();
        if (onClosed)
            onClosed(std::move(error));
    };
    return handlers;
}

void AccountLinks::Displace(Link& link)
{
    link.IsDisplaced = true;
    if (!link.Socket)
        return;
    // Cut at once: its player, if it still hears it, has another connection already.
    link.Socket->Send(Net::HubProtocol::Write({.Type = Net::HubMessageType::Close,
                                               .Error = "Another connection of this account has taken its place.",
                                               .AllowReconnect = false}));
    link.Socket->Abort();
}

void AccountLinks::Forget(const std::string& accountId, const LinkPtr& link)
{
    // The account may be gone already: a displaced link is off the list, so a sweep can drop its
    // account before the ticket lets go.
    const auto account = _accounts.find(accountId);
    if (account != _accounts.end())
        account->second.Links.remove(link);
}

void AccountLinks::Sweep()
{
    if (_accounts.size() < _sweepAt)
        return;
    // An account with a partly spent budget has to stay, or reconnecting would give it a full one.
    std::erase_if(_accounts, [](const auto& entry) {
        const Account& account = entry.second;
        return account.Links.empty() && account.Budget->IsFull() && account.Replacements.IsFull();
    });
    // Waiting for the number to double keeps the cost of sweeps small per connection. If 100
    // accounts remain, the next sweep is at 200; if 20 remain, at 64.
    _sweepAt = std::max<std::size_t>(64, 2 * _accounts.size());
}

} // namespace Brackenvow::StandIn
