#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

struct sqlite3;

namespace Brackenvow::StandIn
{

/// One SQLite file, for one thread at a time. Every failure is a std::runtime_error.
class Database
{
public:
    /// Creates the file and its folder if they are missing.
    explicit Database(const std::filesystem::path& file);

    /// Runs one statement with its parameters bound, and gives the first column of its first row.
    std::optional<std::string> Run(const char* sql, std::initializer_list<std::string_view> parameters = {});

    /// All that `work` wrote is on the disk when this returns; none of it is if this throws. Not to be nested.
    void Transact(const std::function<void()>& work);

private:
    void Require(bool succeeded) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

} // namespace Brackenvow::StandIn
