/*
 * Runs the gallery in a test engine and works it as a player would, with a simulated finger. Each
 * test finds objects by name, taps or drags them through Hand, and compares what the controls
 * report, what can be reached or what was drawn. Record and Count subscribe to events and keep the
 * results for the test. Expectations start from the values the gallery sets, such as a toggle that
 * is on and a stepper at 1. Each test also fails if anything logged a problem.
 */
#include "ui/Gallery.h"

#include "common/LogCapture.h"
#include "engine/ui/Manager.h"
#include "engine/ui/Node.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/ProgressBar.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Stepper.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/views/Signals.h"
#include "engine/ui/views/TutorialHighlight.h"
#include "support/Finger.h"
#include "support/ScreenTexts.h"

#include <gmock/gmock.h>

#include <deque>

namespace Brackenvow::Testing
{
namespace
{

using namespace testing;

class Gallery : public Test
{
protected:
    // This body runs before any member is destroyed, so it judges what was logged while the engine
    // was still up.
    ~Gallery() override { EXPECT_THAT(Logged.Problems(), IsEmpty()); }

    template <class T>
    T& The(std::string_view name)
    {
        // Needs an object of that name on the stage with a T on it.
        return *Stage.Find(name)->GetComponent<T>();
    }

    UI::Rect BoundsOf(std::string_view name) { return The<UI::RectTransform>(name).CanvasBounds(); }

    template <class T>
    void Record(const Event<T>& event, std::vector<T>& into)
    {
        Listening += event.Subscribe([&into](T value) { into.push_back(value); });
    }

    int& Count(const Event<>& event)
    {
        // A deque does not move its elements when it grows at the end, so the references held by
        // callers and callbacks stay valid as more counters are added.
        int& count = Counts.emplace_back();
        Listening += event.Subscribe([&count] { ++count; });
        return count;
    }

    LogCapture Logged;
    TestEngine Game;
    Scene& Stage = Game.Load(BuildGallery);
    Finger Hand{Game};
    std::deque<int> Counts;
    // Declared last and so destroyed first: the callbacks are released before the counters and the
    // engine they refer to.
    Subscriptions Listening;
};

TEST_F(Gallery, IsDrawnWholeAndInFewCallsOnEveryShapeOfScreen)
{
    for (const auto& [width, height] : {std::pair(1280, 720), {1024, 768}, {2520, 1080}})
    {
        Game.GetEngine().Resize(width, height);
        Game.Run(0.6);
        const Image picture = Game.Screenshot("gallery-" + std::to_string(width));
        EXPECT_THAT(ClippedTexts(Game.GetWorld()), IsEmpty());
        EXPECT_LE(Gpu::Statistics().DrawCalls, 25);

        const auto pixelAt = [&](std::string_view name, Vector2 share) {
            // Canvas units become pixels, and Y is flipped because image rows run downwards: at a
            // height of 720, a point 100 pixels up is in row 619.
            const Vector2 point = BoundsOf(name).At(share) * Game.Get<UI::Manager>().PixelsPerUnit();
            return picture.At(static_cast<int>(point.x), picture.Height() - 1 - static_cast<int>(point.y));
        };
        const Pixel blue{0x2f, 0x7f, 0xe0, 0xff};
        EXPECT_EQ(pixelAt("Plain", {0.5f, 0.2f}), blue);
        // A share of 0.82 up is y = 23 in the 128-unit drawing, inside the yellow facet, whose red
        // is 255; the blue has only 47.
        EXPECT_GT(pixelAt("Plain", {0.5f, 0.82f}).R, 200) << "the picture is upside down";
        EXPECT_EQ(pixelAt("Grey", {0.5f, 0.5f}).R, pixelAt("Grey", {0.5f, 0.5f}).B);
        // Clockwise from the top, the two points lie at about 198 and 280 degrees, on either side
        // of the 240 where two thirds ends.
        EXPECT_EQ(pixelAt("Dial", {0.4f, 0.2f}), blue);
        EXPECT_NE(pixelAt("Dial", {0.2f, 0.55f}), blue);
        // Stretched evenly, this point would come from about (8, 102) in the drawing, outside the
        // cut corner, where the shape begins at x = 14.
        EXPECT_EQ(pixelAt("Sliced", {0.06f, 0.2f}), blue) << "the corners were stretched";
        EXPECT_GT(pixelAt("Play", {0.1f, 0.8f}).G, pixelAt("Play", {0.1f, 0.2f}).G + 20);
        EXPECT_GT(pixelAt("World Bar", {0.3f, 0.5f}).G, pixelAt("World Bar", {0.3f, 0.5f}).B + 80);
        EXPECT_NEAR(BoundsOf("World Bar").Center().x, Game.Get<UI::Manager>().CanvasSize().x / 2, 0.1f);
    }
}

TEST_F(Gallery, OnlyAnOpaqueCoverOfTheWholeScreenSparesWhatIsBehindIt)
{
    Game.GetEngine().Resize(1001, 777);
    const UI::Node canvas = UI::Node::Screen(Stage, "Covers", 1000);
    // The cover is destroyed after its picture is taken, so the next one is measured alone.
    // Nothing is drawn in between, so the statistics still describe that picture.
    const auto drawCallsWith = [this](UI::Node cover) {
        Game.Step();
        Game.GetEngine().Screenshot();
        cover.Object().Destroy();
        return Gpu::Statistics().DrawCalls;
    };
    const UI::BoxStyle opaque{.Fill = Color::Black};
    const UI::BoxStyle fading{.Fill = Color::Black, .FillBottom = Color(0, 0, 0, 0.9f)};
    EXPECT_EQ(drawCallsWith(canvas.Child("Whole").Fill().Box(opaque)), 1);
    // One percent of the height stays open here, and the next cover is only 0.9 opaque at its
    // bottom, so in both cases the gallery must still be drawn.
    EXPECT_GT(drawCallsWith(canvas.Child("Most").Span({0, 0}, {1, 0.99f}).Box(opaque)), 1);
    EXPECT_GT(drawCallsWith(canvas.Child("Fading").Fill().Box(fading)), 1);
}

TEST_F(Gallery, AButtonClicksOnlyWhenReleasedOverItAndUsable)
{
    int& clicks = Count(The<UI::Button>("Plus").OnClick);
    int& presses = Count(The<UI::Button>("Plus").OnPressed);
    int& blocked = Count(The<UI::Button>("Blocked").OnClick);

    // The button is 56 wide, so 200 up ends outside it, a press without a click, while 15 sideways
    // stays within its half width of 28.
    Hand.Drag("Plus", {0, 200});
    EXPECT_EQ(std::pair(presses, clicks), std::pair(1, 0));
    Hand.Drag("Plus", {15, 0});
    EXPECT_EQ(std::pair(presses, clicks), std::pair(2, 1));

    Hand.Tap("Blocked");
    EXPECT_EQ(blocked, 0);
    EXPECT_TRUE(Game.Get<UI::Manager>().IsPointerOverUI());
    Hand.Tap(BoundsOf("World Bar").Center());
    EXPECT_FALSE(Game.Get<UI::Manager>().IsPointerOverUI());
}

TEST_F(Gallery, ValueControlsReportWhatThePlayerChangesAndNothingElse)
{
    std::vector<float> volumes, amounts;
    std::vector<bool> switches;
    Record(The<UI::Slider>("Music").OnValueChanged, volumes);
    Record(The<UI::Stepper>("Amount").OnValueChanged, amounts);
    Record(The<UI::Toggle>("Vibration").OnValueChanged, switches);

    // This silent change must not be recorded, so the tap at a quarter of the track gives the
    // first entry.
    The<UI::Slider>("Music").SetValueWithoutNotify(0.9f);
    Hand.Tap(BoundsOf("Track").At({0.25f, 0.5f}));
    EXPECT_THAT(volumes, ElementsAre(FloatNear(0.25f, 0.01f)));
    // "Vibration" has a knob too, so the path says which one. The drag goes far past the end, and
    // the value stops at 1.
    Hand.Drag("Music/Knob", {900, -300});
    EXPECT_EQ(volumes.back(), 1);

    // From 1 in a range of 1 to 3, the taps lead to 1, 2, 3, 3, 2. The two that hit a limit change
    // nothing and report nothing.
    for (const char* button : {"Minus", "Plus", "Plus", "Plus", "Minus"})
        Hand.Tap(button);
    EXPECT_THAT(amounts, ElementsAre(2, 3, 2));
    EXPECT_EQ(The<UI::Text>("Number").GetText(), "2");

    Hand.Tap("Vibration");
    // Switched back on without a report, so both taps turn it off and false is recorded twice.
    The<UI::Toggle>("Vibration").SetIsOnWithoutNotify(true);
    Hand.Tap("Vibration");
    EXPECT_THAT(switches, ElementsAre(false, false));

    auto& bar = The<UI::ProgressBar>("Bar");
    // The target of 7 is held to 1, but the bar has to get there gradually.
    bar.AnimateTo(7);
    Game.Step();
    EXPECT_THAT(bar.Progress(), AllOf(Gt(0.35f), Lt(1)));
    Game.Run(bar.Duration);
    EXPECT_EQ(bar.Progress(), 1);
}

TEST_F(Gallery, ADropdownCoversWhatFollowsItAndClosesWithoutPassingTheGestureOn)
{
    auto& dropdown = The<UI::Dropdown>("Language");
    std::vector<int> choices;
    Record(dropdown.OnValueChanged, choices);
    int& backs = Count(Game.Get<UI::Signals>().OnBack);

    Hand.Tap("Language");
    EXPECT_FALSE(Hand.CanReach("Plus"));
    EXPECT_NEAR(BoundsOf("Box").Width(), BoundsOf("Language").Width(), 0.1f);
    Hand.Tap("Option 5");
    EXPECT_THAT(choices, ElementsAre(5));
    // Once means that the list has closed and only the caption still shows the choice.
    EXPECT_THAT(ShownTexts(Game.GetWorld()), Contains("Tiếng Việt").Times(1));

    Hand.Tap("Language");
    EXPECT_TRUE(Hand.CanReach("Option 5"));
    Game.Run(0.2);
    Game.Screenshot("gallery-dropdown");
    // Tapped by position, because the open list covers the screen and "Play" cannot be reached by
    // name. The tap closes the list and must not open the dialog.
    Hand.Tap(BoundsOf("Play").Center());
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(Stage.Find("Dialog"), nullptr);

    Hand.Tap("Language");
    Hand.Back();
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(backs, 0);
}

TEST_F(Gallery, AListScrollsByDragAndWheelAndHidesWhatIsOutsideIt)
{
    auto& list = The<UI::ScrollView>("Cards");
    int& clicks = Count(The<UI::Button>("Card 5").OnClick);
    const float start = BoundsOf("Card 5").Min.x;

    Hand.Press("Card 5");
    // While held, the card follows the finger exactly; after the release it moves on, and a
    // gesture that scrolled must not count as a click.
    Hand.MoveTo(BoundsOf("Card 5").Center() - Vector2(200, 0));
    EXPECT_NEAR(BoundsOf("Card 5").Min.x, start - 200, 1);
    Hand.Release();
    Game.Run(2);
    EXPECT_LT(BoundsOf("Card 5").Min.x, start - 300) << "a flick coasts";
    EXPECT_EQ(clicks, 0);

    list.SetNormalizedPosition(0);
    Hand.Drag("Card 1", {400, 0});
    Game.Run(1);
    EXPECT_NEAR(BoundsOf("Card 5").Min.x, start, 0.5f) << "it springs back";

    // A point 10 units beyond the strip, where "Card 10" still extends but is cut off, so it must
    // not catch the pointer.
    const Vector2 beside = BoundsOf("Cards").At(UI::Anchor::Right) + Vector2(10, 0);
    ASSERT_TRUE(BoundsOf("Card 10").Contains(beside));
    EXPECT_EQ(Game.Get<UI::Manager>().HitTest(beside), nullptr);

    int& last = Count(The<UI::Button>("Card 16").OnClick);
    // The last card starts out of view; the finger scrolls the list to it before tapping, which
    // leaves the list near its end.
    Hand.Tap("Card 16");
    EXPECT_EQ(last, 1);
    EXPECT_GT(list.NormalizedPosition(), 0.9f);
}

TEST_F(Gallery, APopupTakesThePointerAndTheBackButtonUntilItIsGone)
{
    auto& signals = Game.Get<UI::Signals>();
    int& backs = Count(signals.OnBack);
    // Hiding fades first, so the popup counts as gone only when its object no longer exists.
    const auto isGone = [this] { return Stage.Find("Dialog") == nullptr; };

    Hand.Tap("Play");
    Game.Run(0.3);
    Game.Screenshot("gallery-popup");
    EXPECT_FALSE(Hand.CanReach("Play"));
    // This lands on the box beside its button, which is neither "Close" nor the backdrop, so the
    // popup stays.
    Hand.Tap(BoundsOf("Box").At({0.05f, 0.5f}));
    signals.IsBackButtonEnabled = false;
    Hand.Back();
    Game.Run(0.3);
    EXPECT_FALSE(isGone());

    int& closes = Count(The<UI::Button>("Close").OnClick);
    // The position is kept because the second tap comes while the popup is fading and has to land
    // on the same spot.
    const Vector2 close = Hand.Locate("Dialog/Close");
    Hand.Tap(close);
    Hand.Tap(close);
    EXPECT_EQ(closes, 1) << "a second tap while it fades must not count";
    EXPECT_TRUE(Game.RunUntil(isGone));

    Hand.Tap("Play");
    Game.Run(0.3);
    // The corner of the screen is outside the box, so this taps the backdrop, which the dialog
    // accepts as a way to close.
    Hand.Tap(Vector2(5, 5));
    EXPECT_TRUE(Game.RunUntil(isGone));

    signals.IsBackButtonEnabled = true;
    Hand.Tap("Play");
    Hand.Back();
    EXPECT_TRUE(Game.RunUntil(isGone));
    // The back press that closed the popup was used up by it; only the next one, with no popup
    // open, reaches OnBack.
    EXPECT_EQ(backs, 0);
    Hand.Back();
    EXPECT_EQ(backs, 1);
}

TEST_F(Gallery, TheTutorialFadeLetsOnlyHighlightsBeTouched)
{
    Stage.Find("Fade")->SetActive(true);
    Game.Step();
    EXPECT_FALSE(Hand.CanReach("Play"));

    The<UI::TutorialHighlight>("Play").SetEnabled(true);
    Game.Step();
    Game.Screenshot("gallery-tutorial");
    EXPECT_TRUE(Hand.CanReach("Play"));

    // Without patience the finger gives up on a blocked target at once, and its error names the
    // object in the way.
    Hand.Patience = {};
    EXPECT_THAT([this] { Hand.Tap("Plus"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("Tutorial/Fade is in the way")));
}

} // namespace
} // namespace Brackenvow::Testing
