/*
 * Walks through the settings as a player would, then checks the services, the texts on the screen
 * and the page that follows. The tests share no state: each launches its own game and starts from
 * there. One changes settings and restarts, one signs out and returns as a guest, and one gives up
 * a battle. Within a walk the order counts, since a tap needs the screen that earlier taps opened.
 */
#include "Journey.h"
#include "engine/ui/controls/Slider.h"
#include "game/services/settings/AudioService.h"
#include "game/services/settings/GraphicService.h"
#include "game/services/settings/VibrationService.h"
#include "support/ScreenTexts.h"

namespace Brackenvow::Testing
{

namespace
{

using namespace testing;
using Settings = Journey;

TEST_F(Settings, TakeEffectAtOnceAndSurviveARestart)
{
    Launch();
    Tap({"Settings", "Music", "Vibration", "Graphics", "Option 0"});
    App->Hand().Drag("Sound", {-400, 0});
    // Gathered before the language changes, so that the loop below can find a text that stayed
    // English.
    const std::vector<std::string> english = ShownTexts(App->GetWorld());
    Tap({"Language", "Option 1"});
    App->AwaitText("Ajustes");
    App->Engine().Step(2);

    // Only numbers and the player's name are the same in both languages.
    const std::string name = App->Account().Account().Name;
    for (const std::string& text : ShownTexts(App->GetWorld()))
    {
        const bool hasWords = std::ranges::any_of(text, [](unsigned char letter) { return std::isalpha(letter); });
        if (hasWords && text != name)
            EXPECT_THAT(english, Not(Contains(text)));
    }

    App->Restart();
    App->AwaitMenu();
    Tap({"Settings"});
    App->AwaitText("Ajustes");
    // The tap on Music is expected to leave it at half, and the drag to the left to leave the
    // sound at 0.
    EXPECT_NEAR(App->Get<AudioService>().Volume(AudioChannel::Music), 0.5f, 0.02f);
    EXPECT_NEAR(App->Hand().Find("Music")->GetComponent<UI::Slider>()->Value(), 0.5f, 0.02f);
    EXPECT_EQ(App->Get<AudioService>().Volume(AudioChannel::Sfx), 0);
    EXPECT_FALSE(App->Get<VibrationService>().IsVibrationEnabled());
    EXPECT_EQ(App->Get<GraphicService>().GraphicSetting(), 0);
}

TEST_F(Settings, SigningOutLeadsToTheLoginPageAndBack)
{
    Launch();
    EXPECT_EQ(App->Hand().Find("Allowance"), nullptr) << "A guest has no wallet to approve one.";
    Tap({"Settings", "SignOut"});
    App->AwaitMenu("Login");
    Tap({"Login/Language", "Option 1"});
    App->Hand().Locate("Guest");
    App->Engine().Screenshot("account-login");
    Tap({"Guest"});
    App->AwaitMenu();
    // The language chosen on the login page must still hold in the menu.
    App->AwaitText("Tienda");
    App->AwaitText("100(100)");
}

TEST_F(Settings, ABattleCanBeSurrendered)
{
    Launch();
    App->StartBattle();
    Tap({"Settings"});
    App->Hand().Locate("Surrender");
    App->Engine().Screenshot("account-battle-settings");
    Tap({"Surrender", "Continue"});
    App->AwaitMenu("MissionSelection");
}

} // namespace

} // namespace Brackenvow::Testing
