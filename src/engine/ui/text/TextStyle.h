#pragma once

#include "engine/scene/Color.h"
#include "engine/ui/Rect.h"
#include "engine/ui/text/Fonts.h"

namespace Brackenvow::UI
{
/// How a text looks. Lengths are in canvas units.
struct TextStyle
{
    Font Face = Font::Body;
    float Size = 24;
    Color Ink{1, 1, 1, 1};
    Vector2 Align = Anchor::Center;
    bool Wrap = true;

    /// A text that does not fit shrinks down to this size (0: 60% of `Size`), and is cut with an ellipsis after that.
    float MinSize = 0;
    float LineHeight = 1.25f;

    /// Thickens the strokes on each side by this share of the size: 0.02 makes the title face chunky.
    float Weight = 0;

    /// Together with the weight, at most an eighth of `Size`.
    float OutlineWidth = 0;
    Color Outline{0, 0, 0, 1};
    Color Shadow{0, 0, 0, 0};
    Vector2 ShadowOffset{0, -2};

    /// Variations on a theme's style: `Theme::Title.Sized(40).Aligned(Anchor::Left)`.
    TextStyle Sized(float size) const { return With(&TextStyle::Size, size); }
    TextStyle Inked(Color ink) const { return With(&TextStyle::Ink, ink); }
    TextStyle Aligned(Vector2 align) const { return With(&TextStyle::Align, align); }
    TextStyle OneLine() const { return With(&TextStyle::Wrap, false); }

private:
    template <class T>
    TextStyle With(T TextStyle::* field, T value) const
    {
        TextStyle style = *this;
        style.*field = value;
        return style;
    }
};
} // namespace Brackenvow::UI
