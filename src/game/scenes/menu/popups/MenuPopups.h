/*
 * Lists the names by which the menu's popups are raised and the functions that build them. A
 * popup's link and its builder are separate here; whoever registers the template has to pair them.
 */
#pragma once

namespace Brackenvow
{

class GameObject;

// Every source file that includes this header gets its own copies of these pointers, so compare
// links by their text and not by address. The info, reconnect and lost connection popups have no
// link in this list.
constexpr const char* BuyPopupLink = "BuyPopup";
constexpr const char* WelcomePopupLink = "WelcomePopup";
constexpr const char* SettingsPopupLink = "SettingsPopup";
constexpr const char* BattleSettingsPopupLink = "BattleSettingsPopup";
constexpr const char* DailyRewardPopupLink = "DailyRewardPopup";
constexpr const char* ReshufflePopupLink = "ReshufflePopup";
constexpr const char* ReshuffleRegularResultPopupLink = "ReshuffleRegularResultPopup";
constexpr const char* ReshufflePremiumResultPopupLink = "ReshufflePremiumResultPopup";

// Each furnishes the root of a popup's template.
void BuildInfoPopup(GameObject& root);
void BuildReconnectPopup(GameObject& root);
void BuildLostConnectionPopup(GameObject& root);
void BuildWelcomePopup(GameObject& root);
void BuildBuyPopup(GameObject& root);
void BuildSettingsPopup(GameObject& root);
void BuildBattleSettingsPopup(GameObject& root);
void BuildDailyRewardPopup(GameObject& root);
void BuildReshufflePopup(GameObject& root);
void BuildReshuffleRegularResultPopup(GameObject& root);
void BuildReshufflePremiumResultPopup(GameObject& root);

} // namespace Brackenvow
