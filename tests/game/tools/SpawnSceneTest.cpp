/*
 * Starts the spawn-test scene in a test engine, presses space and follows sixty creatures through
 * their cycle of animations. The log tells when each animation begins, and the animators' states
 * are compared after it. The test then measures in screenshots how well the grid fills screens of
 * different shapes, and finally leaves the scene with the back key.
 */
#include "common/Eventually.h"
#include "common/LogCapture.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/render/Image.h"
#include "engine/ui/Manager.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/creatures/WorldCreature.h"
#include "game/scenes/StartGame.h"
#include "support/TestEngine.h"

#include <fmt/format.h>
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

    // The first name is the one in the log, the second the animator state that goes with it. They
    // differ for Ranged and Cast.
    const std::pair<std::string, std::string> cycle[] = {
        {"Run", "Run"}, {"Melee", "Melee"}, {"Ranged", "Range"}, {"Cast", "Hand"}, {"IsIdle", "IsIdle"}};
    for (const auto& [name, state] : cycle)
    {
        // The log is never cleared, so the count is 1 only during an animation's first time round.
        ASSERT_TRUE(engine.RunUntil([&] { return log.Count("Playing animation " + name) == 1; }));
        engine.Run(0.45);
        for (const Animator* animator : grid.GetComponentsInChildren<Animator>())
            EXPECT_EQ(animator->CurrentState(), state);
        engine.Screenshot("spawn-test-" + name);
    }
    EXPECT_THAT(log.Problems(), testing::IsEmpty());

    // Whatever the shape of the screen, the whole grid fills it with a margin, clear of the hint below.
    const UI::Manager& manager = engine.Get<UI::Manager>();
    const auto& hint = *engine.GetWorld().ActiveScene().Find("Hint")->GetComponent<UI::RectTransform>();
    for (const auto& [width, height] : {std::pair(1024, 768), std::pair(1280, 720), std::pair(2520, 1080)})
    {
        engine.GetEngine().Resize(width, height);
        engine.Step(2);
        const Image picture = engine.Screenshot(fmt::format("spawn-test-{}x{}", width, height));
        // The corner must stay free of creatures, since every other pixel is measured against it.
        // Differences are summed over the three channels: 4 in each makes 12 and still counts as
        // background, 13 does not.
        const Pixel background = picture.At(0, 0);
        // The hint's bounds are measured from the bottom and picture rows from the top. A hint
        // that reaches 60 pixels up a 720 pixel screen gives 660, and only the rows above that are
        // searched.
        const int hintTop = height - static_cast<int>(hint.CanvasBounds().Max.y * manager.PixelsPerUnit());
        const int margin = height / 50;

        // The box starts inside out, so the first pixel found sets both corners. If none is found
        // it stays so, and only the last check of the round fails.
        glm::ivec2 low(width, height);
        glm::ivec2 high(-1);
        for (int y = 0; y < hintTop; ++y)
        {
            for (int x = 0; x < width; ++x)
            {
                const Pixel pixel = picture.At(x, y);
                if (std::abs(pixel.R - background.R) + std::abs(pixel.G - background.G) +
                        std::abs(pixel.B - background.B) >
                    12)
                {
                    low = glm::min(low, glm::ivec2(x, y));
                    high = glm::max(high, glm::ivec2(x, y));
                }
            }
        }
        const std::string shape = fmt::format("{}x{}", width, height);
        EXPECT_GE(std::min(low.x, low.y), margin) << shape;
        EXPECT_LE(high.x, width - margin) << shape;
        EXPECT_LE(high.y, hintTop - margin) << shape;
        // One direction is enough, because the shape of the screen decides which one limits the
        // grid. At 1280x720 the width has to exceed 1024 pixels.
        EXPECT_TRUE(high.x - low.x > width * 8 / 10 || high.y - low.y > (hintTop - margin) * 8 / 10) << shape;
    }

    // The back button leaves the scene, as it leaves the game from its first screen.
    engine.Get<Input>().PressKey(Key::Back);
    engine.Step();
    EXPECT_EQ(engine.GetWorld().ExitCode(), 0);
}

} // namespace
} // namespace Brackenvow
