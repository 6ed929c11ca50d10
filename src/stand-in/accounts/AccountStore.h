#pragma once

#include "stand-in/accounts/Account.h"
#include "stand-in/accounts/Database.h"

namespace Brackenvow::StandIn
{

/// The accounts on disk, and the ways into them. An account is one row, so no change to it can be half made.
class AccountStore
{
public:
    explicit AccountStore(const std::filesystem::path& folder);

    Account Load(const std::string& id);

    /// One transaction. If `change` throws, the account stays as it was. Gives the account as it is now.
    Account Update(const std::string& id, const std::function<void(Account&)>& change);

    /// Who is signing in. A wallet must have been proven.
    struct Credentials
    {
        std::string Device;
        std::string WalletAddress;
    };

    struct Session
    {
        Account Owner;
        std::string Token;
    };

    /// A known wallet leads to its own account. A new one is linked to the device's, unless that has a wallet already.
    /// Whoever is left without an account gets one from `open`.
    Session SignIn(const Credentials& credentials, DateTime now, const std::function<Account()>& open);

    /// The id of the account that the token belongs to.
    std::optional<std::string> FindByToken(std::string_view token);

private:
    Account FindOrOpen(const Credentials& credentials, const std::function<Account()>& open);
    void Save(const Account& account);

    Database _database;
};

} // namespace Brackenvow::StandIn
