/*
 * Runs the sign-in steps against the SDK and the wallet, and keeps observable copies of the
 * player's name, balances and progress. User records that these calls bring back go through
 * `Refresh` before the caller gets them. A wallet sign-in takes a nonce from the backend, has the
 * wallet sign it, and sends the result with `Web3SignInAsync`. Between refreshes, the `AddTo`
 * methods and `SpendCoins` adjust the balances locally.
 */
#include "game/services/session/UserService.h"

#include "base/Saturate.h"
#include "base/TextFormat.h"
#include "client-sdk/GameClientManager.h"
#include "game/services/backend/BackendCalls.h"
#include "shared-data/progression/AccountLevelExperienceHelper.h"
#include "shared-data/progression/DailyRewardHelper.h"
#include "wallet/kit/IWalletKit.h"

namespace Brackenvow::SDKWrappers
{

namespace
{

const std::string GetCurrentTag = "AuthenticationService: GetCurrentUser:";

// Adds without wrapping around. A sum can only overflow in the direction of `amount`, so its sign
// picks the limit: an `int` balance of 2,147,483,600 plus 100 stops at 2,147,483,647.
template <class Number>
void AddTo(GamePlayObservableVariable<Number>& balance, Number amount)
{
    Number sum{};
    if (__builtin_add_overflow(balance.Value(), amount, &sum))
        sum = amount < 0 ? std::numeric_limits<Number>::min() : std::numeric_limits<Number>::max();
    balance.SetValue(sum);
}

} // namespace

UserService::UserService(ICustomLogger& logger, Sdk::GameClientManager& client, Wallet::IWalletKit& walletKit)
    : _logger(logger), _client(client), _walletKit(walletKit)
{
    _sdkEvents += client.UserService()->OnChangeUser.Subscribe([this](const Sdk::UserPtr& user) {
        CorvaneCoroutineDispatcher::Enqueue([this, user] { OnChangeUser.Raise(*user); });
    });
    _sdkEvents += client.UserService()->OnChangeAuthorized.Subscribe([this](bool isAuthorized) {
        if (isAuthorized)
        {
            // Set right here and not in the queued call, so that the helpers have their figures
            // before any listener hears of the sign-in.
            DailyRewardHelper::SetFigures(DailyRewardHelper::GetInitData());
            AccountLevelExperienceHelper::SetLevelInfo(AccountLevelExperienceHelper::GetInitData());
        }
        CorvaneCoroutineDispatcher::Enqueue([this, isAuthorized] { OnChangeAuthorized.Raise(isAuthorized); });
    });
}

void UserService::Dispose()
{
    _tasks.Close();
}

Sdk::UserPtr UserService::User() const
{
    return _client.UserService()->User();
}

bool UserService::IsAuthorized() const
{
    return _client.UserService()->IsAuthorized();
}

bool UserService::IsCryptoWalletLinked() const
{
    // Fetched once, so that the null check and the read below concern the same user.
    const Sdk::UserPtr user = User();
    return IsAuthorized() && user && user->WalletLinked;
}

bool UserService::HasAvailableDailyMission() const
{
    return _client.UserService()->HasAvailableDailyMission();
}

std::optional<TimeSpan> UserService::DailyMissionDelay() const
{
    return _client.UserService()->DailyMissionDelay();
}

void UserService::GetCurrent(Reply<const CurrentUserDto&> reply)
{
    const auto onUser = [this, reply](const CurrentUserDto& user) {
        // Comes before the reply, so that the caller finds the new balances in place.
        Refresh(user);
        reply(user);
    };
    BackendCalls(_logger).Send(GetCurrentTag, _client.UserService()->GetCurrent(), onUser,
                               BackendCalls::FailureOf(reply));
}

void UserService::ModifyCurrent(const UserEditDto& model, Reply<const CurrentUserDto&> reply)
{
    const auto onUser = [this, reply](const CurrentUserDto& user) {
        Refresh(user);
        reply(user);
    };
    BackendCalls(_logger).Send("AuthenticationService: ModifyCurrent:", _client.UserService()->ModifyCurrent(model),
                               onUser, BackendCalls::FailureOf(reply));
}

// `Record` may be any type that converts to `CurrentUserDto`. The task is taken by value, so that
// it lives in the coroutine's own frame. None passes through and leaves the balances as they were;
// an exception goes on to whoever awaits.
template <class Record>
Task<std::optional<CurrentUserDto>> UserService::RefreshFrom(Task<std::optional<Record>> answer)
{
    const std::optional<Record> user = co_await answer;
    if (user)
        Refresh(*user);
    co_return user;
}

Task<std::optional<CurrentUserDto>> UserService::GetCurrentAsync()
{
    return RefreshFrom(BackendCalls(_logger).Await(GetCurrentTag, _client.UserService()->GetCurrent()));
}

Task<std::optional<CurrentUserDto>> UserService::SignInAsync(SignInDto dto)
{
    return RefreshFrom(
        BackendCalls(_logger).Await("AuthenticationService: SignIn:", _client.UserService()->SignIn(dto)));
}

Task<std::optional<CurrentUserDto>> UserService::Web3SignInAsync(Web3SignInDto dto)
{
    return RefreshFrom(BackendCalls(_logger).Await("AuthenticationService: Web3SignIn:",
                                                   _client.UserService()->VerifyWeb3SignIn(dto)));
}

Task<std::optional<std::string>> UserService::GetWeb3NonceAsync(std::string walletAddress)
{
    // Ethereum addresses are often written in mixed case as a checksum; here 0xAB12 would go out
    // as 0xab12.
    const auto answer =
        co_await BackendCalls(_logger).Await("AuthenticationService: GetAndSignWeb3Nonce:",
                                             _client.UserService()->RequestWeb3SignIn({ToLower(walletAddress)}));
    // An answer without a nonce counts as no answer, so there is nothing for the wallet to sign.
    if (!answer || answer->Nonce.IsAbsent())
        co_return std::nullopt;
    co_return answer->Nonce;
}

Task<std::optional<std::string>> UserService::SignWeb3NonceAsync(std::string nonce)
{
    // `Evm()` is called inside the block too, so an exception from there also ends as a logged
    // none instead of reaching the caller.
    try
    {
        co_return co_await _walletKit.Evm().SignMessageAsync(std::move(nonce));
    }
    catch (const std::exception& failure)
    {
        _logger.OnLogError("AuthenticationService: SignWeb3NonceAsync:", failure.what());
    }
    co_return std::nullopt;
}

Task<UserService::SignedNonce> UserService::GetAndSignWeb3NonceAsync(std::string walletAddress)
{
    // The result tells the failures apart: no nonce means that the backend gave none, while a
    // nonce without a signature means that the signing failed.
    SignedNonce result{co_await GetWeb3NonceAsync(std::move(walletAddress))};
    if (result.Nonce)
        result.Signature = co_await SignWeb3NonceAsync(*result.Nonce);
    co_return result;
}

void UserService::Logout()
{
    // Started but not awaited, so the sign-out below does not depend on how the wallet's
    // disconnect ends.
    _tasks.Start(_walletKit.DisconnectAsync());
    _client.UserService()->SignOut();
}

bool UserService::HasEnoughCurrency(bool coins, std::int64_t price) const
{
    // With 500 coins and an allowance of 300, a price of 300 passes and 400 does not. Crystals
    // have no allowance.
    return coins ? _allowanceCoins.Value() >= price && _coins.Value() >= price : _crystals.Value() >= price;
}

void UserService::AddToAllowance(std::int64_t amount)
{
    AddTo(_allowanceCoins, amount);
}

void UserService::AddToCoins(std::int64_t amount)
{
    AddTo(_coins, amount);
}

void UserService::AddToCrystals(int amount)
{
    AddTo(_crystals, amount);
}

void UserService::SpendCoins(std::int64_t price)
{
    // A price of 250 becomes a change of -250. The lowest 64-bit value has no positive
    // counterpart, so it is raised by one before the sign is turned.
    const std::int64_t change = -std::max(price, -std::numeric_limits<std::int64_t>::max());
    AddToAllowance(change);
    AddToCoins(change);
}

void UserService::Refresh(const CurrentUserDto& user)
{
    // A record without an account or statistic sets the default values of an empty one; it does
    // not keep the earlier figures.
    const AccountDto account = user.Account.value_or(AccountDto{});
    const AccountStatisticDto statistic = account.Statistic.value_or(AccountStatisticDto{});

    _username.SetValue(account.Name);
    _coins.SetValue(Saturate<std::int64_t>(account.CoinBalance));
    _allowanceCoins.SetValue(Saturate<std::int64_t>(account.AllowanceCoinBalance));
    _crystals.SetValue(Saturate<int>(account.CrystalBalance));
    _experience.SetValue(statistic.LevelExperience);
    _level.SetValue(statistic.Level);
    _rankPoints.SetValue(statistic.RankPoints);
}

} // namespace Brackenvow::SDKWrappers
