#include "common/Eventually.h"
#include "common/LogCapture.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "game/battle/creatures/WorldCreature.h"
#include "game/scenes/StartGame.h"
#include "support/TestEngine.h"

#include <gmock/gmock.h>

namespace Brackenvow
{
namespace
{

using namespace Testing;

TEST(SpawnScene, SpawnsSixtyCreaturesAndCyclesTheirAnimations)
{
    const LogCapture log;
    TestEngine engine({.Width = 1920, .Height = 1080});
    engine.FrameTime = std::chrono::milliseconds(50);
    StartGame(engine.GetEngine(), {.Scene = "spawn-test"});
    const GameObject& grid = *engine.GetWorld().ActiveScene().Find("Grid");

    engine.Get<Input>().PressKey(Key::Space);
    // The scene counts on a row's parts loading within its second, however busy the machine is.
    const auto hasStarted = [&] {
        EXPECT_TRUE(Eventually([&] { return !engine.GetEngine().GetScheduler().Workers().IsBusy(); }));
        return log.Count("Playing animations in sequence for 60 animators") == 1;
    };
    ASSERT_TRUE(engine.RunUntil(hasStarted, std::chrono::seconds(300)));
    EXPECT_EQ(grid.Children().back()->GetTransform().LocalPosition(), Vector3(6, 0, 30));
    EXPECT_EQ(grid.Children().back()->GetComponent<WorldCreature>()->Snapshot()->Type, CreatureType::Brimlet);

    const std::pair<std::string, std::string> cycle[] = {
        {"Run", "Run"}, {"Melee", "Melee"}, {"Ranged", "Range"}, {"Cast", "Hand"}, {"IsIdle", "IsIdle"}};
    for (const auto& [name, state] : cycle)
    {
        ASSERT_TRUE(engine.RunUntil([&] { return log.Count("Playing animation " + name) == 1; }));
        engine.Run(0.45);
        for (const Animator* animator : grid.GetComponentsInChildren<Animator>())
            EXPECT_EQ(animator->CurrentState(), state);
        engine.Screenshot("spawn-test-" + name);
    }
    EXPECT_THAT(log.Problems(), testing::IsEmpty());
}

} // namespace
} // namespace Brackenvow
