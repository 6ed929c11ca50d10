/*
 * Plays the game through its screens as a player would: missions, the daily mission, the search
 * for an opponent and a ranked match between two processes. Playing drives these by taps and lets
 * the battles play themselves to the end. Arriving runs on several screen shapes and watches the
 * start of a battle frame by frame, first for interface elements that show too early, then for the
 * path of the camera. Both rest on the shared journey fixture, which owns the app and has to
 * launch it before anything else is touched.
 */
#include "Devices.h"
#include "Journey.h"
#include "common/Command.h"
#include "engine/animation/FollowArm.h"
#include "engine/animation/VirtualCamera.h"
#include "engine/animation/VirtualCameraSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/Manager.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/views/Tag.h"
#include "engine/ui/views/View.h"
#include "game/battle/Game.h"
#include "game/battle/Player.h"
#include "game/battle/creatures/WorldCreature.h"
#include "game/battle/states/GamePreparationState.h"
#include "game/battle/states/ScenePreparationState.h"
#include "game/flow/app/MatchmakingState.h"
#include "game/foundation/ui/UiIds.h"
#include "game/menus/chapters/MissionUI.h"
#include "shared-data/progression/DailyWaits.h"

#include <fmt/format.h>

#include <future>

namespace Brackenvow::Testing
{
namespace
{

using namespace std::chrono_literals;

class Playing : public Journey
{
protected:
    bool IsOpen(std::string_view mission)
    {
        // Waits for the mission page, because the lookup below is dereferenced at once and needs
        // the mission to be there.
        App->Hand().Locate("Mission 1");
        return App->Hand().Find(mission)->GetComponent<MissionUI>()->State != MissionState::Locked;
    }

    /// Plays a ranked match to its result popup. Gives the arena, and the winner's and the loser's health.
    std::string PlayRanked()
    {
        Tap({"Play", "PVP", "Ranked"});
        SetOff();
        AwaitFirstTurn();
        const std::string arena = Place();
        App->AutoPlayToEnd();
        // The popup is awaited but not closed, since the creatures' health is read from the battle
        // behind it.
        App->Hand().Locate("Continue");

        const auto health = [](const CreatureList& side) {
            return ConvertAll(side, [](const auto& creature) { return creature->HealthCurrent().Value(); });
        };
        auto winner = health(Battle().Teams.PlayerCreatures());
        auto loser = health(Battle().Teams.EnemyCreatures());
        // The far side is lined up from the other end.
        std::ranges::reverse(loser);
        // Puts the winner first in both games, so that they produce the same text. If this side
        // reads [9 0 5] for its own creatures, the other sees them as [5 0 9], turns them round
        // and gets [9 0 5] too.
        if (App->Shows("Defeat"))
            std::swap(winner, loser);
        return fmt::format("In {}, [{}] beat [{}].", arena, fmt::join(winner, " "), fmt::join(loser, " "));
    }
};

TEST_F(Playing, AMissionWonOpensTheNextAndStaysWonAfterARestart)
{
    Launch();
    Tap({"Play", "PVE", "Chapter 1"});
    EXPECT_FALSE(IsOpen("Mission 2"));
    Tap({"Mission 1"});
    SetOff();
    AwaitFirstTurn();
    App->AutoPlayToEnd();
    App->AwaitText("Victory!");
    Tap({"Continue"});

    App->AwaitMenu("MissionSelection");
    // Progress may reach the page a little after the page itself, so the state is polled. Mission
    // 3 is checked only then, when the update is known to have arrived.
    App->Await("the next mission", [this] { return IsOpen("Mission 2"); });
    EXPECT_FALSE(IsOpen("Mission 3"));

    App->Restart();
    App->AwaitMenu();
    Tap({"Play", "PVE", "Chapter 1"});
    App->Await("the progress", [this] { return IsOpen("Mission 2"); });
}

TEST_F(Playing, TheDailyMissionIsPlayedOnceAndComesBackTheNextDay)
{
    // Looks the button up afresh on each call and needs the chapter page to be open.
    const auto canPlay = [this] { return App->Hand().Find("PlayDaily")->GetComponent<UI::Button>()->Interactable; };
    Launch();
    Tap({"Play", "PVE"});
    App->AwaitMenu("ChapterSelection");
    App->Await("the daily mission", canPlay);
    Tap({"PlayDaily"});
    SetOff();
    AwaitFirstTurn();
    App->AutoPlayToEnd();
    Tap({"Continue"});

    App->AwaitMenu("ChapterSelection");
    // The colon belongs to the countdown on the card.
    App->Await("the countdown", [&] { return !canPlay() && App->Shows(":"); });
    // The wait runs from the mission's start, and the battle took a while.
    const DateTime played = App->Account().Account().LastDailyMissionPlayedAt.value();
    // Moves the clock to one minute before the wait ends. If the mission had started at 10:00, the
    // wait were 20 hours and it were now 10:07, the target would be 05:59 and the step 19 hours
    // and 52 minutes.
    App->Backend().Advance(played + DailyWaits::Mission - 1min - App->Get<Clock>().UtcNow());
    App->Engine().Run(2);
    EXPECT_FALSE(canPlay()) << "the card offers the daily mission before the node's wait is over";
    // At most a minute is left, so the label may read from 00:00:00 up to 00:01:59 and no more.
    EXPECT_THAT(App->Hand().Find("PlayDaily/Label")->GetComponent<UI::Text>()->GetText(),
                testing::MatchesRegex("00:0[01]:[0-5][0-9]"))
        << "the card counts down to another moment than the one at which the node grants the mission again";
    // Two minutes carry the clock past the one that was left.
    App->Backend().Advance(2min);
    App->Await("the card to offer the next day's mission", canPlay);
    Tap({"PlayDaily"});
    SetOff();
    // The card's offer is only the client's view; reaching a turn shows that the node agrees.
    App->Await("the node to start the daily mission that the card offers again",
               [this] { return App->IsIn<PlayerTurnState>(); });
}

TEST_F(Playing, ASearchIsCancelledAtEitherStageAndStartedAgain)
{
    TestGameOptions options;
    // Keeps the computer from stepping in as the opponent while the searches are cancelled and the
    // rival joins.
    options.Backend.Times.OpponentSearch = 24h;
    Launch(options);
    Tap({"Play", "PVP", "Regular"});
    SetOff();
    // Each round cancels one search and starts the next. The first is stopped while the party is
    // prepared, the second while an opponent is sought, and the third is left running for the
    // rival.
    for (const char* stage : {"Preparing your party", "Searching for an opponent"})
    {
        App->AwaitText(stage);
        Tap({"Matchmaking/Cancel"});
        App->AwaitMenu("PartySelection");
        // Long enough for a wait that was left running to start its search.
        App->Engine().Run(5);
        EXPECT_FALSE(App->IsIn<MatchmakingState>()) << stage;
        Tap({"StartGame"});
    }

    TestPlayer rival(App->Backend().ClientConfig(), "rival");
    rival.Start({.Type = GameRoomType::Pvp});
    // Runs on a thread of its own, so that this one can keep the game's frames going until the
    // first turn.
    auto isReady = std::async(std::launch::async, [&] { rival.GetReady(); });
    AwaitFirstTurn();
    // Waits for the rival's thread and passes on any exception it threw.
    isReady.get();
    EXPECT_EQ(Battle().Teams.EnemyTeam.Players.at(0)->UserId, rival.Id());
}

TEST_F(Playing, GoingBackOnceTooOftenStillLeadsToTheMainMenu)
{
    Launch();
    Tap({"Play"});
    App->Hand().Locate("PVE");
    App->Hand().Back();
    // One page was opened and this is the second step back, so there is no page left to close.
    App->Hand().Back();
    App->Hand().Locate("Play");
}

// A process holds one game, so the rival is this test again, run against the first one's backend.
TEST_F(Playing, TwoGamesPlayARankedMatchInOneArenaToOneResult)
{
    // The variable is set only for the process started further down, which plays the rival here,
    // prints its result and returns. It therefore starts no rival of its own.
    if (const char* server = std::getenv("BRACKENVOW_RIVAL_AT"))
    {
        Launch({.Server = server});
        const std::string result = PlayRanked();
        return fmt::print("{} {}\n", result, App->Shows("Victory!") ? "Won." : "Lost.");
    }

    TestGameOptions options;
    // Starting a second game takes a while, and the computer must not take the rival's place
    // meanwhile.
    options.Backend.Times.OpponentSearch = std::chrono::years(1);
    Launch(options);
    // The link is resolved here because inside the command it would point to the shell. The filter
    // is built from the name of the running test, so renaming the test needs no change here.
    auto rival = std::async(std::launch::async, RunCommand,
                            fmt::format("BRACKENVOW_RIVAL_AT={} {} --gtest_filter='*.{}'", App->Backend().Origin(),
                                        Quoted(std::filesystem::read_symlink("/proc/self/exe")),
                                        testing::UnitTest::GetInstance()->current_test_info()->name()));
    const std::string result = PlayRanked();
    const bool hasWon = App->Shows("Victory!");
    Tap({"Continue"});
    App->AwaitMenu("PVPMode");

    const CommandResult other = rival.get();
    EXPECT_EQ(other.ExitCode, 0) << other.Output;
    // Both sides must report the same arena and health but opposite outcomes. If this game won,
    // the rival's output has to hold the same sentence followed by "Lost."
    EXPECT_THAT(other.Output, testing::HasSubstr(result + (hasWon ? " Lost." : " Won.")));
    // The match ends only when the losing side has no health left at all.
    EXPECT_THAT(result, testing::EndsWith("beat [0 0 0]."));
}

/// A versus battle on a screen of each shape.
class Arriving : public JourneyOnDevices
{
protected:
    /// What of the battle's own the last frame showed.
    std::vector<std::string> BattleShown()
    {
        // Relies on the battle being the last scene loaded, which the test asserts before it calls
        // this in its loop. Elements of other scenes, such as the loading screen, are left out, as
        // are those that are fully transparent.
        const Scene& battle = *App->GetWorld().Scenes().back();
        std::vector<std::string> shown;
        for (const UI::Shown& item : App->GetWorld().GetSystem<UI::Manager>().ShownElements())
        {
            if (item.Source && item.Place.Opacity > 0 && &item.Source->GetObject().GetScene() == &battle)
                shown.push_back(PathOf(item.Source->GetObject()));
        }
        return shown;
    }
};

TEST_P(Arriving, TheLoadingScreenFadesOverTheWorldAloneAndTheInterfaceComesAfter)
{
    Launch(OnThisDevice());
    Tap({"Play", "PVP", "Regular"});
    SetOff();
    const UI::View& loader = *UI::Find<UI::View>(App->GetWorld(), UiIds::Views::Loader);
    App->Await("the loading screen to fade", [&] { return loader.IsHiding(); });
    ASSERT_EQ(App->GetWorld().Scenes().back()->Name(), "Game");
    std::vector<std::string> shownThrough;
    for (int frame = 0; !loader.IsHidden(); ++frame)
    {
        // Faults are collected instead of ending the test, so a failure lists every frame in which
        // something showed, with its number.
        if (const auto shown = BattleShown(); !shown.empty())
            shownThrough.push_back(fmt::format("{} and {} more in frame {}", shown.front(), shown.size() - 1, frame));
        if (frame == 4)
            App->Engine().Screenshot("battle-arrival-" + GetParam().Name);
        App->Engine().Step(1);
    }
    EXPECT_THAT(shownThrough, testing::IsEmpty());
    // Without this wait, an interface that never appears would pass the check above.
    App->Await("the battle's interface", [&] { return !BattleShown().empty(); });
}

// The opening move lowers the battle camera from high above its place to its place, always aimed at the same point.
// From the moment the loading screen starts to fade, the player sees nothing else: no other view before it, no jump
// on the way, and the world the same from every height.
TEST_P(Arriving, TheCameraMakesOneUnbrokenMoveFromTheLoadingScreenDown)
{
    constexpr float ArmAtTheStart = 60;
    Launch(OnThisDevice());
    Tap({"Play", "PVP", "Regular"});
    SetOff();
    const UI::View& loader = *UI::Find<UI::View>(App->GetWorld(), UiIds::Views::Loader);
    App->Await("the loading screen to fade", [&] { return loader.IsHiding(); });

    const VirtualCamera* battleCamera = nullptr;
    // Only the camera with a FollowArm is wanted; if there were several, the last one would be
    // taken.
    for (const VirtualCamera* camera : App->GetWorld().GetSystem<VirtualCameraSystem>().Cameras.Members())
        battleCamera = camera->GetObject().GetComponent<FollowArm>() ? camera : battleCamera;
    ASSERT_NE(battleCamera, nullptr);
    ASSERT_TRUE(battleCamera->LookAt);
    // The camera's resting place. Heights and sideways distances below are measured from it.
    const Vector3 mount = battleCamera->GetTransform().Position();
    const FollowArm& arm = *battleCamera->GetObject().GetComponent<FollowArm>();
    const Game& game = App->Get<Game>();
    // No state at all counts as not prepared, as do the two preparation states.
    const auto isPrepared = [&] {
        const State* state = game.CurrentState();
        return state && !dynamic_cast<const GamePreparationState*>(state) &&
               !dynamic_cast<const ScenePreparationState*>(state);
    };

    std::vector<std::string> faults;
    // Starts at the full length of the arm, so that the first frame is held to the same rule as
    // the rest: never higher than the one before.
    float lastHeight = ArmAtTheStart;
    int frame = 0;
    // The arm's length alone does not end the loop; the battle must also have left its
    // preparation. The limit of 600 frames turns a move that never ends into a failure below.
    for (; frame < 600 && !(isPrepared() && arm.VerticalArmLength == 0); ++frame)
    {
        const Camera& eye = *Camera::Main(App->GetWorld());
        const Vector3 at = eye.GetTransform().Position();
        const float height = at.y - mount.y;
        const Vector3 aim = glm::normalize(battleCamera->LookAt->GetTransform().Position() - at);
        const float aimed = glm::dot(eye.GetTransform().Rotation() * Axis::Forward, aim);
        const float aside = glm::length(Vector2(at.x - mount.x, at.z - mount.z));
        // A frame is a fault if the camera is off the vertical line through its place, outside the
        // range of the arm, higher than before or turned from its target. The small tolerances
        // absorb rounding, and 0.9999 allows about 0.8 degrees. With the place at height 10, an
        // eye at 40 is 30 up, which is a fault if the last frame had 28.
        if (aside > 1e-3f || height < -1e-3f || height > ArmAtTheStart + 1e-3f || aimed < 0.9999f ||
            height > lastHeight + 1e-3f)
            faults.push_back(fmt::format("frame {}: {:.3f} aside, {:.3f} up after {:.3f}, aimed {:.5f}", frame, aside,
                                         height, lastHeight, aimed));
        lastHeight = height;
        if (frame % 6 == 0)
            App->Engine().Screenshot(fmt::format("battle-start-{}-{:03}", GetParam().Name, frame));
        App->Engine().Step(1);
    }
    EXPECT_LT(frame, 600) << "The opening move never ended.";
    EXPECT_THAT(faults, testing::IsEmpty());
}

// Runs each Arriving test once per device. The device's name becomes part of the test's name, so
// it may hold only letters and digits and must be unique.
INSTANTIATE_TEST_SUITE_P(Devices, Arriving, Arriving::All(), Arriving::NameOf);

} // namespace
} // namespace Brackenvow::Testing
