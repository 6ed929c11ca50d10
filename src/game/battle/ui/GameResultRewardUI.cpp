/*
 * Fills a tile with an icon and a number, the prefix placed directly before the number.
 */
#include "game/battle/ui/GameResultRewardUI.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Brackenvow
{

GameResultRewardUI::GameResultRewardUI(UI::Image& icon, UI::Text& count) : _icon(icon), _count(count) {}

void GameResultRewardUI::Initialize(SpritePtr sprite, int amount, const std::string& prefix)
{
    // Must come before the next line, which moves the sprite away. Without a sprite the icon's
    // object is hidden.
    _icon->GetObject().SetActive(sprite != nullptr);
    _icon->Sprite = std::move(sprite);
    _count->SetText(prefix + std::to_string(amount));
}

} // namespace Brackenvow
