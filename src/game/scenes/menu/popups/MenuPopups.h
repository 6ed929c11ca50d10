#pragma once

namespace Brackenvow
{

class GameObject;

constexpr const char* BuyPopupLink = "BuyPopup";
constexpr const char* WelcomePopupLink = "WelcomePopup";

// Each furnishes the root of a popup's template.
void BuildInfoPopup(GameObject& root);
void BuildReconnectPopup(GameObject& root);
void BuildLostConnectionPopup(GameObject& root);
void BuildWelcomePopup(GameObject& root);
void BuildBuyPopup(GameObject& root);

} // namespace Brackenvow
