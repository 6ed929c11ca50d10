/*
 * Draws small scenes off screen and checks single pixels, found by projecting a point of the world
 * through the camera. Tests build their scene with Spawn, change one thing and look again through
 * Shown, which draws a fresh frame each time. The counters of draw calls cover just the latest
 * such frame and show what was skipped, combined or kept. Colours are mostly matched by range,
 * since light and blending shift them.
 */
#include "StageTest.h"
#include "engine/render/Beam.h"
#include "engine/render/Camera.h"
#include "engine/render/GroundDecal.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/Outline.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SceneLighting.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"

namespace Brackenvow::Testing
{
// Ranges instead of one colour, because the surface is lit. Full opacity is required, so a
// half-transparent edge does not pass.
MATCHER(IsRed, "")
{
    return arg.R > 120 && arg.G < 100 && arg.B < 100 && arg.A == 255;
}

MATCHER(IsGreen, "")
{
    return arg.G > 180 && arg.R < 90 && arg.B < 90;
}

MATCHER(IsClear, "")
{
    return arg.A == 0;
}

class DrawingTest : public StageTest
{
protected:
    DrawingTest()
    {
        Write("models/post.glb", PostModel());
        Renderer.ScreenSize = Vector2(Screen.Width(), Screen.Height());
        Eye.Background = Color::Clear;
        Eye.GetTransform().LookAt({0, 1, 0});
    }

    GameObject& Spawn(const std::string& key, Vector3 position = {})
    {
        return Create(position).Instantiate(*Content().Require<Template>(key));
    }

    /// Draws a frame, and returns what it shows of a point in the world.
    Pixel Shown(Vector3 point)
    {
        // Reset before drawing, so that a test can read the draw calls of this frame alone
        // afterwards.
        Gpu::Statistics() = {};
        Renderer.DrawScreen(Screen);
        const Vector3 at = Eye.WorldToScreenPoint(point);
        // The projected y counts from the bottom and image rows count from the top: with a height
        // of 180, y = 179 is row 0.
        return Screen.ReadPixels().At(int(at.x), Screen.Height() - 1 - int(at.y));
    }

    // Declared before the render target, which needs a current context when it is created and
    // still when it is destroyed. It is optional so that a test can replace it.
    std::optional<OffscreenContext> Context{std::in_place};
    RenderTarget Screen{320, 180};
    RenderSystem& Renderer = TheWorld.GetSystem<RenderSystem>();
    Camera& Eye = Create({0, 3, -7}).AddComponent<Camera>();
};

TEST_F(DrawingTest, SkinFollowsItsBonesAlsoThoseOfAnotherBody)
{
    GameObject& body = Spawn("post");
    EXPECT_THAT(Shown({0, 1.8f, 0}), IsRed());
    body.FindRecursive("Top")->GetTransform().SetPosition({2, 2, 0});
    // The upper part has followed its bone sideways, so its old place is empty.
    EXPECT_THAT(Shown({0, 1.8f, 0}), IsClear());
    EXPECT_THAT(Shown({1.8f, 1.8f, 0}), IsRed());

    body.GetComponentInChildren<MeshRenderer>()->SetEnabled(false);
    // Placed behind the camera, which stands at z = -7 and looks towards the origin.
    auto& part = *Spawn("post", {0, 0, -50}).GetComponentInChildren<SkinnedMeshRenderer>();
    EXPECT_THAT(Shown({1.8f, 1.8f, 0}), IsClear());
    EXPECT_EQ(Gpu::Statistics().DrawCalls, 1) << "what is out of sight is not drawn";
    // Now drawn where the other body's bones are, although its own object is still at z = -50.
    // Visibility therefore has to be judged by the bones and not by the object.
    part.Bones = {body.FindRecursive("Rig"), body.FindRecursive("Top")};
    EXPECT_THAT(Shown({1.8f, 1.8f, 0}), IsRed());
}

TEST_F(DrawingTest, MaterialsTextureBlendAndAdd)
{
    Material& material = Spawn("post").GetComponentInChildren<MeshRenderer>()->Parts[0].Surface;
    // Unlit and of one colour, so the ripple cannot change the result and the blended values below
    // can be calculated.
    material = {
        .BaseTexture = std::make_shared<Texture>(Image(2, 2, {0, 255, 0, 255})), .Ripple = 0.1f, .IsUnlit = true};
    EXPECT_THAT(Shown({0, 1, 0}), IsGreen());

    Eye.Background = Color{1, 0, 0, 1};
    material.BaseColor.A = 0.5f;
    // Half-transparent green over red: translucent gives 255 * 0.5 = 128 for both. Additive leaves
    // the red at 255 and adds 128 of green.
    for (const auto& [blend, red] :
         {std::pair(Material::Blending::Translucent, 128), {Material::Blending::Additive, 255}})
    {
        material.Blend = blend;
        const Pixel shown = Shown({0, 1, 0});
        EXPECT_NEAR(shown.R, red, 6);
        EXPECT_NEAR(shown.G, 128, 6);
    }
}

TEST_F(DrawingTest, OutlineSurroundsTheJointSilhouetteOnly)
{
    GameObject& creature = Spawn("post");
    auto& outline = creature.AddComponent<Outline>();
    outline.Tint = {0, 1, 0, 1};
    outline.Width = 30;
    // Attached after the outline exists, so it stays without one until Reinitialize gathers the
    // renderers again.
    Spawn("post", {0.4f, 0, 0}).SetParent(&creature);
    EXPECT_THAT(Shown({-0.32f, 1, -0.25f}), IsGreen());
    // 0.4 + 0.32 = 0.72, which is as far to the right of the second post as the point before is to
    // the left of the first.
    EXPECT_THAT(Shown({0.72f, 1, -0.25f}), IsClear());

    outline.Reinitialize();
    EXPECT_THAT(Shown({0.72f, 1, -0.25f}), IsGreen());
    // The posts overlap between their axes, and no line may be drawn where one ends inside the
    // other.
    for (const float x : {0.0f, 0.1f, 0.3f, 0.4f})
        EXPECT_THAT(Shown({x, 1, -0.25f}), IsRed());
    outline.SetEnabled(false);
    EXPECT_THAT(Shown({-0.32f, 1, -0.25f}), IsClear());
}

TEST_F(DrawingTest, ParticlesTrailsAndBeamsShowInOneDrawCall)
{
    Write("effects/spark.json", R"({"Emitters": [{"Sprite": "Disc", "Burst": 1, "Direction": [1, 0, 0], "Spread": 0,
        "Speed": [2, 2], "Gravity": 8, "Additive": 0, "Colors": ["#00ff00"]}]})");
    Write("effects/ray.json", R"({"Trail": {"Lifetime": 2, "Additive": 0, "Colors": ["#00ff00"]},
        "Beam": {"Additive": 0, "Width": 0.6}})");
    Spawn("spark", {0, 2, 0});
    GameObject& ray = Spawn("ray", {-3, 0, 0});
    // Half a second in four steps. The particle starts at (0, 2, 0), flies 2 * 0.5 = 1 sideways
    // and falls 8 * 0.5 * 0.5 / 2 = 1, so it is at (1, 1, 0). Meanwhile the ray climbs from 0 to 3
    // and leaves its trail at x = -3.
    for (int step = 0; step < 4; ++step)
    {
        ray.GetTransform().SetPosition({-3, float(step), 0});
        Play(0.125f);
    }
    EXPECT_THAT(Shown({1, 1, 0}), IsGreen());
    EXPECT_THAT(Shown({-3, 2, 0}), IsGreen());
    // The beam has no target yet and draws nothing. Once it has one at (1, 3, 0), this point is
    // halfway along it.
    EXPECT_THAT(Shown({-1, 3, 0}), IsClear());

    ray.GetComponent<Beam>()->Target = Create({1, 3, 0});
    EXPECT_GT(Shown({-1, 3, 0}).A, 200);
    EXPECT_EQ(Gpu::Statistics().DrawCalls, 2) << "the effects, and the finishing pass";
}

TEST_F(DrawingTest, QualityLevelsDecideWhatCastsAShadow)
{
    // Without its skin the model counts as rigid, in contrast to the skinned post that is spawned
    // further down.
    Write("models/tree.glb", PostModel(R"(, "skin": 0)", ""));
    Create().AddComponent<SceneLighting>(Lighting{.SunDirection = {0, 1, 1}, .ShadowRadius = 8});
    GameObject& floor = Spawn("tree");
    // The model is 2 high, so at y = -2 its top forms a floor at y = 0.
    floor.GetTransform().SetLocalPose({0, -2, 0}, NoRotation, {24, 1, 24});
    MeshRenderer& ground = *floor.GetComponentInChildren<MeshRenderer>();
    ground.Shadows = ShadowCasting::Off;
    ground.Parts[0].Surface.Rim = 0;
    GameObject& tree = Spawn("tree", {-2, 0, 0});
    tree.GetComponentInChildren<MeshRenderer>()->Shadows = ShadowCasting::Static;
    Spawn("post", {2, 0, 0});
    Create().AddComponent<GroundDecal>();

    // Compares a point with one 0.9 to its right, which makes the check independent of the
    // ground's brightness. The sun stands towards +Z, so shadows fall towards -Z.
    const auto isShaded = [&](float x, float z) { return Shown({x, 0, z}).R < Shown({x + 0.9f, 0, z}).R - 20; };
    // The decal darkens the ground at every level, the static tree casts from level 1 on, and the
    // skinned post at level 2 alone. Level 1 comes last because the check after the loop needs it.
    for (const int level : {0, 2, 1})
    {
        Renderer.Quality = QualitySettings::OfLevel(level);
        EXPECT_TRUE(isShaded(0, 0)) << level;
        EXPECT_EQ(isShaded(-2, -1), level >= 1) << level;
        EXPECT_EQ(isShaded(2, -1), level == 2) << level;
    }

    // The static shadow has not changed since the last frame, so this count does not include
    // redrawing it. Moving the tree has to bring those extra draw calls back, and the shadow has
    // to follow.
    const int withKeptShadows = Gpu::Statistics().DrawCalls;
    tree.GetTransform().SetPosition({-3, 0, 0});
    Shown({});
    EXPECT_GT(Gpu::Statistics().DrawCalls, withKeptShadows);
    EXPECT_TRUE(isShaded(-3, -1));
}

TEST_F(DrawingTest, TheHazeLiesAlongTheGroundSoThatFromHighAboveTheGroundBelowIsClear)
{
    Write("models/block.glb", PostModel(R"(, "skin": 0)", ""));
    Create().AddComponent<SceneLighting>(
        Lighting{.Horizon = Color::Hex(0xffffff), .FogStart = 20, .FogEnd = 60, .FogMax = 0.9f});
    Spawn("block").GetTransform().SetLocalScale({12, 1, 12});
    const Vector3 top{0, 2, 0};
    const Vector3 side{0, 1, -3};

    // As far from the camera each time: straight down from high above, and along the ground.
    Eye.GetTransform().SetPosition(top + Vector3(0.5f, 65, 0));
    Eye.GetTransform().LookAt(top);
    EXPECT_THAT(Shown(top), IsRed()) << "from above";
    Eye.GetTransform().SetPosition(side + Vector3(0, 0, -65));
    Eye.GetTransform().LookAt(side);
    EXPECT_THAT(Shown(side), testing::Not(IsRed())) << "along the ground";
}

TEST_F(DrawingTest, CaptureKeepsTransparencyAndWorksUnderANewContext)
{
    Spawn("post");
    const Image first = Eye.Capture(64, 96);
    // Everything created on the graphics card is lost with the old context, so the camera has to
    // build it anew for the second capture.
    Context.reset();
    Context.emplace();
    const Image second = Image::Decode(Eye.Capture(64, 96).EncodePng());
    EXPECT_THAT(second.At(32, 48), IsRed());
    EXPECT_THAT(second.At(2, 2), IsClear());
    // The second image went through PNG and the first did not, so equality also shows that
    // encoding loses nothing, transparency included.
    EXPECT_TRUE(std::ranges::equal(first.Pixels(), second.Pixels()));

    // Without a background colour the sky is drawn instead, and it is opaque even in the corner
    // that was clear before.
    Eye.Background.reset();
    EXPECT_EQ(Eye.Capture(64, 96).At(2, 2).A, 255) << "the sky";
}
} // namespace Brackenvow::Testing
