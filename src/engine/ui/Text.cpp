/*
 * Sets the text in a box taken from the rectangle, and keeps that layout until SetText, SetStyle
 * or another box puts it out of date. Arrange and PaintContent both get it through SetIn.
 */
#include "engine/ui/Text.h"

#include "engine/scene/World.h"
#include "engine/ui/Manager.h"
#include "engine/ui/drawing/Painter.h"

namespace Brackenvow::UI
{

void Text::SetText(std::string text)
{
    if (text != _text)
        _box.reset();
    _text = std::move(text);
}

void Text::SetStyle(const TextStyle& style)
{
    _style = style;
    _box.reset();
}

void Text::Arrange(const Rect& rect, std::span<RectTransform* const>)
{
    if (!FitWidth && !FitHeight)
        return;
    const Vector2 extent = SetIn(rect.Size()).Extent;
    GetRect().SetSize({FitWidth ? extent.x : rect.Width(), FitHeight ? extent.y : rect.Height()});
}

void Text::PaintContent(const Rect& rect, Painter& painter)
{
    painter.Text(rect.At(_style.Align), SetIn(rect.Size()), _style);
}

const TextLayout& Text::SetIn(Vector2 size)
{
    // A fitted axis is unbounded, so when Arrange gives the rectangle the text's size along it,
    // the box stays the same and the layout is used again.
    const Vector2 box(FitWidth ? TextLayout::Unbounded : size.x, FitHeight ? TextLayout::Unbounded : size.y);
    if (!_box || glm::distance(*_box, box) > 0.005f)
    {
        _layout = TextLayout::Set(GetWorld().GetSystem<Manager>().GetFonts(), _text, _style, box);
        _box = box;
    }
    return _layout;
}

} // namespace Brackenvow::UI
