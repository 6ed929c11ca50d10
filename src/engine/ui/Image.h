#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace Brackenvow::UI
{

/// Shows a sprite, or nothing while it has none. A sprite with borders is sliced.
class Image final : public Graphic
{
public:
    explicit Image(SpritePtr sprite = nullptr) : Sprite(std::move(sprite)) {}

    SpritePtr Sprite;

    /// Fits a sprite without borders into the rectangle instead of stretching it.
    bool PreserveAspect = true;
    /// Rounds the corners.
    float Radius = 0;

protected:
    void PaintContent(const Rect& rect, Painter& painter) override;
};

} // namespace Brackenvow::UI
