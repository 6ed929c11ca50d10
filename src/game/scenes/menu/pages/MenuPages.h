#pragma once

namespace Brackenvow
{

class MenuLayout;

// Each adds a page, or a widget, to the menu's scene.
void AddLoginPage(MenuLayout& menu);
void AddMainMenuPage(MenuLayout& menu);
void AddModePage(MenuLayout& menu);
void AddPvpPage(MenuLayout& menu);
void AddCampaignPages(MenuLayout& menu);
void AddPartyPage(MenuLayout& menu);
void AddCreatureListPage(MenuLayout& menu);

} // namespace Brackenvow
