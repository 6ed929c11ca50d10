/*
 * Checks where nodes and glyphs end up after a layout pass, with expected numbers worked out by
 * hand. The node tests build a small tree under one screen, step the engine so that the layout
 * settles, and compare rounded canvas bounds, in which y grows upwards. The text tests lay out
 * strings directly with the fonts of the running manager, without nodes. The last test builds
 * labels and asks a support function which of them cannot be read in full.
 */
#include "engine/ui/Manager.h"
#include "engine/ui/Node.h"
#include "engine/ui/text/Unicode.h"
#include "support/ScreenTexts.h"
#include "support/TestEngine.h"

#include <gmock/gmock.h>

namespace Brackenvow::UI
{

// GoogleTest finds this by argument lookup when an expectation fails, so it has to stay in the
// namespace of Rect and outside the unnamed one.
void PrintTo(const Rect& rect, std::ostream* out)
{
    *out << rect.Min.x << "," << rect.Min.y << " to " << rect.Max.x << "," << rect.Max.y;
}

namespace
{

using namespace testing;

class Layout : public Test
{
protected:
    // Rounds both corners to whole units, because the tests compare with == and scaling leaves
    // small float errors.
    static Rect BoundsOf(Node node)
    {
        const Rect bounds = node.Frame().CanvasBounds();
        return {glm::round(bounds.Min), glm::round(bounds.Max)};
    }

    // The default size of 20 is the one the tests measure shrinking against, so changing it means
    // changing their checks too.
    TextLayout Set(std::string_view text, Vector2 box, TextStyle style = {.Size = 20})
    {
        return TextLayout::Set(Game.Get<Manager>().GetFonts(), text, style, box);
    }

    // Has to be declared before Screen, whose initialiser already uses the world of the game.
    Testing::TestEngine Game;
    Node Screen = Node::Screen(Game.GetWorld().ActiveScene(), "Screen");
};

TEST_F(Layout, AnchorsFollowTheShapeOfTheScreen)
{
    // The offset counts from the anchored corner: on a canvas of 1280 by 720 the right edge is
    // 1280 - 10 = 1270 and the top is 720 - 20 = 700.
    const Node corner = Screen.Child("Corner").Size(200, 50).At(Anchor::TopRight, -10, -20);
    const Node dock = Screen.Child("Dock").Dock(Edge::Bottom, 100, {30, 8});
    // The margins run left, bottom, right, top. The dock spans 30,8 to 1250,108, so the inner node
    // spans 31,10 to 1247,104.
    const Node inner = dock.Child("Inner").Fill({1, 2, 3, 4});
    Game.Step();
    EXPECT_EQ(BoundsOf(corner), (Rect{{1070, 650}, {1270, 700}}));
    EXPECT_EQ(BoundsOf(inner), (Rect{{31, 10}, {1247, 104}}));

    // A narrower screen keeps the canvas 1280 wide and makes it higher: 1280 * 480 / 640 = 960, so
    // the corner's top moves to 940.
    Game.GetEngine().Resize(640, 480);
    Game.Step();
    EXPECT_EQ(BoundsOf(corner), (Rect{{1070, 890}, {1270, 940}}));

    // A wider screen keeps the height of 720 and widens the canvas to 720 * 2520 / 1080 = 1680,
    // which puts the dock's right edge at 1650.
    Game.GetEngine().Resize(2520, 1080);
    Game.Step();
    EXPECT_EQ(BoundsOf(dock), (Rect{{30, 8}, {1650, 108}}));
}

TEST_F(Layout, TheTransformAndTheAnchoredPositionAreOnePosition)
{
    const Node hand = Screen.Child("Hand").Dock(Edge::Bottom, 200);
    const Node zoom = Screen.Child("Zoom").Size(300).At(Anchor::TopLeft);
    const Node card = hand.Child("Card").At(Anchor::Right);
    Transform& transform = card.Object().GetTransform();

    // The hand covers 0,0 to 1280,200, so its right anchor lies at 1280,100. Moving the transform
    // to 1000,150 must therefore read back as -280,50 without a step in between.
    transform.SetPosition({1000, 150, 0});
    EXPECT_EQ(card.Frame().AnchoredPosition(), Vector2(-280, 50));

    // Changing the parent keeps the world position, so the card's right edge stays at x = 1000 and
    // its middle at y = 150. Doubling the scale then grows it from 100 to 200 units around that
    // point.
    card.Object().SetParent(&zoom.Object());
    transform.SetLocalScale(2);
    Game.Step();
    EXPECT_EQ(BoundsOf(card), (Rect{{800, 50}, {1000, 250}}));

    card.Frame().SetAnchoredPosition({0, 0});
    // Without the world pose the anchored position is what survives. It is zero, so the card lands
    // on the hand's right anchor.
    card.Object().SetParent(&hand.Object(), /*keepWorldPose=*/false);
    Game.Step();
    EXPECT_EQ(Vector2(transform.Position()), Vector2(1280, 100));
}

TEST_F(Layout, NestedLayoutsSettleInOneFrame)
{
    const Node column = Screen.Child("Column").Width(300).At(Anchor::TopLeft);
    column.Column({.Spacing = 10, .Padding = 20, .Stretch = true, .Fit = true});
    // The column's padding leaves the row 300 - 2 * 20 = 260 units. The inactive child and the one
    // that ignores layout take neither room nor spacing, so 260 - 70 - 2 * 5 = 180 is shared 1 to
    // 2, and Two runs from 160 to 280.
    const Node row = column.Child("Row").Height(40).Row({.Spacing = 5, .Stretch = true});
    row.Child("Fixed").Width(70);
    row.Child("Absent").Active(false);
    row.Child("Badge").IgnoreLayout();
    row.Child("One").Flex(1);
    const Node two = row.Child("Two").Flex(2);
    // Three cells fit in a line, as 3 * 80 + 2 * 10 = 260. The fifth is thus second in the second
    // line, and the grid becomes 2 * 30 + 10 = 70 high.
    const Node grid =
        column.Child("Grid").Cells({.Cell = {80, 30}, .Spacing = {10, 10}, .Align = Anchor::TopLeft, .Fit = true});
    for (int i = 0; i < 4; ++i)
        grid.Child("Cell");
    const Node last = grid.Child("Fifth");
    column.Child("Text").Label("Two\nlines", {.Size = 20, .LineHeight = 1.5f}).FitHeight();

    // A single step has to be enough, although the column's height depends on the grid and the
    // text, whose heights depend on the width the column gives them.
    Game.Step();
    EXPECT_EQ(BoundsOf(two), (Rect{{160, 660}, {280, 700}}));
    EXPECT_EQ(BoundsOf(last), (Rect{{110, 580}, {190, 610}}));
    // The height of 220 is made up of 40 padding, 20 spacing, 40 for the row, 70 for the grid and
    // 50 for the text.
    EXPECT_EQ(BoundsOf(column), (Rect{{0, 500}, {300, 720}}));
}

// The cases go from a box with room to one with none: wrapping at full size is tried first, then a
// smaller font, and a text counts as clipped when even that does not help. A single long word
// shrinks before it is broken.
TEST_F(Layout, TextWrapsThenShrinksAndIsCutLast)
{
    const struct
    {
        const char* Text;
        Vector2 Box;
        int Lines;
        bool Shrinks;
        bool IsClipped;
    } cases[] = {
        {"", {0, 0}, 0, false, false},
        {"Heals two allies", {200, 20}, 1, false, false},
        {"Heals two allies", {110, 50}, 2, false, false},
        {"Heals two allies", {110, 20}, 1, true, false},
        {"Unaussprechlich", {120, 200}, 1, true, false},
        {"Unaussprechlich", {60, 200}, 2, true, true},
        {"Heals two allies and all their friends", {110, 20}, 1, true, true},
    };
    for (const auto& [text, box, lines, shrinks, isClipped] : cases)
    {
        const TextLayout layout = Set(text, box);
        EXPECT_THAT(std::tuple(layout.LineCount, layout.FontSize < 20, layout.IsClipped),
                    FieldsAre(lines, shrinks, isClipped))
            << text << " in " << box.x << " by " << box.y;
        // Holds for clipped texts as well. The tenth of a unit allows for float error.
        EXPECT_LE(layout.Extent.x, box.x + 0.1f) << text;
    }
}

// Makes a box that ends just behind a tempting break, then rebuilds the lines from the placed
// glyphs. A range moves to the next line as a whole, even with blanks or colour tags inside, while
// a hyphen between letters may still end a line.
TEST_F(Layout, ANumberRangeStaysOnOneLine)
{
    const struct
    {
        const char* Text;
        /// The box is just wide enough for this much of the text, which ends where a plain break would fall.
        const char* FirstLine;
        std::vector<std::string> Lines;
    } cases[] = {
        {"Heal yourself for 24-30.", "Heal yourself for 24-", {"Heal yourself for", "24-30."}},
        {"Heal yourself for 24 – 30.", "Heal yourself for 24 –", {"Heal yourself for", "24 – 30."}},
        {"Heal yourself for 24 – 30.", "Heal yourself for 24", {"Heal yourself for", "24 – 30."}},
        {"Deal <color=red>8</color>-<color=red>12</color>", "Deal 8-", {"Deal", "8-12"}},
        {"Self-heal", "Self-", {"Self-", "heal"}},
        {"Lose -5 health", "Lose -5", {"Lose -5", "health"}},
        {"Costs 3 - 4", "Costs 3 -", {"Costs", "3 - 4"}},
    };
    Fonts& fonts = Game.Get<Manager>().GetFonts();
    for (const auto& [text, firstLine, expected] : cases)
    {
        // Measured without a limit on the width, so that the piece itself cannot wrap. The extra
        // unit keeps rounding from pushing its last glyph out.
        const float width = Set(firstLine, {TextLayout::Unbounded, 40}).Extent.x + 1;
        const TextLayout layout = Set(text, {width, 200});
        // At a smaller size more of the text would fit in the first line, and the case would prove
        // nothing about breaks.
        ASSERT_EQ(layout.FontSize, 20) << text;

        // Read the lines back from the glyphs' places; a gap wider than a glyph's advance was a blank.
        std::map<uint32_t, char32_t> letters;
        // Turns glyph numbers back into letters. The letters of colour tags get in too, which does
        // no harm as no glyph asks for them.
        for (const char32_t letter : Unicode::Decode(text))
            letters.emplace(fonts.Find(Font::Body, letter).Index, letter);
        std::vector<std::u32string> lines;
        float lastBaseline = 0;
        float reached = 0;
        for (const TextLayout::PlacedGlyph& glyph : layout.Glyphs)
        {
            // A new baseline means a new line. The first glyph needs the check for emptiness,
            // since its baseline might equal the starting value.
            if (lines.empty() || glyph.Pen.y != lastBaseline)
                lines.emplace_back();
            else if (glyph.Pen.x > reached + 1)
                lines.back() += ' ';
            lines.back() += letters.at(glyph.Shape.Index);
            lastBaseline = glyph.Pen.y;
            reached = glyph.Pen.x + glyph.Shape.Advance * layout.FontSize;
        }
        std::vector<std::string> read;
        for (const std::u32string& line : lines)
            read.push_back(Unicode::Encode(line));
        EXPECT_EQ(read, expected) << text << " in " << width;
    }
}

TEST_F(Layout, ClippedAndUnprintableTextsAreReported)
{
    Screen.Child("Fine").Size(200, 40).Label("Привет", {});
    Screen.Child("Tight").Size(40, 40).Label("Far too long", {.Wrap = false});
    // Hangs 100 units past the right edge of the canvas, so it is reported for its place and not
    // for its box.
    Screen.Child("Edge").Size(200, 40).At(Anchor::Right, 100).Label("Over the edge", {});
    Screen.Child("Script").Size(200, 40).Label("龍", {});
    Game.Step();
    // The exact list also proves that the Cyrillic label is not reported.
    EXPECT_THAT(Testing::ClippedTexts(Game.GetWorld()),
                ElementsAre(StartsWith("Screen/Tight"), StartsWith("Screen/Edge"), StartsWith("Screen/Script")));
}

} // namespace
} // namespace Brackenvow::UI
