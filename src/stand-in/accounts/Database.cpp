#include "stand-in/accounts/Database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace Brackenvow::StandIn
{

Database::Database(const std::filesystem::path& file) : _connection(nullptr, sqlite3_close)
{
    std::filesystem::create_directories(file.parent_path());
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(file.c_str(), &connection);
    _connection.reset(connection);
    if (result != SQLITE_OK)
        throw std::runtime_error("Could not open " + file.string() + ": " + sqlite3_errstr(result));

    sqlite3_busy_timeout(connection, 2000);
    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA synchronous = FULL");
}

std::optional<std::string> Database::Run(const char* sql, std::initializer_list<std::string_view> parameters)
{
    sqlite3_stmt* statement = nullptr;
    Require(sqlite3_prepare_v2(_connection.get(), sql, -1, &statement, nullptr) == SQLITE_OK);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);

    int index = 0;
    for (const std::string_view text : parameters)
        Require(sqlite3_bind_text64(statement, ++index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8) ==
                SQLITE_OK);

    const int result = sqlite3_step(statement);
    Require(result == SQLITE_ROW || result == SQLITE_DONE);
    const unsigned char* text = result == SQLITE_ROW ? sqlite3_column_text(statement, 0) : nullptr;
    return text ? std::optional<std::string>(reinterpret_cast<const char*>(text)) : std::nullopt;
}

void Database::Transact(const std::function<void()>& work)
{
    Run("BEGIN IMMEDIATE");
    try
    {
        work();
        Run("COMMIT");
    }
    catch (...)
    {
        // Some failures have rolled back already, so the result does not matter.
        sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::Require(bool succeeded) const
{
    if (!succeeded)
        throw std::runtime_error(std::string(sqlite3_db_filename(_connection.get(), "main")) + ": " +
                                 sqlite3_errmsg(_connection.get()));
}

} // namespace Brackenvow::StandIn
