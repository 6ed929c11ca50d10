#pragma once

#include "stand-in/accounts/Account.h"
#include "stand-in/accounts/Database.h"

namespace Brackenvow::StandIn
{

/// The accounts on disk, and the ways into them. An account is one row, so no change to it can be half made.
class AccountStore
{
public:
    /// Starts a new store in a folder that has none. Throws, naming the file and what is wrong with it, if the folder
    /// holds one that is no file, is empty, is no database, fails SQLite's integrity check, lacks a table or a column,
    /// has a column of another type or key, or may not be written; the file is then left as it was found. The tables
    /// must outlive the store.
    AccountStore(const std::filesystem::path& folder, const Tables& tables);

    /// Throws a Refusal, and logs the account and the fields at fault, for a row that no account could have come to.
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
    const Tables& _tables;
};

} // namespace Brackenvow::StandIn
