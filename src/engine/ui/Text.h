#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/text/TextLayout.h"

#include <string>

namespace Brackenvow::UI
{

/// Shows UTF-8 text, which may hold colour tags (see `ParseMarkup`), wrapped and shrunk to fit its rectangle.
class Text final : public Graphic
{
public:
    explicit Text(std::string text = {}, const TextStyle& style = {}) : _text(std::move(text)), _style(style) {}

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);

    const TextStyle& Style() const { return _style; }
    void SetStyle(const TextStyle& style);
    void SetColor(Color ink) { _style.Ink = ink; }

    /// The rectangle takes the text's width or height, instead of the text fitting the rectangle.
    bool FitWidth = false;
    bool FitHeight = false;

    /// The text as it is set in its rectangle now.
    const TextLayout& Layout() { return SetIn(GetRect().Size()); }

    void Arrange(const Rect& rect, std::span<RectTransform* const> children) override;

protected:
    void PaintContent(const Rect& rect, Painter& painter) override;

private:
    const TextLayout& SetIn(Vector2 size);

    std::string _text;
    TextStyle _style;
    TextLayout _layout;
    /// The box that `_layout` was made for; none when it is out of date.
    std::optional<Vector2> _box;
};

} // namespace Brackenvow::UI
