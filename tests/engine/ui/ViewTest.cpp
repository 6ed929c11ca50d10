/*
 * Checks the order in which views, elements and gestures call back, by having them append words to
 * one shared string. The fixture loads a page with a tagged card on it and subscribes to the
 * page's four events; each test acts, takes the string and compares it whole, so a missing, extra
 * or misplaced call shows. The last test covers callbacks that destroy the object or the scene
 * they were called from.
 */
#include "engine/ui/views/View.h"
#include "common/LogCapture.h"
#include "engine/input/Input.h"
#include "engine/ui/Node.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/views/Popups.h"
#include "engine/ui/views/Signals.h"
#include "engine/ui/views/Tag.h"
#include "support/Finger.h"

#include <gmock/gmock.h>

namespace Brackenvow::UI
{
namespace
{

using namespace testing;

/// Notes its life and the gestures that reach it.
class Witness final : public Element
{
public:
    // Asks for presses and drags, without which the router would have no reason to pick it. It
    // writes into the caller's string, which must outlive it.
    explicit Witness(std::string& notes) : Element({.Press = true, .Drag = true}), _notes(notes) {}

    void OnPointerDown(const PointerEvent&) override { _notes += "down "; }
    void OnPointerUp(const PointerEvent&) override { _notes += "up "; }
    void OnPointerClick(const PointerEvent&) override { _notes += "click "; }
    void OnBeginDrag(const PointerEvent&) override { _notes += "begin "; }
    void OnDrag(const PointerEvent&) override { _notes += "drag "; }
    void OnEndDrag(const PointerEvent&) override { _notes += "end "; }

private:
    void OnEnable() override { _notes += "enable "; }
    void OnStart() override { _notes += "start "; }
    void OnDisable() override { _notes += "disable "; }

    std::string& _notes;
};

class Views : public Test
{
protected:
    Views()
    {
        Game.Load([this](Scene& scene) {
            const Node page = Node::Screen(scene, "Screen").Child("Page").Fill();
            Page = page.Add<View>(Identifier{"Main", "Page"});
            page.Child("Card").Tagged({"Main", "Card"}).Add<Witness>(Notes);
        });
        // Subscribed after loading, so the notes of the scene's start hold the card's words but no
        // events of the page.
        for (const auto& [event, note] : {std::pair(&Page->OnShow, "show "),
                                          {&Page->OnVisible, "visible "},
                                          {&Page->OnHide, "hide "},
                                          {&Page->OnHidden, "hidden "}})
            Listening += event->Subscribe([this, text = note] { Notes += text; });
    }

    // Runs after each test, so a problem in the log fails a test whose own expectations held.
    ~Views() override { EXPECT_THAT(Logged.Problems(), IsEmpty()); }

    // Empties the notes as it hands them over, so that an expectation covers just what happened
    // since the last one.
    std::string TakeNotes() { return std::exchange(Notes, {}); }

    // Has to be declared before Game: members are destroyed in reverse order, and the card may
    // still write here while its world is taken down.
    std::string Notes;
    Testing::LogCapture Logged;
    Testing::TestEngine Game;
    Testing::Finger Hand{Game};
    Handle<View> Page;
    Subscriptions Listening;
};

TEST_F(Views, AViewStartsWithItsSceneAndIsThenInactiveWhileHidden)
{
    // The card is enabled and started once although its page begins hidden. That is why a later
    // show brings "enable" without "start".
    EXPECT_EQ(TakeNotes(), "enable start disable ");
    EXPECT_EQ(Find<View>(Game.GetWorld(), {"Main", "Page"}), Page.Get());
    // Both are found while the page is inactive, and the line below shows that the first half of
    // the identifier counts too.
    EXPECT_NE(FindTagged<Witness>(Game.GetWorld(), {"Main", "Card"}), nullptr);
    EXPECT_EQ(FindTagged<Witness>(Game.GetWorld(), {"Other", "Card"}), nullptr);

    // Hiding what is hidden and showing what is being shown raise nothing, so these three calls
    // leave a single "show" in the notes.
    Page->Hide();
    Page->Show();
    Page->Show();
    Game.Step();
    EXPECT_EQ(Page->State(), Visibility::Showing);
    Game.Run(0.3);
    EXPECT_EQ(TakeNotes(), "enable show visible ");

    Page->Hide();
    // Three frames are too few for the page to vanish, so "show" follows "hide" with no "hidden"
    // between them. The instant hide then ends that show before "visible" is due.
    Game.Step(3);
    Page->Show();
    Page->InstantHide();
    EXPECT_EQ(TakeNotes(), "hide show hide hidden disable ");
}

TEST_F(Views, AListenerMayCallAShowOff)
{
    TakeNotes();
    // Hides the page from inside its own show, without events. The fixture's listener has noted
    // "show" by then, and "visible" must not follow, not even after the time a show takes.
    Subscription veto = Page->OnShow.Subscribe([this] { Page->InstantHide(/*raiseEvents=*/false); });
    Page->InstantShow();
    Game.Run(0.3);
    EXPECT_TRUE(Page->IsHidden());
    EXPECT_EQ(TakeNotes(), "enable show disable ");

    // Unlike Hide, this raises both events on a page that is already hidden. The card is inactive
    // by now, so there is no "disable".
    Page->InstantHide();
    EXPECT_EQ(TakeNotes(), "hide hidden ");
}

TEST_F(Views, ADragStaysWithTheObjectItBeganOnAndAFastTapIsNotLost)
{
    Page->InstantShow();
    const Vector2 card = Hand.Locate("Card");
    TakeNotes();

    Hand.Press(card);
    Hand.MoveTo(card + Vector2(4, 0), 1);
    // Moves the card to another parent in mid-gesture. The later moves and the release must still
    // reach it, though the finger ends 300 units from where it pressed.
    FindTagged<Witness>(Game.GetWorld(), {"Main", "Card"})->GetObject().SetParent(Page->GetObject().Parent());
    Hand.MoveTo(card + Vector2(300, 0), 2);
    Game.Step();
    Hand.Release();
    // A release after a drag gives "up" and then "end", but no click.
    EXPECT_EQ(TakeNotes(), "down begin drag drag up end ");

    // Press, release and the move away all go in before a frame runs. The press must still land on
    // the card, where the pointer was at the time, and not at 0,0. The card kept its place when
    // its parent changed.
    auto& input = Game.Get<Input>();
    input.MovePointer(card);
    input.SetPointerDown(true);
    input.SetPointerDown(false);
    input.MovePointer({0, 0});
    Game.Step(3);
    EXPECT_EQ(TakeNotes(), "down up click ");
}

TEST_F(Views, CallbacksMayDestroyWhatCalledThem)
{
    const Node page(Page->GetObject());
    Page->InstantShow();
    Button& pressed = page.Child("Pressed").At(Anchor::Left).Add<Button>();
    // The reference is dead once the press has been handled, so nothing below may use it.
    pressed.OnPressed.Subscribe([&pressed] { pressed.GetObject().Destroy(); }).Detach();
    Hand.Tap("Pressed");

    Game.Get<Popups>().Register({"Info", [](GameObject& root) { Node(root).AsPopup(); }});
    // An unknown name gives null, and by the fixture's final check it must not be logged as a
    // problem.
    EXPECT_EQ(Game.Get<Popups>().Create("Unknown"), nullptr);
    // A handle turns empty when its object is destroyed, which is what the check after going back
    // relies on.
    const Handle popup = Game.Get<Popups>().Create("Info");
    popup->Show();
    popup->OnDismiss.Subscribe([popup] { popup->GetObject().Destroy(); }).Detach();
    Hand.Back();
    EXPECT_FALSE(popup);

    Button& leave = page.Child("Leave").Add<Button>();
    leave.OnClick.Subscribe([this] { Game.Get<Signals>().Send({"Main", "Leave"}); }).Detach();
    // The scene that holds the button is replaced while the button's click is still being handled.
    Listening += Game.Get<Signals>().Listen({"Main", "Leave"}, [this] {
        Game.GetWorld().RegisterScene("Empty", {[](Scene&) {}});
        Game.GetWorld().LoadScene("Empty", LoadSceneMode::Single);
    });
    Hand.Tap("Leave");
    EXPECT_FALSE(Page);
    // The picture itself is dropped; what counts is that a frame can be drawn after the page has
    // gone.
    Game.GetEngine().Screenshot();
}

} // namespace
} // namespace Brackenvow::UI
