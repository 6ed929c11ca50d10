/*
 * Checks which virtual camera the real camera follows and what shot such a camera yields. The
 * first test changes priorities between spans of play, so each expected position depends on where
 * the blend before it had got to. The second reads a shot directly, without playing any frames.
 */
#include "StageTest.h"
#include "engine/animation/CameraBlender.h"
#include "engine/animation/FollowArm.h"
#include "engine/render/Camera.h"

namespace Brackenvow::Testing
{
using VirtualCameraTest = StageTest;

TEST_F(VirtualCameraTest, BlendsToTheHighestPriorityAndTurnsBackWithoutAJump)
{
    Camera& camera = Create().AddComponent<Camera>();
    camera.GetObject().AddComponent<CameraBlender>().DefaultBlendTime = 2;
    auto& menu = Create({2, 0, 0}).AddComponent<VirtualCamera>();
    auto& shop = Create({10, 0, 0}).AddComponent<VirtualCamera>();
    shop.FieldOfView = 60;
    Play(0.1f);
    EXPECT_THAT(camera.GetTransform().Position(), IsNear(Vector3(2, 0, 0))) << "it cuts to the first";

    shop.Priority = 1;
    // Half of the blend time of 2 seconds: x is midway between 2 and 10, and the field of view of
    // 50 is midway to the shop's 60.
    Play(1);
    EXPECT_THAT(camera.GetTransform().Position(), IsNear(Vector3(6, 0, 0)));
    EXPECT_NEAR(camera.FieldOfView, 50, 0.01);

    menu.Priority = 2;
    // The way back starts from where the camera is, not from the shop: half of the way from 6 to 2
    // is 4.
    Play(1);
    EXPECT_THAT(camera.GetTransform().Position(), IsNear(Vector3(4, 0, 0)));

    menu.GetObject().Destroy();
    // With its target destroyed in mid-blend, the camera goes to the remaining one at once instead
    // of taking another 2 seconds.
    Play(0.1f);
    EXPECT_THAT(camera.GetTransform().Position(), IsNear(Vector3(10, 0, 0)));
}

TEST_F(VirtualCameraTest, ArmRaisesTheShotWhichStaysAimed)
{
    GameObject& centre = Create({1, 0, 0});
    centre.GetTransform().SetRotation(FromEuler({0, 180, 0}));
    auto& camera = Create().AddComponent<VirtualCamera>();
    camera.LookAt = centre;
    auto& arm = camera.GetObject().AddComponent<FollowArm>();
    arm.Target = centre;
    arm.ShoulderOffset = {0, 1, -4};
    arm.VerticalArmLength = 2;
    // The half turn of the target makes the offset (0, 1, 4), and the arm adds 2 upwards: (1, 0,
    // 0) + (0, 1, 4) + (0, 2, 0) = (1, 3, 4).
    EXPECT_THAT(camera.GetShot().Position, IsNear(Vector3(1, 3, 4)));
    // The aim is taken after the arm has moved the camera: from (1, 3, 4) to (1, 0, 0) is (0, -3,
    // -4), which has length 5.
    EXPECT_THAT(camera.GetShot().Rotation * Axis::Forward, IsNear(Vector3(0, -0.6f, -0.8f)));
}
} // namespace Brackenvow::Testing
