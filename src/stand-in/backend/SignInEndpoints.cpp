/*
 * Signs players in by device or by wallet. Both ways end in `SignIn`, which answers with the user
 * and a bearer token. A wallet takes two requests: the first issues a text to sign, and the second
 * checks the signature and redeems the text.
 */
#include "stand-in/Draws.h"
#include "stand-in/backend/AccountDescriptions.h"
#include "stand-in/backend/Endpoints.h"
#include "stand-in/backend/Nonces.h"
#include "wallet/ethereum/Signatures.h"

namespace Brackenvow::StandIn
{

namespace
{

UserAuthDto SignIn(Realm& realm, const AccountStore::Credentials& credentials, const FreshStartHandler& onFreshStart)
{
    const DateTime now = realm.Time.UtcNow();
    // The store is given a way to open an account, not a finished one, so a name is drawn only if
    // it calls this.
    const auto [account, token] = realm.Accounts.SignIn(credentials, now, [&] {
        const std::string& name = DrawOne(realm.Content.Economy.NewAccount.Names, realm.Random);
        return Account::Open(realm.Content, name + ' ' + std::to_string(realm.Random.Next(10, 100)), now);
    });
    // Comes before `Load`, so that the description includes what the handler changed.
    onFreshStart(account.Id);
    return {DescribeUser(realm, realm.Accounts.Load(account.Id)), "Bearer", token};
}

Wallet::Address RequireAddress(const std::string& text)
{
    if (const auto address = Wallet::Address::Parse(text))
        return *address;
    throw Refusal(HttpStatus::BadRequest, "WalletId is not an Ethereum address.");
}

} // namespace

void AddSignInEndpoints(Router& router, Realm& realm, FreshStartHandler onFreshStart)
{
    router.Add("POST", "/api/app/user/sign-in", Access::Open, [&realm, onFreshStart](const Call& call) {
        // The body's WalletId proves nothing, so it is not read.
        const auto request = call.Body<SignInDto>();
        if (request.DeviceHash.empty())
            throw Refusal(HttpStatus::BadRequest, "DeviceHash is missing.");
        return SignIn(realm, {.Device = request.DeviceHash}, onFreshStart);
    });

    // Shared by the two handlers below, which keep it alive. It is held in memory, so a restart
    // forgets the texts issued.
    const auto nonces = std::make_shared<Nonces>();

    router.Add("POST", "/api/app/user/request-web3-sign-in", Access::Open, [&realm, nonces](const Call& call) {
        const Wallet::Address wallet = RequireAddress(call.Body<UserRequestWeb3SignInDto>().WalletId);
        return UserResponseWeb3SignInDto{nonces->Issue(wallet, realm.Time.UtcNow())};
    });

    router.Add("POST", "/api/app/user/verify-web3-sign-in", Access::Open, [=, &realm](const Call& call) {
        const auto request = call.Body<Web3SignInDto>();
        const Wallet::Address wallet = RequireAddress(request.WalletId);
        // Checked before redeeming, so a wrong signature does not use up the nonce.
        if (Wallet::RecoverPersonalSigner(request.Nonce, request.Signature) != wallet)
            throw Refusal(HttpStatus::Unauthorized, "The signature is not this wallet's.");
        // The signature alone would stay valid for ever; redeeming makes it count once, and only
        // for the wallet that asked.
        if (!nonces->Redeem(wallet, request.Nonce, realm.Time.UtcNow()))
            throw Refusal(HttpStatus::Unauthorized, "The nonce is unknown, used or too old.");
        return SignIn(realm, {request.DeviceHash, wallet.ToString()}, onFreshStart);
    });
}

} // namespace Brackenvow::StandIn
