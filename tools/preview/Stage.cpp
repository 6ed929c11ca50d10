/*
 * Turns one picture into a scene and plays it by advancing a clock in small steps. Setting a
 * picture replaces the old scene, adds the props in their listed order and the camera last, so a
 * name can refer only to objects that exist by then. Time restarts at 0 for each picture, while
 * the clock itself runs on.
 */
#include "Stage.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Tweens.h"
#include "engine/animation/VirtualCamera.h"
#include "engine/platform/StageSystems.h"
#include "engine/render/Beam.h"
#include "engine/render/Camera.h"
#include "engine/render/GroundDecal.h"
#include "engine/render/Outline.h"
#include "engine/render/SceneLighting.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace Brackenvow::Preview
{
Stage::Stage(AssetCatalogue assets) : _assets(std::move(assets))
{
    AddStageSystems(_world);
    _world.RegisterScene("Stage", {.Build = [](Scene&) {}});
}

void Stage::Set(const Picture& picture)
{
    _root = _world.LoadScene("Stage", LoadSceneMode::Single).CreateObject("Stage");
    _time = 0;
    if (!picture.Lighting.empty())
        _root->AddComponent<SceneLighting>(*_assets.Require<Lighting>(picture.Lighting));
    for (const Prop& prop : picture.Props)
        AddProp(prop, picture.Times.empty() ? 0 : picture.Times.back());
    AddCamera(picture);
}

void Stage::PlayUntil(float time)
{
    // The body runs at least once, so a time of 0 still updates the world. From 0 to 0.04 the
    // steps are about 0.0167, 0.0167 and 0.0067; the tolerance keeps rounding from adding a sliver
    // of a step.
    do
    {
        const float step = std::clamp(time - _time, 0.0f, 1 / 60.0f);
        _time += step;
        _clock.Advance(std::chrono::duration_cast<TimeSpan>(std::chrono::duration<float>(step)));
        _world.Update();
        _world.EndFrame();
    } while (_time < time - 1e-4f);
}

void Stage::AddProp(const Prop& prop, float lastTime)
{
    GameObject& parent = prop.Parent.empty() ? *_root : Find(prop.Parent);
    GameObject& object = parent.Instantiate(*_assets.Require<Template>(prop.Model));
    Transform& transform = object.GetTransform();
    transform.SetLocalPose(prop.Position, FromEuler({0, prop.Yaw, 0}), Vector3(prop.Scale));
    // The target is read while the object stands at its final place, so this must precede the move
    // back. With a velocity of 2 along x and a last time of 1.5, it starts 3 units short.
    Tweens::Move(object, transform.Position(), lastTime).SetEase(Ease::Linear);
    transform.SetPosition(transform.Position() - prop.Velocity * lastTime);

    for (const std::string& part : prop.Parts)
        AddPart(object, part);
    if (!prop.Animator.empty())
    {
        // Without transitions the state is shown whatever the parameters are.
        auto held = std::make_shared<AnimatorController>(*_assets.Require<AnimatorController>(prop.Animator));
        // Only this copy is changed, not the controller that the catalogue returned.
        held->Transitions.clear();
        object.AddComponent<Animator>(held).Play(prop.State.empty() ? held->Entry : prop.State, 0);
    }
    object.AddComponent<Outline>().Tint = prop.Outline;
    if (prop.Shadow > 0)
        object.AddComponent<GroundDecal>().Size = Vector3(prop.Shadow);
    if (Beam* beam = object.GetComponent<Beam>())
    {
        beam->Target = _root->CreateChild("Beam target");
        beam->Target->GetTransform().SetPosition(prop.BeamTo);
    }
}

void Stage::AddPart(GameObject& body, const std::string& key)
{
    // The body's own bones come first in the search, since the part is its last child.
    GameObject& part = body.Instantiate(*_assets.Require<Template>(key));
    // Binds the part's meshes to the body's skeleton by bone name. A name that the body lacks can
    // still be found in the part itself.
    for (SkinnedMeshRenderer* mesh : part.GetComponentsInChildren<SkinnedMeshRenderer>())
        for (Handle<GameObject>& bone : mesh->Bones)
            bone = body.FindRecursive(bone->Name);
}

void Stage::AddCamera(const Picture& picture)
{
    Shot shot = {picture.From, LookRotation(picture.At - picture.From), picture.FieldOfView};
    // A named camera replaces the whole shot, field of view included.
    if (!picture.Camera.empty())
        shot = Find(picture.Camera).GetOrAddComponent<VirtualCamera>().GetShot();

    Camera& camera = _root->CreateChild("Camera").AddComponent<Camera>();
    camera.GetTransform().SetLocalPose(shot.Position, shot.Rotation, Vector3(1));
    camera.FieldOfView = shot.FieldOfView;
    camera.Background = picture.Background;
    if (picture.Camera.empty())
        camera.DesignAspect = 0;
}

// Throws if nothing is found, so callers can use the result unchecked.
GameObject& Stage::Find(const std::string& name)
{
    GameObject* object = _root->FindRecursive(name);
    if (!object)
        throw std::runtime_error("No prop has an object named \"" + name + "\".");
    return *object;
}
} // namespace Brackenvow::Preview
