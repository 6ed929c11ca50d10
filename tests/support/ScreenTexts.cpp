/*
 * Reads back the texts that the UI shows, for tests to compare or to check for faults in layout.
 * The listing functions walk the manager's shown elements and pass each through `TextOf`, so they
 * agree on what counts as visible. `ClippedTexts` then asks `FaultOf` about each text, and
 * `PathOf` says where it is.
 */
#include "support/ScreenTexts.h"

#include "engine/ui/Manager.h"
#include "engine/ui/Text.h"

namespace Brackenvow::Testing
{

namespace
{

UI::Text* TextOf(const UI::Shown& item)
{
    auto* text = dynamic_cast<UI::Text*>(item.Source.Get());
    return text && item.Place.Opacity > 0 && text->Tint.A > 0 && !text->GetText().empty() ? text : nullptr;
}

const char* FaultOf(UI::Text& text, const UI::Shown& item, Vector2 canvasSize)
{
    const UI::TextLayout& layout = text.Layout();
    if (layout.IsClipped)
        return "does not fit";
    if (layout.HasMissingGlyphs)
        return "has a letter that no font has";

    const Vector2 align = text.Style().Align;
    // Places the text's extent in its area by alignment: at 0.5, 80 units of text in an area from
    // 0 to 200 start at 100 - 40 = 60.
    const Vector2 corner = item.Area.At(align) - layout.Extent * align;
    const UI::Rect ink = item.Place.ToCanvas.Bounds({corner, corner + layout.Extent});
    // The margin of one unit forgives rounding at the edges.
    const UI::Rect screen = UI::Rect{Vector2(0), canvasSize}.Grown(1);
    // What scrolls may be partly out of sight, and what waits wholly off the screen is not seen at all.
    const bool isMasked = item.Place.Clip != UI::Rect::Everything();
    // The union differs from the screen only if some of the text sticks out of it.
    return !isMasked && ink.Overlaps(screen) && ink.Union(screen) != screen ? "runs off the screen" : nullptr;
}

} // namespace

std::string PathOf(const GameObject& object)
{
    return object.Parent() ? PathOf(*object.Parent()) + "/" + object.Name : object.Name;
}

std::vector<std::string> ShownTexts(World& world)
{
    std::vector<std::string> texts;
    for (const UI::Shown& item : world.GetSystem<UI::Manager>().ShownElements())
    {
        if (const UI::Text* text = TextOf(item))
            texts.push_back(text->GetText());
    }
    return texts;
}

std::vector<std::pair<std::string, std::string>> ShownTextsByPlace(World& world)
{
    std::vector<std::pair<std::string, std::string>> texts;
    for (const UI::Shown& item : world.GetSystem<UI::Manager>().ShownElements())
    {
        if (const UI::Text* text = TextOf(item))
            texts.emplace_back(PathOf(text->GetObject()), text->GetText());
    }
    return texts;
}

std::vector<std::string> ClippedTexts(World& world)
{
    const UI::Manager& manager = world.GetSystem<UI::Manager>();
    std::vector<std::string> faults;
    for (const UI::Shown& item : manager.ShownElements())
    {
        UI::Text* text = TextOf(item);
        // Gives at most one fault per text, the first that `FaultOf` meets.
        if (const char* fault = text ? FaultOf(*text, item, manager.CanvasSize()) : nullptr)
            faults.push_back(PathOf(text->GetObject()) + ": \"" + text->GetText() + "\" " + fault);
    }
    return faults;
}

} // namespace Brackenvow::Testing
