/*
 * Reads a whole file in binary, parses it into a tree, and puts the path in front of parse errors,
 * so that each JsonError thrown here names the file.
 */
#include "base/Json.h"

#include <fstream>
#include <sstream>

namespace Brackenvow
{

JsonValue ParseJsonFile(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw JsonError(file.string() + ": the file cannot be opened");
    std::ostringstream text;
    text << stream.rdbuf();
    try
    {
        return JsonValue::Parse(text.view());
    }
    catch (const JsonError& error)
    {
        throw JsonError(file.string() + ": " + error.what());
    }
}

} // namespace Brackenvow
