/*
 * Finds, links to and serves the pictures of starter and tutorial creatures. The constructor fixes
 * the names, so a requested name is only a key and never becomes part of a path.
 */
#include "stand-in/backend/Portraits.h"

#include "base/Encoding.h"

#include <fstream>

namespace Brackenvow::StandIn
{

Portraits::Portraits(const Tables& tables, const std::filesystem::path& folder)
{
    for (const auto* rows : {&tables.Starters, &tables.Tutorial.PlayerCreatures})
    {
        for (const CreatureRow& row : *rows)
            _files[row.Id + ".png"] = folder / (row.Id + ".png");
    }
}

NullableString Portraits::UrlOf(const std::string& rowId, Net::Url origin) const
{
    const auto file = _files.find(rowId + ".png");
    std::error_code error;
    // With `error`, a file that cannot be examined counts as absent instead of throwing.
    if (file == _files.end() || !std::filesystem::is_regular_file(file->second, error))
        return {};
    // The router decodes this piece again, so `Serve` gets back the key.
    origin.Path = ReplaceAll(Route, "*", PercentEncode(file->first));
    return origin.ToString();
}

Net::HttpResponse Portraits::Serve(const std::string& fileName) const
{
    auto read = _read.find(fileName);
    if (read == _read.end())
    {
        std::ifstream stream;
        if (const auto file = _files.find(fileName); file != _files.end())
            stream.open(file->second, std::ios::binary);
        if (!stream.is_open())
            throw Refusal(HttpStatus::NotFound, "There is no such portrait.");
        // Only a successful open is remembered, so a picture added later can still be found.
        read = _read
                   .emplace(fileName, std::make_shared<const std::string>(std::istreambuf_iterator<char>(stream),
                                                                          std::istreambuf_iterator<char>()))
                   .first;
    }
    return {.Headers = {{"Content-Type", "image/png"}}, .SharedBody = read->second};
}

} // namespace Brackenvow::StandIn
