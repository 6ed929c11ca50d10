/*
 * Casts rays against box and mesh colliders, and checks that a camera's screen points and rays are
 * each other's inverse. Colliders are placed so that distances can be worked out by hand. The
 * ground test writes a model whose extras request a mesh collider and instantiates it before
 * casting. Raycast yields an empty result on a miss, which the tests use to show what must not be
 * hit.
 */
#include "StageTest.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"

namespace Brackenvow::Testing
{
class RaycastTest : public StageTest
{
protected:
    PhysicsSystem& Physics = TheWorld.GetSystem<PhysicsSystem>();
};

TEST_F(RaycastTest, TakesTheNearestEnabledColliderOfTheLayers)
{
    GameObject& far = Create({0, 0, 10});
    // The quarter turn lays the box's length of 4 along Z, so it reaches from 8 to 12 and is hit
    // at distance 8. A test that ignored rotation would find 9.5.
    far.GetTransform().SetLocalPose({0, 0, 10}, FromEuler({0, 90, 0}), {4, 1, 1});
    far.AddComponent<BoxCollider>();
    GameObject& near = Create({0, 0, 5});
    near.Layer = Layer::Named("Creatures");
    near.AddComponent<BoxCollider>();

    EXPECT_EQ(Physics.Raycast({}).value().Object.Get(), &near);
    // The mask holds only the default layer, so the ray passes through the nearer box, which is on
    // "Creatures".
    const RaycastHit hit = Physics.Raycast({}, Layer().Mask()).value();
    EXPECT_NEAR(hit.Distance, 8, 0.001);
    EXPECT_THAT(hit.Normal, IsNear(-Axis::Forward));
    // Both boxes reach only 0.5 above the axis, so a ray at 0.6 misses them.
    EXPECT_FALSE(Physics.Raycast({.Origin = {0, 0.6f, 0}}));
    EXPECT_FALSE(Physics.Raycast({.Direction = -Axis::Forward}));
    near.SetActive(false);
    EXPECT_EQ(Physics.Raycast({}).value().Object.Get(), &far);
}

TEST_F(RaycastTest, GroundingPassesTheCreaturesOwnBoxAndFindsTheModelsGround)
{
    Write("models/ground.glb", PostModel(R"("skin": 0)", R"("extras": {"Tag": "Ground", "Collider": "Mesh"})"));
    Create().Instantiate(*Content().Require<Template>("ground"));
    GameObject& creature = Create();
    // The box reaches from the creature's origin to 2 above it, so each ray below starts on its
    // underside and must not report it.
    creature.AddComponent<BoxCollider>(Vector3(0, 1, 0), Vector3(2));

    // Along the edge between two triangles: from above, and from the very surface.
    for (const float height : {3.0f, 2.0f})
    {
        creature.GetTransform().SetPosition({0, height, 0});
        const RaycastHit hit = Physics.Raycast({{0, height, 0}, -Axis::Up}).value();
        EXPECT_EQ(hit.Object->Tag, "Ground");
        EXPECT_THAT(hit.Point, IsNear(Vector3(0, 2, 0)));
        EXPECT_THAT(hit.Normal, IsNear(Axis::Up));
    }
    // The creature now stands at height 2, so this ray starts inside its box and still reports
    // nothing: it passes the post, and the mesh collider is no wider than the mesh.
    EXPECT_FALSE(Physics.Raycast({{0.3f, 3, 0}, -Axis::Up}));
}

TEST_F(RaycastTest, ScreenPointsAndRaysAgreeAndANarrowScreenLosesNothingAtTheSides)
{
    Camera& camera = Create({1, 3, -8}).AddComponent<Camera>();
    camera.GetTransform().LookAt({0, 0, 0});
    const Vector3 upperRight(3, 1, 0);
    std::vector<float> across;
    for (const Vector2 size : {Vector2(1280, 720), Vector2(1024, 768)})
    {
        TheWorld.GetSystem<RenderSystem>().ScreenSize = size;
        const Vector3 screen = camera.WorldToScreenPoint(upperRight);
        // Screen coordinates grow to the right and upwards, so a point to the upper right exceeds
        // both halves.
        EXPECT_TRUE(screen.x > size.x / 2 && screen.y > size.y / 2);
        const Ray ray = camera.ScreenPointToRay(screen);
        // Going along the ray by the distance from its origin has to lead back to the point that
        // was projected.
        EXPECT_THAT(ray.PointAt(glm::distance(ray.Origin, upperRight)), IsNear(upperRight));
        across.push_back(screen.x / size.x);
    }
    // The point sits at the same fraction of the width on 16:9 and on 4:3, so the horizontal view
    // is what stays fixed and the vertical view adapts.
    EXPECT_NEAR(across[0], across[1], 0.0001);
}
} // namespace Brackenvow::Testing
