/*
 * Declares the tile that the result popup creates for each reward it has a container for.
 */
#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"

namespace Brackenvow
{

namespace UI
{
class Image;
class Text;
} // namespace UI

/// One reward's tile.
class GameResultRewardUI final : public Component
{
public:
    GameResultRewardUI(UI::Image& icon, UI::Text& count);

    // `sprite` may be null, which hides the icon. `prefix` is not followed by a space.
    void Initialize(SpritePtr sprite, int amount, const std::string& prefix);

private:
    Handle<UI::Image> _icon;
    Handle<UI::Text> _count;
};

} // namespace Brackenvow
