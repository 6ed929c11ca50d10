#pragma once

#include "base/Reply.h"
#include "base/ScopeHooks.h"
#include "base/TaskScope.h"
#include "client-sdk/UserPtr.h"
#include "game/foundation/logging/ICustomLogger.h"
#include "shared-data/rules/GamePlayObservableVariable.h"

namespace Brackenvow::Sdk
{
class GameClientManager;
}

namespace Brackenvow::Wallet
{
class IWalletKit;
}

namespace Brackenvow::SDKWrappers
{

/// The signed-in player as the game sees them: the steps of signing in, and balances for views to bind to.
/// The project scope owns it. Main thread only, which is also where it raises its events.
///
/// The tasks give none after an error answer, which they log, and throw when the request itself fails.
class UserService final : public IDisposable
{
public:
    template <class T>
    using Observable = IReadOnlyGamePlayObservableVariable<T>;

    struct SignedNonce
    {
        std::optional<std::string> Nonce;
        std::optional<std::string> Signature;
    };

    UserService(ICustomLogger& logger, Sdk::GameClientManager& client, Wallet::IWalletKit& walletKit);
    void Dispose() override;

    Sdk::GameClientManager& Client() const { return _client; }

    /// Null while nobody is signed in.
    Sdk::UserPtr User() const;
    bool IsAuthorized() const;
    bool IsCryptoWalletLinked() const;
    bool HasAvailableDailyMission() const;
    std::optional<TimeSpan> DailyMissionDelay() const;

    // Every user record from the backend refreshes these. They keep their values after a sign-out.
    const Observable<std::string>& Username() const { return _username; }
    const Observable<std::int64_t>& Coins() const { return _coins; }
    const Observable<std::int64_t>& AllowanceCoins() const { return _allowanceCoins; }
    const Observable<int>& Crystals() const { return _crystals; }
    const Observable<int>& Experience() const { return _experience; }
    const Observable<int>& Level() const { return _level; }
    const Observable<int>& RankPoints() const { return _rankPoints; }

    void GetCurrent(Reply<const CurrentUserDto&> reply = {});
    Task<std::optional<CurrentUserDto>> GetCurrentAsync();
    void ModifyCurrent(const UserEditDto& model, Reply<const CurrentUserDto&> reply);

    Task<std::optional<CurrentUserDto>> SignInAsync(SignInDto dto);
    Task<std::optional<std::string>> GetWeb3NonceAsync(std::string walletAddress);
    /// None if the wallet declines or is not there.
    Task<std::optional<std::string>> SignWeb3NonceAsync(std::string nonce);
    Task<SignedNonce> GetAndSignWeb3NonceAsync(std::string walletAddress);
    Task<std::optional<CurrentUserDto>> Web3SignInAsync(Web3SignInDto dto);
    void Logout();

    /// A price in coins needs both the balance and the allowance.
    bool HasEnoughCurrency(bool coins, std::int64_t price) const;

    // For a spend that the server has confirmed, until the next refresh brings its own balances.
    void AddToAllowance(std::int64_t amount);
    void AddToCoins(std::int64_t amount);
    void AddToCrystals(int amount);
    /// Takes `price` off the allowance, and then off the coins.
    void SpendCoins(std::int64_t price);

    Event<const CurrentUserDto&> OnChangeUser;
    /// After every answer to a sign-in, and after a sign-out.
    Event<bool> OnChangeAuthorized;

private:
    template <class Record>
    Task<std::optional<CurrentUserDto>> RefreshFrom(Task<std::optional<Record>> answer);
    void Refresh(const CurrentUserDto& user);

    ICustomLogger& _logger;
    Sdk::GameClientManager& _client;
    Wallet::IWalletKit& _walletKit;
    GamePlayObservableVariable<std::string> _username{this, ""};
    GamePlayObservableVariable<std::int64_t> _coins{this, 0};
    GamePlayObservableVariable<std::int64_t> _allowanceCoins{this, 0};
    GamePlayObservableVariable<int> _crystals{this, 0};
    GamePlayObservableVariable<int> _experience{this, 0};
    GamePlayObservableVariable<int> _level{this, 0};
    GamePlayObservableVariable<int> _rankPoints{this, 0};
    Subscriptions _sdkEvents;
    TaskScope _tasks;
};

} // namespace Brackenvow::SDKWrappers
