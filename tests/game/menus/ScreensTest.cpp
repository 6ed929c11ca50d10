/*
 * Drives a running game through its menus with a simulated finger, once for each device listed at
 * the end, which sets the window size and the language. One test follows the pages from the
 * welcome popup to matchmaking and back; the other raises message popups, the loader and a failed
 * sign-in. Screens go through Inspect, which takes a picture and fails on clipped texts or raw
 * text keys. Each step starts from the screen that the step before it left open, so taps cannot be
 * reordered freely.
 */
#include "engine/ui/views/Signals.h"
#include "game/foundation/localization/LocalizationService.h"
#include "game/foundation/ui/RaisePopup.h"
#include "game/foundation/ui/UiIds.h"
#include "game/menus/popups/InfoPopup.h"
#include "support/ScreenTexts.h"
#include "support/game/TestGame.h"

#include <gmock/gmock.h>

namespace Brackenvow::Testing
{
namespace
{

using namespace testing;

struct Device
{
    std::string Name;
    int Width;
    int Height;
    std::string Language;
};

/// Each screen is also kept as a picture, for a person to look at.
class MenuScreens : public TestWithParam<Device>
{
protected:
    MenuScreens()
    {
        // Game and Hand are initialised before this body runs, so the game is already launched
        // when the wait begins.
        Game.Await("the game to start", [this] { return Hand.Find("WelcomePopup"); });
    }

    static TestGameOptions Options()
    {
        TestGameOptions options{.HasSeenTutorial = false, .Language = GetParam().Language};
        options.Engine.Width = GetParam().Width;
        options.Engine.Height = GetParam().Height;
        options.Backend.EditTables = [](StandIn::Tables& tables) {
            tables.Economy.NewAccount.Items = {{"potion_small", 5}, {"potion_medium", 3}};
        };
        return options;
    }

    // Lets the engine run and then waits until "Loading" is gone, so that the picture and both
    // checks see a settled screen. A shown text containing "ID_" is a key, such as
    // ID_CONTINUE_TEXT, that was not replaced by its translation.
    void Inspect(const std::string& screen)
    {
        Game.Engine().Run(1);
        Game.Await("the screen's answers", [this] { return !Hand.Find("Loading"); });
        Game.Engine().Screenshot("menu-" + GetParam().Name + "-" + screen);
        EXPECT_THAT(ClippedTexts(Game.GetWorld()), IsEmpty()) << screen;
        EXPECT_THAT(ShownTexts(Game.GetWorld()), Each(Not(HasSubstr("ID_")))) << screen;
    }

    void Visit(const std::string& button, const std::string& page)
    {
        Hand.Tap(button);
        Game.AwaitMenu(page);
        Inspect(page);
    }

    void GoBackTo(const std::string& page)
    {
        Hand.Back();
        Game.AwaitMenu(page);
    }

    // Must stay above Hand, which is bound to it: members are initialised in the order of their
    // declaration. Options is static because it runs before the fixture is complete.
    TestGame Game{Options()};
    Finger& Hand = Game.Hand();
};

TEST_P(MenuScreens, EveryPageCanBeReachedReadAndLeft)
{
    Inspect("Welcome");
    Visit("Skip", "MainMenu");
    Visit("Shortcuts/Creature", "CreatureSelection");
    GoBackTo("MainMenu");
    Visit("MainMenu/Play", "SelectMode");
    Visit("PVE", "ChapterSelection");
    Visit("Chapter 1", "MissionSelection");
    Visit("Mission 1", "PartySelection");
    for (const char* card : {"Card 1", "Card 2", "Card 3"})
        Hand.Tap(card);
    Inspect("Party");
    Hand.Tap("Potion 3/Buy");
    Inspect("Buy");
    Hand.Tap("BuyPopup/Close");
    // Leaves by the page's own button, where GoBackTo would use Hand.Back.
    Hand.Tap("PartySelection/BackButton");
    Game.AwaitMenu("MissionSelection");
    GoBackTo("ChapterSelection");

    Hand.Tap("PlayDaily");
    Game.AwaitMenu("PartySelection");
    EXPECT_EQ(Game.Get<CurrentGameData>().GameMode, GameMode::PveDailyMission);
    GoBackTo("ChapterSelection");
    GoBackTo("SelectMode");

    Visit("PVP", "PVPMode");
    Hand.Tap(Game.AwaitUsable("Ranked"));
    Game.AwaitMenu("PartySelection");
    EXPECT_EQ(Game.Get<CurrentGameData>().GameMode, GameMode::PVPRanked);
    Hand.Tap("Card 1");
    Hand.Tap("StartGame");
    Inspect("Matchmaking");
    GoBackTo("PartySelection");
    Hand.Locate("StartGame");
    GoBackTo("PVPMode");
    GoBackTo("SelectMode");
    GoBackTo("MainMenu");
}

TEST_P(MenuScreens, EveryMessageCanBeRead)
{
    Hand.Tap("Skip");
    Game.AwaitMenu();
    auto& scope = Game.Get<Container>();
    const auto& texts = Game.Get<LocalizationService>();

    RaisePopup::RaiseWithArgs<InfoPopup>(scope, "InfoPopup", texts.GetText("ID_GAME_INACTIVITY"),
                                         texts.GetText("ID_CONTINUE_TEXT"));
    Inspect("Info");
    Hand.Tap("OK");
    // The first element names std::pair so that the type of the list can be deduced; the second is
    // converted to it.
    for (const auto& [popup, button] : {std::pair{"ReconnectPopup", "Rejoin"}, {"LostConnectionPopup", "Continue"}})
    {
        RaisePopup::Raise(scope, popup);
        Inspect(popup);
        Hand.Tap(button);
    }

    Game.Get<UI::Signals>().Send(UiIds::Signals::ShowLoader);
    Inspect("Loader");

    // The connection is cut before the restart, so that the new launch already meets a dead
    // backend and its sign-in fails.
    Game.Backend().Proxy().Cut();
    Game.Restart();
    Game.Await("the sign-in to fail",
               [this] { return Game.Hand().Find("SignIn/Failure") && !Game.Hand().Find("SigningIn"); });
    Game.Engine().Screenshot("menu-" + GetParam().Name + "-Login");
    EXPECT_THAT(ClippedTexts(Game.GetWorld()), IsEmpty());
    Game.Hand().Locate("LostConnection/Box");
    Game.Engine().Run(0.3);
    Game.Engine().Screenshot("menu-" + GetParam().Name + "-LostConnection");
    EXPECT_THAT(ClippedTexts(Game.GetWorld()), IsEmpty());
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores. It also goes into the picture's name: Phone gives "menu-Phone-MainMenu".
INSTANTIATE_TEST_SUITE_P(Devices, MenuScreens,
                         Values(Device{"Phone", 1280, 720, "en"}, Device{"Tablet", 1024, 768, "es"},
                                Device{"Wide", 1680, 720, "es"}),
                         [](const auto& device) { return device.param.Name; });

} // namespace
} // namespace Brackenvow::Testing
