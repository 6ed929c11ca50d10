#include "stand-in/accounts/ChainLedger.h"

#include "base/Clock.h"
#include "wallet/ethereum/Abi.h"

namespace Brackenvow::StandIn
{

namespace
{

/// In real time, since it is there to spare a real node.
constexpr auto PauseBetweenRounds = std::chrono::milliseconds(500);

/// Whole coins only, and no more than a client's integers hold: an "unlimited" approval has 78 digits.
Decimal ToCoins(const std::string& smallestUnits)
{
    constexpr std::size_t Places = 18;
    constexpr std::size_t MaxDigits = 15;
    if (smallestUnits.size() <= Places)
        return 0;
    const std::size_t digits = smallestUnits.size() - Places;
    return Decimal::Parse(digits > MaxDigits ? std::string(MaxDigits, '9') : smallestUnits.substr(0, digits));
}

} // namespace

ChainLedger::ChainLedger(std::string rpcUrl, const Wallet::Address& token, const Wallet::Address& spender)
    : _node{std::move(rpcUrl)}, _token(token.ToString()), _spender(spender.ToString())
{}

TokenHoldings ChainLedger::HoldingsOf(const Wallet::Address& owner)
{
    const std::lock_guard lock(_mutex);
    _wanted.insert(owner);
    _asked.notify_one();
    return _readings[owner];
}

void ChainLedger::Watch(const CancellationToken& ending)
{
    bool isFailing = false;
    do
    {
        for (const Wallet::Address& owner : AwaitWanted(ending))
        {
            try
            {
                const TokenHoldings reading = Read(owner.ToString(), ending);
                const std::lock_guard lock(_mutex);
                _readings[owner] = reading;
                isFailing = false;
            }
            catch (const std::exception& failure)
            {
                ending.ThrowIfCancellationRequested();
                if (!std::exchange(isFailing, true))
                    Log::Warning(std::string("The token cannot be read from the chain. ") + failure.what());
            }
        }
    } while (Clock::System().Sleep(PauseBetweenRounds, ending));
}

std::set<Wallet::Address> ChainLedger::AwaitWanted(const CancellationToken& ending)
{
    const Subscription wake = ending.OnCancel([this] {
        const std::lock_guard lock(_mutex);
        _asked.notify_one();
    });
    std::unique_lock lock(_mutex);
    _asked.wait(lock, [&] { return !_wanted.empty() || ending.IsCancellationRequested(); });
    return std::exchange(_wanted, {});
}

TokenHoldings ChainLedger::Read(const std::string& owner, const CancellationToken& ending) const
{
    const auto coins = [&](std::string_view function, const std::vector<std::string>& addresses) {
        const std::vector<std::string> types(addresses.size(), "address");
        return ToCoins(_node.ReadAmount(_token, Wallet::Abi::EncodeCall(function, types, addresses), ending));
    };
    return {.Balance = coins("balanceOf", {owner}),
            .Allowance = coins("allowance", {owner, _spender}),
            .Transactions = _node.CountTransactions(owner, ending)};
}

} // namespace Brackenvow::StandIn
