/*
 * Works out the windows of the enabled highlights and uses them for both pointer and picture: a
 * point inside a window isn't caught, and the shade is painted as the rectangle with each window
 * cut out. The windows are computed anew on each call, so they follow highlights that move, step
 * aside or end.
 */
#include "engine/ui/views/TutorialFade.h"

#include "base/Scheduler.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/drawing/Painter.h"
#include "engine/ui/views/TutorialHighlight.h"
#include "engine/ui/views/ViewContainer.h"

#include <algorithm>

namespace Brackenvow::UI
{

namespace
{

constexpr float Radius = 18;

/// What is left of `pieces` without `hole`.
std::vector<Rect> Subtract(const std::vector<Rect>& pieces, const Rect& hole)
{
    std::vector<Rect> left;
    for (const Rect& piece : pieces)
    {
        const Rect cut = piece.Intersection(hole);
        if (cut.IsEmpty())
        {
            left.push_back(piece);
            continue;
        }
        // Two bands over the full width, then what lies left and right of the cut between them.
        // Taking (2, 2)–(4, 4) out of (0, 0)–(10, 10) leaves areas of 20, 60, 4 and 12, together
        // 96. The pieces must not overlap, or a translucent shade would be darker there. Where the
        // cut reaches an edge, the piece on that side has no area.
        left.insert(left.end(), {{piece.Min, {piece.Max.x, cut.Min.y}},
                                 {{piece.Min.x, cut.Max.y}, piece.Max},
                                 {{piece.Min.x, cut.Min.y}, {cut.Min.x, cut.Max.y}},
                                 {{cut.Max.x, cut.Min.y}, {piece.Max.x, cut.Max.y}}});
    }
    return left;
}

} // namespace

std::vector<Rect> TutorialFade::Windows() const
{
    std::vector<Rect> windows;
    for (const Handle<TutorialHighlight>& highlight : _highlights)
    {
        if (!highlight || !highlight->IsActiveAndEnabled())
            continue;
        // A window on something that has stepped aside would frame nothing.
        if (const auto* view = highlight->GetObject().GetComponentInParent<ViewContainer>(); view && view->IsHidden())
            continue;
        const Rect bounds = highlight->GetRect().CanvasBounds().Grown(highlight->Margin);
        Rect window{GetRect().ToLocal(bounds.Min), GetRect().ToLocal(bounds.Max)};
        for (auto other = windows.begin(); other != windows.end();)
        {
            if (!other->Overlaps(window))
            {
                ++other;
                continue;
            }
            window = window.Union(*other);
            windows.erase(other);
            // The grown window may now reach one that was passed before, so the search starts
            // over. It ends because each join takes one window off the list.
            other = windows.begin();
        }
        windows.push_back(window);
    }
    return windows;
}

bool TutorialFade::Catches(const Rect& rect, Vector2 point) const
{
    return BlocksPointer && rect.Contains(point) &&
           std::ranges::none_of(Windows(), [point](const Rect& window) { return window.Contains(point); });
}

void TutorialFade::Paint(const Rect& rect, Painter& painter)
{
    const std::vector<Rect> windows = Windows();
    std::vector<Rect> pieces{rect};
    for (const Rect& window : windows)
        pieces = Subtract(pieces, window);
    for (const Rect& piece : pieces)
        painter.Box(piece, {.Fill = Shade});

    // Swings between 0 and 1, once in 2π / 5 or about 1.26 of the scheduler's time units, so the
    // halo runs from 3 to 8.
    const auto pulse = static_cast<float>(0.5 + 0.5 * std::sin(Scheduler::Current().Time() * 5));
    for (const Rect& window : windows)
    {
        const float halo = 3 + 5 * pulse;
        painter.Corners(window, Radius, Shade);
        painter.Box(window.Grown(halo), {.Radius = Radius + halo, .Edge = Glow.WithAlpha(0.3f), .EdgeWidth = halo + 1});
        painter.Box(window.Grown(1), {.Radius = Radius + 1, .Edge = Glow, .EdgeWidth = 3});
    }
}

} // namespace Brackenvow::UI
