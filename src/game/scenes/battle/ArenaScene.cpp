/*
 * Defines a battle's environment scene from three assets that share one name: the model, its
 * lighting and a stage file with positions and camera. Preparation loads the model asynchronously,
 * and the build then instantiates it and fills the scene data that battle code reads. A holder
 * shared by both steps carries the model from one to the other.
 */
#include "game/scenes/battle/ArenaScene.h"

#include "engine/animation/CameraBlender.h"
#include "engine/animation/FollowArm.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/assets/JsonAssets.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneLighting.h"
#include "engine/scene/MathJson.h"
#include "engine/scene/Scene.h"
#include "game/battle/effects/EnvironmentSceneData.h"
#include "game/battle/effects/SpawnPositionSyncPoint.h"

namespace Brackenvow
{

namespace
{

struct Spot
{
    Vector3 Position{0};
    float Yaw = 0;
};
// Lists the members for reflection by name. A field added to the struct has to be added here too,
// or code that relies on the description won't see it.
BOOST_DESCRIBE_STRUCT(Spot, (), (Position, Yaw))

struct Viewpoint
{
    Vector3 Position{0};
    Vector3 LookAt{0};
    float FieldOfView = 30;
};
BOOST_DESCRIBE_STRUCT(Viewpoint, (), (Position, LookAt, FieldOfView))

struct ArenaStage
{
    float Spacing = 1;
    float CenterOffset = 1;
    float GroupOffset = 4;
    Spot CreatureCenter;
    Viewpoint Camera;
};
BOOST_DESCRIBE_STRUCT(ArenaStage, (), (Spacing, CenterOffset, GroupOffset, CreatureCenter, Camera))

VirtualCamera& BuildCamera(Scene& scene, const Viewpoint& view)
{
    // The rendering camera and its blender sit on one object, while the viewpoint from the stage
    // file goes to a virtual camera on a separate mount.
    GameObject& eye = scene.CreateObject("Camera");
    eye.AddComponent<Camera>();
    eye.AddComponent<CameraBlender>();

    GameObject& aim = scene.CreateObject("Camera aim");
    aim.GetTransform().SetPosition(view.LookAt);

    GameObject& mount = scene.CreateObject("Battle camera");
    mount.GetTransform().SetPosition(view.Position);
    // Raised as high as the battle's opening move starts, so that the world is first seen from where it begins.
    mount.AddComponent<FollowArm>().VerticalArmLength = EnvironmentSceneData::OpeningArmLength;
    auto& camera = mount.AddComponent<VirtualCamera>();
    camera.FieldOfView = view.FieldOfView;
    // The camera is aimed at an object instead of being given a fixed rotation, so the view can
    // stay on the target while the arm height changes.
    camera.LookAt = aim;
    return camera;
}

void BuildArena(Scene& scene, const AssetCatalogue& catalogue, const std::string& name)
{
    scene.Instantiate(*catalogue.Require<Template>("environments/" + name))
        .AddComponent<SceneLighting>(*catalogue.Require<Lighting>("lighting/" + name));

    const auto stage = catalogue.Require<ArenaStage>("stages/" + name);
    GameObject& center = scene.CreateObject("Creature centre");
    // Yaw is the only rotation a stage file can give, so the creature centre always stands
    // upright.
    center.GetTransform().SetLocalPose(stage->CreatureCenter.Position, FromEuler({0, stage->CreatureCenter.Yaw, 0}),
                                       Vector3(1));
    center.AddComponent<SpawnPositionSyncPoint>();

    auto& data = center.AddComponent<EnvironmentSceneData>();
    data.Spacing = stage->Spacing;
    data.CenterOffset = stage->CenterOffset;
    data.GroupOffset = stage->GroupOffset;
    data.CreatureCenter = center;
    data.VirtualCamera = BuildCamera(scene, stage->Camera);
}

// The parameters are taken by value because the coroutine can outlive the call that started it,
// and references to the caller's arguments could dangle once it suspends.
Task<> Fetch(AssetCatalogue catalogue, std::string key, std::shared_ptr<std::shared_ptr<const Template>> held)
{
    *held = co_await catalogue.LoadAsync<Template>(std::move(key));
}

} // namespace

SceneDefinition ArenaScene(const AssetCatalogue& catalogue, const std::string& name)
{
    // Keeps the model loaded from the preparation to the build.
    const auto model = std::make_shared<std::shared_ptr<const Template>>();
    // Captures copies of the catalogue and the name, since both arguments may be gone when the
    // scene is finally loaded.
    const auto build = [=](Scene& scene) {
        // Empties the shared holder but keeps the model alive until this build returns. A later
        // load of the scene fills the holder again in its own preparation.
        const auto prepared = std::exchange(*model, nullptr);
        BuildArena(scene, catalogue, name);
    };
    return {.Build = build, .Prepare = [=](World&) { return Fetch(catalogue, "environments/" + name, model); }};
}

} // namespace Brackenvow
