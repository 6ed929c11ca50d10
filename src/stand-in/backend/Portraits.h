#pragma once

#include "stand-in/backend/Call.h"
#include "stand-in/tables/Tables.h"

#include <map>

namespace Brackenvow::StandIn
{

/// The pictures of the creatures that players can own. Only files named after a row are ever opened, each once: its
/// answers share what was read. For the server's thread alone.
class Portraits
{
public:
    static constexpr std::string_view Route = "/portraits/*";

    Portraits(const Tables& tables, const std::filesystem::path& folder);

    /// Absent while the row has no picture.
    NullableString UrlOf(const std::string& rowId, Net::Url origin) const;

    Net::HttpResponse Serve(const std::string& fileName) const;

private:
    std::map<std::string, std::filesystem::path> _files;
    mutable std::map<std::string, std::shared_ptr<const std::string>> _read;
};

} // namespace Brackenvow::StandIn
