#include "stand-in/accounts/AccountStore.h"

#include "base/Json.h"
#include "stand-in/accounts/Secrets.h"

namespace Brackenvow::StandIn
{

AccountStore::AccountStore(const std::filesystem::path& folder) : _database(folder / "accounts.sqlite")
{
    _database.Transact([this] {
        _database.Run(
            "CREATE TABLE IF NOT EXISTS accounts (id TEXT PRIMARY KEY, wallet TEXT UNIQUE, json TEXT NOT NULL)");
        _database.Run("CREATE TABLE IF NOT EXISTS devices (hash TEXT PRIMARY KEY, account TEXT NOT NULL)");
        _database.Run("CREATE TABLE IF NOT EXISTS tokens (hash TEXT PRIMARY KEY, account TEXT NOT NULL)");
        _database.Run("CREATE INDEX IF NOT EXISTS tokens_by_account ON tokens (account)");
    });
}

Account AccountStore::Load(const std::string& id)
{
    const auto json = _database.Run("SELECT json FROM accounts WHERE id = ?", {id});
    if (!json)
        throw std::runtime_error("There is no account " + id);
    try
    {
        return FromJson<Account>(*json);
    }
    catch (const JsonError& error)
    {
        throw std::runtime_error("The account " + id + " is damaged: " + error.what());
    }
}

Account AccountStore::Update(const std::string& id, const std::function<void(Account&)>& change)
{
    Account account;
    _database.Transact([&] {
        account = Load(id);
        change(account);
        Save(account);
    });
    return account;
}

AccountStore::Session AccountStore::SignIn(const Credentials& credentials, DateTime now,
                                           const std::function<Account()>& open)
{
    Session session{.Token = NewSecret()};
    _database.Transact([&] {
        Account& account = session.Owner = FindOrOpen(credentials, open);
        account.LastVisit = now;
        Save(account);

        _database.Run("INSERT INTO tokens VALUES (?, ?)", {HashSecret(session.Token), account.Id});
        // Every run of the game signs in anew and none signs out, so only the latest tokens are kept.
        _database.Run("DELETE FROM tokens WHERE rowid IN "
                      "(SELECT rowid FROM tokens WHERE account = ? ORDER BY rowid DESC LIMIT -1 OFFSET 16)",
                      {account.Id});
    });
    return session;
}

std::optional<std::string> AccountStore::FindByToken(std::string_view token)
{
    return _database.Run("SELECT account FROM tokens WHERE hash = ?", {HashSecret(token)});
}

Account AccountStore::FindOrOpen(const Credentials& credentials, const std::function<Account()>& open)
{
    const std::string& wallet = credentials.WalletAddress;
    if (const auto id = _database.Run("SELECT id FROM accounts WHERE wallet = ?", {wallet}))
        return Load(*id);

    const std::string device = HashSecret(credentials.Device);
    const auto id = _database.Run("SELECT account FROM devices WHERE hash = ?", {device});
    Account account = id ? Load(*id) : open();
    if (!id && !credentials.Device.empty())
        _database.Run("INSERT INTO devices VALUES (?, ?)", {device, account.Id});

    if (!wallet.empty())
    {
        if (!account.WalletAddress.empty())
            account = open();
        account.WalletAddress = wallet;
    }
    return account;
}

void AccountStore::Save(const Account& account)
{
    _database.Run("INSERT INTO accounts VALUES (?1, NULLIF(?2, ''), ?3) "
                  "ON CONFLICT (id) DO UPDATE SET wallet = NULLIF(?2, ''), json = ?3",
                  {account.Id, account.WalletAddress, ToJson(account)});
}

} // namespace Brackenvow::StandIn
