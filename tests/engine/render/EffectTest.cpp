/*
 * Plays particle effects in a stage world and checks how many particles are alive at given
 * moments. Start writes emitter text into a template file and puts an instance in the active
 * scene. Play then moves time on and Particles reads one count for the whole world, so an effect
 * must have died out before the next is measured.
 */
#include "StageTest.h"
#include "engine/render/EffectSystem.h"
#include "engine/render/RenderSystem.h"

namespace Brackenvow::Testing
{
class EffectTest : public StageTest
{
protected:
    GameObject& Start(const std::string& emitter)
    {
        Write("effects/test.json", R"({"Emitters": [)" + emitter + "]}");
        return TheWorld.ActiveScene().Instantiate(*Content().Require<Template>("test"));
    }

    std::size_t Particles() { return TheWorld.GetSystem<EffectSystem>().ParticleCount(); }
};

TEST_F(EffectTest, EmitsByItsTimetable)
{
    // Particles live 3 seconds, so after 2 the count is all that was emitted. The 0.75 loop bursts
    // at 0, 0.75 and 1.5, giving 3 * 5 = 15.
    const std::pair<std::string, std::size_t> afterTwoSeconds[] = {
        {R"("Burst": 5)", 5},
        {R"("Burst": 5, "Delay": 2.5)", 0},
        {R"("Burst": 5, "Duration": 0.75, "Loop": true)", 15},
        {R"("Rate": 8, "Duration": 0.5)", 4},
        {R"("Rate": 256, "Delay": 1, "Loop": true)", 256},
    };
    for (const auto& [emitter, count] : afterTwoSeconds)
    {
        GameObject& effect = Start(R"({"Lifetime": [3, 3], )" + emitter + "}");
        Play(2);
        EXPECT_EQ(Particles(), count) << emitter;
        effect.Destroy();
        Play(3);
        EXPECT_EQ(Particles(), 0u) << emitter;
    }
}

TEST_F(EffectTest, LooseParticlesOutliveTheirObjectButNotTheirScene)
{
    TheWorld.RegisterScene("Glade", {.Build = [](Scene&) {}});
    TheWorld.LoadScene("Glade", LoadSceneMode::Single);
    TheWorld.GetSystem<RenderSystem>().Quality = QualitySettings::OfLevel(0);
    GameObject& effect = Start(R"({"Burst": 10}, {"Burst": 1, "Local": true})");
    Play(0.1f);
    // The 10 halve to 5 and the single local one stays, making 6.
    EXPECT_EQ(Particles(), 6u) << "half of them at low quality, but never none";

    effect.Destroy();
    Play(0.1f);
    EXPECT_EQ(Particles(), 5u);
    TheWorld.LoadScene("Glade", LoadSceneMode::Single);
    Play(0.1f);
    EXPECT_EQ(Particles(), 0u);
}
} // namespace Brackenvow::Testing
