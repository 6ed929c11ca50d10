#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Brackenvow::StandIn
{

/// One SQLite file, for one thread at a time. Every failure is a std::runtime_error that names the file.
class Database
{
public:
    /// Creates the file and its folder if they are missing.
    explicit Database(const std::filesystem::path& file);

    /// Opens a file that exists, only to read it, and writes nothing to it. Beside it SQLite writes nothing either,
    /// unless a -wal file there shows that another connection has it open, or had it open when its program ended.
    static Database ToRead(const std::filesystem::path& file);

    /// Whether SQLite may write to a file that exists. Asked to open it for writing, SQLite opens a file that it may
    /// only read for reading alone, and says nothing until the first write fails. Writes nothing.
    static bool IsWritable(const std::filesystem::path& file);

    /// Runs one statement with its parameters bound, and gives the first column of its first row.
    std::optional<std::string> Run(const char* sql, std::initializer_list<std::string_view> parameters = {});

    /// Runs one statement with its parameters bound, and gives the first column of every row.
    std::vector<std::string> RunForAll(const char* sql, std::initializer_list<std::string_view> parameters = {});

    /// All that `work` wrote is on the disk when this returns; none of it is if this throws. Not to be nested.
    void Transact(const std::function<void()>& work);

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    Database(const std::filesystem::path& file, const std::string& location, int flags);
    Statement Prepare(const char* sql, std::initializer_list<std::string_view> parameters);
    /// Steps once, and tells whether that gave a row.
    bool Step(sqlite3_stmt* statement);
    void Require(bool succeeded) const;

    /// As it was given, so that errors name the file as its user does.
    std::string _file;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

} // namespace Brackenvow::StandIn
