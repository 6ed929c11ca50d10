#pragma once

namespace Brackenvow
{

class MenuLayout;

namespace UI
{
class Button;
}

// Each adds a page, or a widget, to the menu's scene.
void AddLoginPage(MenuLayout& menu);
void AddMainMenuPage(MenuLayout& menu);
void AddModePage(MenuLayout& menu);
void AddPvpPage(MenuLayout& menu);
void AddCampaignPages(MenuLayout& menu);
void AddPartyPage(MenuLayout& menu);
void AddCreatureListPage(MenuLayout& menu);
void AddCreatureInfoPage(MenuLayout& menu);
void AddShopPage(MenuLayout& menu);
/// The profile, the balances, and the ways to the settings and the daily reward.
void AddAccountWidgets(MenuLayout& menu);

/// Puts the player's rank and the entry fee on the card of the ranked mode, and bars it while the fee cannot be paid.
void AddRanking(UI::Button& rankedCard);

} // namespace Brackenvow
