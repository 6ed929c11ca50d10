/*
 * Plays a battle and raises the result popups once per display, stopping at chosen moments to pass
 * a name on to Look. The display supplies the screen width and the language, which the fixture
 * packs into the options that Begin takes, and for the battle also the arena. Between those
 * moments the game is driven by finger and by stepped engine time, so a look depends on the taps,
 * waits and runs before it. The tests also check for clipped texts, selection by touch, progress
 * bars and level labels.
 */
#include "BattleTest.h"
#include "engine/ui/controls/ProgressBar.h"
#include "engine/ui/views/Tag.h"
#include "game/battle/ui/GameResultPopupUI.h"
#include "game/foundation/localization/LocalizationService.h"
#include "game/foundation/ui/RaisePopup.h"
#include "game/foundation/ui/UiIds.h"
#include "support/ScreenTexts.h"

namespace Brackenvow::Testing
{

struct Display
{
    // Starts the names of the looks and also names the test instance, so it must be unique and
    // hold nothing but letters, digits and underscores: "16x9", not "16:9".
    const char* Name;
    // The height is not passed on. The four widths in use all fit a height of 720: 1280 * 9 / 16,
    // 960 * 3 / 4, 1440 / 2 and 1680 * 9 / 21.
    int Width;
    const char* Language;
    const char* Arena;
};

class Looks : public BattleTest, public testing::WithParamInterface<Display>
{
protected:
    void Show(const std::string& moment) { Look(std::string(GetParam().Name) + "-" + moment); }

    // The arena is not among these options: OfABattle hands it to Begin itself, and the popup test
    // leaves it out.
    TestGameOptions Options() const
    {
        // The bulkiest type stands nearest to the camera and the cards.
        const auto marrowickInFront = [](StandIn::Tables& tables) {
            // Exchanges the third and fourth starters, so the table must have at least four.
            std::swap(tables.Starters[2], tables.Starters[3]);
        };
        return {.Backend = {.Times = UnhurriedTimings(), .EditTables = marrowickInFront},
                .Engine = {.Width = GetParam().Width},
                .Language = GetParam().Language};
    }
};

TEST_P(Looks, OfABattle)
{
    // The second enemy gets 5 where its neighbours get 80, because a single cast has to kill it
    // for the "death" look.
    Begin({.Own = {{{"bog_spit", "grave_bloom", "cinder_cloak", "wild_wish"}, 90},
                   {{"ragged_bite", "bubble_wrap"}, 100},
                   {{"stoke_the_fire", "lullaby"}, 100}},
           .Enemies = {{{"lullaby"}, 80}, {{"bog_spit"}, 5}, {{"hot_claws"}, 80}},
           .Arena = GetParam().Arena,
           .Options = Options()});
    Show("opening");

    // Both hints are checked for clipped texts, but only the second is looked at. The step lets a
    // frame pass with the hint active before its texts are measured, and switching it off again
    // keeps it out of the later looks.
    for (const UI::Identifier& tag : {UiIds::CombatTutorial::FirstStepText, UiIds::CombatTutorial::SecondStepText})
    {
        GameObject& hint = UI::Find<UI::Tag>(App->GetWorld(), tag)->GetObject();
        hint.SetActive(true);
        App->Engine().Step();
        EXPECT_THAT(ClippedTexts(App->GetWorld()), testing::IsEmpty());
        if (tag == UiIds::CombatTutorial::SecondStepText)
            Show("hint");
        hint.SetActive(false);
    }

    // None of them hides another from the finger.
    for (const std::size_t own : {2u, 1u, 0u})
    {
        // Taps 0.7 above the creature's position. Going from 2 down to 0 leaves the creature with
        // four cards selected for the press that follows.
        App->Hand().Tap(App->Hand().LocateInWorld(Own(own).GetTransform().Position() + 0.7f * Axis::Up));
        EXPECT_TRUE(Own(own).IsSelected()) << own;
    }
    // The card stays pressed through "zoom" and "aim". The Release further down is what turns the
    // aim into a throw.
    App->Hand().Press("Card1");
    App->Engine().Run(0.6);
    Show("zoom");
    PointAt(Enemy(0));
    App->Engine().Run(0.6);
    Show("aim");

    App->Hand().Release();
    // Recognises the projectile by name as the last root of the last scene, then gives it 0.15
    // seconds of flight before the look.
    App->Await("the throw", [&] { return App->GetWorld().Scenes().back()->Roots().back()->Name == "poison_glob"; });
    App->Engine().Run(0.15);
    Show("projectile");

    Select(1);
    StartAiming(0);
    PointAt(Enemy(1));
    App->Hand().Release();
    App->Await("the blow", [&] { return Enemy(1).IsDead(); });
    App->Engine().Run(0.75);
    Show("death");

    Select(2);
    Cast(0);
    // Asserted, because the look below needs the next own turn to have come.
    ASSERT_TRUE(EndTurn());
    Select(2);
    App->Engine().Run(1);
    // The turn's time counts down, so this waits for fewer than 8 to be left.
    App->Await("the last seconds", [&] { return Runtime().CurrentTurnTime.Value() < 8; });
    Show("effects");
}

TEST_P(Looks, OfTheResultPopups)
{
    Begin({.Options = Options()});
    const std::vector<RewardArg> rewards = {
        {.Icon = "hard_currency", .Count = 12},
        {.Icon = "soft_currency", .Count = 1500},
        {.IsExperience = true, .Prefix = R"(<color="blue">XP </color>)", .Count = 250},
        {.Icon = "potion_small", .Count = 2}};
    struct Result
    {
        const char* Name;
        bool IsLost;
        GameMode Mode;
        bool IsTutorial = false;
    };
    const Result results[] = {{"MissionWonPopup", false, GameMode::PVE},
                              {"MissionLostPopup", true, GameMode::PVE},
                              {"MissionLostPopup", true, GameMode::PVE, /*IsTutorial=*/true},
                              {"MatchWonPopup", false, GameMode::PVPRanked},
                              {"MatchLostPopup", true, GameMode::PVPRanked}};
    CurrentGameData& match = App->Get<CurrentGameData>();
    const std::string missionLost = App->Get<LocalizationService>().GetText("ID_RESULT_MISSION_LOST");
    for (const auto& [name, isLost, mode, isTutorial] : results)
    {
        // Set before the popup is raised. It is the battle's own data and outlives the round, so
        // each row has to write it, even when false.
        match.IsTutorial = isTutorial;
        GameObject& popup = RaisePopup::RaiseWithArgs<GameResultPopupUI>(App->Get<Container>(), name,
                                                                         GameResultArgs{isLost, mode, rewards})
                                .GetObject();
        // The bars are compared exactly below, so they must have come to rest by then.
        App->Engine().Run(4);
        // Two rows share the name MissionLostPopup; the prefix keeps their looks apart.
        Show(isTutorial ? std::string("Tutorial") + name : name);
        // The tutorial leads on to its tour whatever the outcome, so it offers no second try.
        if (isLost && mode == GameMode::PVE)
            EXPECT_EQ(App->Shows(missionLost), !isTutorial) << name;

        // From nothing: 250 points of experience are two levels and a half, and a ranked win a quarter of the first
        // rank.
        std::vector<float> bars;
        // The order of the children counts: experience first, then rank.
        for (const UI::ProgressBar* bar : popup.GetComponentsInChildren<UI::ProgressBar>())
            bars.push_back(bar->Progress());
        const std::vector<float> expected = isLost                  ? std::vector<float>()
                                            : mode == GameMode::PVE ? std::vector{0.5f}
                                                                    : std::vector{0.5f, 0.25f};
        EXPECT_EQ(bars, expected) << name;
        // Two full levels gained from level 1 make level 3, which a defeat must not show.
        EXPECT_EQ(App->Shows("Lvl 3"), !isLost) << name;
        // Otherwise its texts would still be found when the next popup is checked.
        popup.Destroy();
    }
}

INSTANTIATE_TEST_SUITE_P(Displays, Looks,
                         testing::Values(Display{"16x9", 1280, "en", "FernGlade"},
                                         Display{"4x3", 960, "es", "TidalCove"},
                                         Display{"2x1", 1440, "en", "EmberRidge"},
                                         Display{"21x9", 1680, "es", "BoneHollow"}),
                         [](const auto& each) { return each.param.Name; });

} // namespace Brackenvow::Testing
