/*
 * Tries out controls in a running game: the click sounds of buttons and toggles, a dropdown's
 * opening and closing, and the selection of creatures behind the main menu. The first two tests
 * place their own controls in a column over the menu and reach them by name with the finger. The
 * last one uses the slots that the menu scene already has.
 */
#include "engine/audio/Audio.h"
#include "engine/ui/views/Tag.h"
#include "game/battle/creatures/WorldCreature.h"
#include "game/foundation/data/ButtonsData.h"
#include "game/foundation/ui/UiIds.h"
#include "game/menus/controls/DropdownExpandListener.h"
#include "game/menus/controls/HideDropdownOnOutsideClick.h"
#include "game/scenes/theme/Widgets.h"
#include "support/game/TestGame.h"

#include <gmock/gmock.h>

namespace Brackenvow::Testing
{
namespace
{

using namespace testing;

class Controls : public Test
{
protected:
    Controls() { Game.AwaitMenu(); }

    /// A place in a column over the main menu.
    UI::Node Add(std::string name)
    {
        // Built on the first call and shared by later ones, so that controls line up instead of
        // covering each other.
        if (!_column)
            _column = UI::Node::Screen(Game.GetWorld().ActiveScene(), "Controls", 1).Column({.Spacing = 12}).Object();
        return UI::Node(*_column).Child(std::move(name)).Size(300, 56);
    }

    TestGame Game;
    Finger& Hand = Game.Hand();

private:
    Handle<GameObject> _column;
};

TEST_F(Controls, SoundAsTheirNameOrStateSays)
{
    for (const char* name : {"BackButton", "Close", "close"})
        Theme::AddButton(Add(name), "ID_OK_TEXT");
    Theme::AddToggle(Add("Toggle"));

    const AudioClip* heard = nullptr;
    const Subscription listening =
        Game.Get<Audio>().OnClipStarted.Subscribe([&](const AudioClip& clip, auto&&...) { heard = &clip; });
    const ButtonsData& sounds = Game.Get<ButtonsData>();
    // The match is case-sensitive: "Close" sounds like a back button, "close" like a plain one.
    // The toggle's rows must stay in this order, as the first tap turns it on and the second off.
    // heard isn't reset between taps, so neighbouring rows expect different sounds; otherwise a
    // silent tap could pass on the clip before it.
    const std::pair<std::string, AssetReference<AudioClip> ButtonsData::*> taps[] = {
        {"BackButton", &ButtonsData::BackButtonClick}, {"close", &ButtonsData::ButtonClick},
        {"Close", &ButtonsData::BackButtonClick},      {"Toggle", &ButtonsData::ToggleOn},
        {"Toggle", &ButtonsData::ToggleOff},
    };
    for (const auto& [name, sound] : taps)
    {
        Hand.Tap("Controls/" + name);
        EXPECT_EQ(heard, (sounds.*sound).Get().get()) << name;
    }
}

TEST_F(Controls, ADropdownTurnsItsArrowAndClosesOnlyForAPressBesideItsList)
{
    const UI::Node node = Add("Language");
    UI::Dropdown& dropdown = Theme::AddDropdown(node);
    dropdown.SetOptions({"English", "Español"});
    Subscriptions listening;
    // The list exists only after the dropdown opens, so the closing component is attached on each
    // creation, with "Box" as the area where a press doesn't count as outside.
    listening += dropdown.OnListCreated.Subscribe(
        [&](GameObject& list) { list.AddComponent<HideDropdownOnOutsideClick>(dropdown, *list.FindChild("Box")); });
    std::string changes;
    auto& listener = node.Add<DropdownExpandListener>(dropdown);
    listening += listener.OnExpand.Subscribe([&] { changes += "open "; });
    listening += listener.OnCollapse.Subscribe([&] { changes += "shut "; });
    const Transform& arrow = node.Object().FindChild("Arrow")->GetTransform();

    Hand.Tap("Language");
    Game.Engine().Run(0.3);
    EXPECT_EQ(arrow.LocalScale().y, -1);
    // A choice inside the list has to reach the dropdown before the list closes, hence the check
    // of its value.
    Hand.Tap("Option 1");
    EXPECT_EQ(dropdown.Value(), 1);

    Hand.Tap("Language");
    // This point lies beside the list. The press must close it without a choice, giving one "shut"
    // for each "open".
    Hand.Press(Vector2(100, 600));
    Game.Engine().Step();
    EXPECT_EQ(changes, "open shut open shut ");
    EXPECT_EQ(arrow.LocalScale().y, 1);
}

TEST_F(Controls, ATapOnAShowcasedCreatureSelectsItAlone)
{
    const auto slots = UI::FindAll<UI::Tag>(Game.GetWorld(), UiIds::Tags::GameCreatures);
    const auto isSelected = [](const UI::Tag* slot) { return slot->GetObject().FindChild("Overhead")->IsActiveSelf(); };
    for (const UI::Tag* slot : slots)
    {
        // Creatures appear in their own time, and a slot is ready for the tap only once its
        // creature has an animator.
        Game.Await("the creature", [&] {
            const auto* creature = slot->GetObject().GetComponentInChildren<WorldCreature>();
            return creature && creature->GetUnitAnimator();
        });
        Hand.Tap(Hand.LocateInWorld(slot->GetTransform().Position() + Vector3(0, 0.7f, 0)));
        EXPECT_TRUE(isSelected(slot));
        // Exactly one selected slot means that the tap also cleared the previous selection.
        EXPECT_EQ(std::ranges::count_if(slots, isSelected), 1);
    }
    // Without this check, an empty list of slots would skip the loop and pass.
    EXPECT_THAT(slots, SizeIs(3));
}

} // namespace
} // namespace Brackenvow::Testing
