#pragma once

#include "engine/scene/Color.h"
#include "engine/ui/Element.h"

#include <vector>

namespace Brackenvow::UI
{

class TutorialHighlight;

/// Dims its rectangle and stops the pointer there, but for a glowing window on each of its enabled highlights.
class TutorialFade final : public Element
{
public:
    Color Shade{0.01f, 0.03f, 0.02f, 0.7f};
    Color Glow = Color::Hex(0xffc95c);
    /// While false it only dims, and all under it can be used.
    bool BlocksPointer = true;

    bool Catches(const Rect& rect, Vector2 point) const override;
    void Paint(const Rect& rect, Painter& painter) override;

private:
    friend class TutorialHighlight;

    /// In its own space. Those that would overlap are joined.
    std::vector<Rect> Windows() const;

    std::vector<Handle<TutorialHighlight>> _highlights;
};

} // namespace Brackenvow::UI
