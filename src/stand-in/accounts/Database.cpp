#include "stand-in/accounts/Database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace Brackenvow::StandIn
{

Database::Database(const std::filesystem::path& file)
    : Database(file, file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)
{
    sqlite3_busy_timeout(_connection.get(), 2000);
    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA synchronous = FULL");
}

Database Database::ToRead(const std::filesystem::path& file)
{
    // Every connection to a file in WAL mode keeps a -wal file beside it. Without one, the file is the whole database
    // and nobody is changing it, so SQLite may read it as it stands, with no lock and no shared memory. With one, the
    // reader must look into it and take part in the locking, which needs a -shm file.
    const bool isInUse = std::filesystem::exists(file.string() + "-wal");
    std::string location = "file:";
    for (const char c : file.string())
    {
        constexpr char digits[] = "0123456789ABCDEF";
        const auto byte = static_cast<unsigned char>(c);
        if (c == '?' || c == '#' || c == '%')
            location += {'%', digits[byte >> 4], digits[byte & 15]};
        else
            location += c;
    }
    if (!isInUse)
        location += "?immutable=1";
    return Database(file, location, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
}

bool Database::IsWritable(const std::filesystem::path& file)
{
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr);
    const bool isWritable = result == SQLITE_OK && sqlite3_db_readonly(connection, "main") == 0;
    sqlite3_close(connection);
    return isWritable;
}

Database::Database(const std::filesystem::path& file, const std::string& location, int flags)
    : _file(file.string()), _connection(nullptr, sqlite3_close)
{
    if (flags & SQLITE_OPEN_CREATE)
        std::filesystem::create_directories(file.parent_path());
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(location.c_str(), &connection, flags, nullptr);
    _connection.reset(connection);
    if (result != SQLITE_OK)
        throw std::runtime_error("Could not open " + file.string() + ": " + sqlite3_errstr(result));
}

Database::Statement Database::Prepare(const char* sql, std::initializer_list<std::string_view> parameters)
{
    sqlite3_stmt* statement = nullptr;
    Require(sqlite3_prepare_v2(_connection.get(), sql, -1, &statement, nullptr) == SQLITE_OK);
    Statement owner(statement, sqlite3_finalize);

    int index = 0;
    for (const std::string_view text : parameters)
        Require(sqlite3_bind_text64(statement, ++index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8) ==
                SQLITE_OK);
    return owner;
}

bool Database::Step(sqlite3_stmt* statement)
{
    const int result = sqlite3_step(statement);
    Require(result == SQLITE_ROW || result == SQLITE_DONE);
    return result == SQLITE_ROW;
}

std::optional<std::string> Database::Run(const char* sql, std::initializer_list<std::string_view> parameters)
{
    const Statement statement = Prepare(sql, parameters);
    const unsigned char* text = Step(statement.get()) ? sqlite3_column_text(statement.get(), 0) : nullptr;
    return text ? std::optional<std::string>(reinterpret_cast<const char*>(text)) : std::nullopt;
}

std::vector<std::string> Database::RunForAll(const char* sql, std::initializer_list<std::string_view> parameters)
{
    const Statement statement = Prepare(sql, parameters);
    std::vector<std::string> column;
    while (Step(statement.get()))
    {
        const unsigned char* text = sqlite3_column_text(statement.get(), 0);
        column.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
    }
    return column;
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
        throw std::runtime_error(_file + ": " + sqlite3_errmsg(_connection.get()));
}

} // namespace Brackenvow::StandIn
