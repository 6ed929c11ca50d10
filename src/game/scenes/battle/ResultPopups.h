#pragma once

namespace Brackenvow
{

namespace UI
{
class Popups;
}

/// The four popups that end a battle: a mission or a match, won or lost.
void RegisterResultPopups(UI::Popups& popups);

} // namespace Brackenvow
