#include "stand-in/accounts/AccountStore.h"

#include "base/Json.h"
#include "base/Log.h"
#include "base/TextFormat.h"
#include "stand-in/Refusal.h"
#include "stand-in/accounts/Secrets.h"

#include <algorithm>
#include <cctype>
#include <fcntl.h>
#include <unistd.h>

namespace Brackenvow::StandIn
{

namespace
{

/// Every column holds text, and the first is the key.
struct TableShape
{
    const char* Name;
    std::vector<std::string> Columns;
    const char* Creation;
};

const TableShape Schema[] = {
    {"accounts",
     {"id", "wallet", "json"},
     "CREATE TABLE IF NOT EXISTS accounts (id TEXT PRIMARY KEY, wallet TEXT UNIQUE, json TEXT NOT NULL)"},
    {"devices",
     {"hash", "account"},
     "CREATE TABLE IF NOT EXISTS devices (hash TEXT PRIMARY KEY, account TEXT NOT NULL)"},
    {"tokens", {"hash", "account"}, "CREATE TABLE IF NOT EXISTS tokens (hash TEXT PRIMARY KEY, account TEXT NOT NULL)"},
};

/// Whether a column of that declared type has text affinity, by SQLite's rules.
bool HasTextAffinity(std::string type)
{
    std::ranges::transform(type, type.begin(), [](unsigned char c) { return std::toupper(c); });
    const auto has = [&](std::string_view part) { return type.find(part) != std::string::npos; };
    return !has("INT") && (has("CHAR") || has("CLOB") || has("TEXT"));
}

std::optional<std::string> FindDamage(Database& database)
{
    const std::vector<std::string> findings = database.RunForAll("PRAGMA integrity_check");
    if (findings != std::vector<std::string>{"ok"})
    {
        constexpr std::size_t shown = 3;
        std::string problem = "it fails SQLite's integrity check:";
        for (std::size_t i = 0; i < std::min(findings.size(), shown); ++i)
            problem += (i == 0 ? " " : "; ") + ReplaceAll(findings[i], "\n", " ");
        if (findings.size() > shown)
            problem += " (and " + std::to_string(findings.size() - shown) + " more)";
        return problem;
    }
    for (const TableShape& table : Schema)
    {
        const std::string name = table.Name;
        if (database.RunForAll("SELECT name FROM pragma_table_info(?)", {name}).empty())
            return "it has no table \"" + name + '"';
        for (const std::string& column : table.Columns)
        {
            const auto type = database.Run("SELECT type FROM pragma_table_info(?1) WHERE name = ?2", {name, column});
            if (!type)
                return "its table \"" + name + "\" has no column \"" + column + '"';
            // Every statement binds text, which a column of numeric affinity may turn into a number, and an integer key
            // refuses; one of no affinity keeps it, but is not as the server made it either.
            if (!HasTextAffinity(*type))
                return "its table \"" + name + "\" declares column \"" + column + "\" as \"" + *type +
                       "\", which is not a type of text";
        }
        // Changes are saved with ON CONFLICT on the key, which SQLite refuses for a column that is none.
        const std::vector<std::string> key =
            database.RunForAll("SELECT name FROM pragma_table_info(?) WHERE pk > 0", {name});
        if (key != std::vector{table.Columns.front()})
            return "its table \"" + name + "\" is not keyed by column \"" + table.Columns.front() + '"';
    }
    return std::nullopt;
}

/// Throws for a file that the store would take for a new one, or that would fail some requests for ever. Writes
/// nothing, so that whatever can still be saved from the file is there to be saved.
void RequireSound(const std::filesystem::path& file)
{
    std::optional<std::string> problem;
    std::string remedy = "Restore it from a backup, or move it away to start afresh with no accounts.";
    // SQLite would make a new store where such a link leads, or fail with a message that names no cause.
    std::error_code unreachable;
    if (std::filesystem::is_symlink(file) && !std::filesystem::exists(file, unreachable))
        problem = "it is a link to \"" + std::filesystem::read_symlink(file).string() + "\", where there is nothing";
    else if (std::filesystem::is_directory(file))
        problem = "it is a folder, not a file";
    else if (!std::filesystem::is_regular_file(file))
        problem = "it is not a file";
    else if (std::filesystem::file_size(file) == 0)
        problem = "it is empty";

    // A reader of a file that another connection had open makes a -shm file, if none is left.
    const std::filesystem::path sharedMemory = file.string() + "-shm";
    const bool hadSharedMemory = std::filesystem::exists(sharedMemory);
    try
    {
        if (!problem)
        {
            Database database = Database::ToRead(file);
            problem = FindDamage(database);
        }
    }
    catch (const std::runtime_error& error)
    {
        const std::string_view text = error.what();
        const std::string prefix = file.string() + ": ";
        problem = text.substr(text.starts_with(prefix) ? prefix.size() : 0);
    }
    std::error_code ignored;
    if (!hadSharedMemory)
        std::filesystem::remove(sharedMemory, ignored);

    // Asked last, so that a damaged file that has been kept from writes is named for its damage.
    if (!problem)
    {
        if (!Database::IsWritable(file))
            problem = "the server may read it but not write to it";
        // SQLite writes through a journal that it keeps beside the file.
        else if (faccessat(AT_FDCWD, file.parent_path().c_str(), W_OK | X_OK, AT_EACCESS) != 0)
            problem = "the server may not make files in its folder, as SQLite must in order to write to it";
        if (problem)
            remedy = "Let the server write to it and to its folder, and start it again.";
    }

    if (problem)
        throw std::runtime_error(file.string() + " cannot be served: " + *problem + ". It has been left as it was. " +
                                 remedy);
}

Database OpenChecked(const std::filesystem::path& file)
{
    if (std::filesystem::exists(std::filesystem::symlink_status(file)))
        RequireSound(file);
    return Database(file);
}

} // namespace

AccountStore::AccountStore(const std::filesystem::path& folder, const Tables& tables)
    : _database(OpenChecked(folder / "accounts.sqlite")), _tables(tables)
{
    _database.Transact([this] {
        for (const TableShape& table : Schema)
            _database.Run(table.Creation);
        _database.Run("CREATE INDEX IF NOT EXISTS tokens_by_account ON tokens (account)");
    });
}

Account AccountStore::Load(const std::string& id)
{
    const auto json = _database.Run("SELECT json FROM accounts WHERE id = ?", {id});
    if (!json)
        throw std::runtime_error("There is no account " + id);

    Account account;
    std::vector<std::string> faults;
    try
    {
        account = FromJson<Account>(*json);
        faults = account.FindFaults(_tables);
        if (account.Id != id)
            faults.push_back("Id is " + account.Id);
    }
    catch (const JsonError& error)
    {
        faults.push_back(error.what());
    }
    if (faults.empty())
        return account;

    std::string problems;
    for (const std::string& fault : faults)
        problems += (problems.empty() ? "" : "; ") + fault;
    Log::Error("The account " + id + " is damaged, and is not served: " + problems);
    throw Refusal(HttpStatus::InternalServerError, ErrorType::ServerError,
                  "Your account is damaged on the server, and cannot be used until it has been mended.");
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
