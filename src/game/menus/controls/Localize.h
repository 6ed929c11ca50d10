#pragma once

#include <string>
#include <vector>

namespace Brackenvow
{

namespace UI
{
class Text;
}

/// Makes `text` show that entry of the string table from now on, through changes of language.
void Localize(UI::Text& text, std::string key, std::vector<std::string> arguments = {});

} // namespace Brackenvow
