/*
 * Turns the stage's data into objects. The village is built into a scene of its own from a
 * template and its lighting, while the cameras and creature slots go into the scene that the
 * caller passes, placed by the shots and spots of a MenuStage. A slot is a tagged object whose
 * children are gathered into the parts of a CreatureOnMainMenu.
 */
#include "game/scenes/menu/MenuStage.h"

#include "engine/animation/CameraBlender.h"
#include "engine/assets/JsonAssets.h"
#include "engine/render/Camera.h"
#include "engine/render/GroundDecal.h"
#include "engine/render/SceneLighting.h"
#include "engine/scene/MathJson.h"
#include "engine/scene/World.h"
#include "engine/ui/views/Tag.h"
#include "game/menus/creatures/CreatureOnMainMenu.h"
#include "game/menus/navigation/CameraTransitionUI.h"
#include "game/menus/navigation/CameraUIController.h"
#include "game/scenes/menu/MenuWidgets.h"

namespace Brackenvow
{

using namespace UI;

namespace
{

// One name serves three assets: the template under "environments/", the stage under "stages/" and
// the Lighting without a folder. MenuScenes.cpp spells it out again as the name of the scene.
const std::string Village = "MainMenu_Environment";

// Makes a canvas in the world, `height` above the parent's origin. It starts hidden, so whoever
// gets the marker has to activate it.
Node AddMarker(GameObject& parent, std::string name, Vector2 size, float height)
{
    const Node marker = Node(parent.CreateChild(std::move(name))).AsWorldCanvas(size.x, size.y).Active(false);
    marker.Object().GetTransform().SetLocalPosition({0, height, 0});
    return marker;
}

} // namespace

MenuStage MenuStage::Load(World& world)
{
    // Returns a copy, so the layout's stage does not depend on how long the catalogue keeps the
    // asset.
    return *world.GetSystem<AssetCatalogue>().Require<MenuStage>("stages/" + Village);
}

void BuildMenuEnvironment(Scene& scene)
{
    const auto& assets = scene.GetWorld().GetSystem<AssetCatalogue>();
    scene.Instantiate(*assets.Require<Template>("environments/" + Village));
    scene.CreateObject("Lighting").AddComponent<SceneLighting>(*assets.Require<Lighting>(Village));
}

CameraTransitionUI& AddMenuCameras(Scene& scene, const MenuStage& stage)
{
    GameObject& eye = scene.CreateObject("Camera");
    eye.AddComponent<Camera>();
    eye.AddComponent<CameraBlender>();
    eye.AddComponent<CameraUIController>();

    GameObject& spots = scene.CreateObject("Camera Locations");
    std::vector<CameraTransitionUI::CameraLocationData> locations;
    // The map has at most one shot for a location, so no location gets two cameras. One that is
    // absent from the stage gets none.
    for (const auto& [location, shot] : stage.Cameras)
    {
        auto& camera = spots.CreateChild(EnumName(location)).AddComponent<VirtualCamera>();
        camera.FieldOfView = shot.FieldOfView;
        // The position must be set before LookAt, which aims from where the camera stands. In the
        // other order it would keep an angle worked out from its old place.
        camera.GetTransform().SetPosition(shot.Position);
        camera.GetTransform().LookAt(shot.LookAt);
        locations.push_back({location, camera});
    }
    return spots.AddComponent<CameraTransitionUI>(std::move(locations));
}

CreatureOnMainMenu& AddCreatureSlot(Scene& scene, const MenuStage::Spot& spot, const Identifier& tag, SlotMarker marker)
{
    GameObject& slot = scene.CreateObject(tag.Name);
    slot.AddComponent<Tag>(tag);
    slot.GetTransform().SetPosition(spot.Position);
    // The stage gives the yaw in degrees and glm wants radians: 90 becomes about 1.571, a quarter
    // turn about the vertical axis.
    slot.GetTransform().SetRotation(glm::angleAxis(glm::radians(spot.Yaw), Axis::Up));

    // The bar hangs 2 above "Overhead", not above the slot directly, so moving that child moves
    // the bar with it.
    const Node health = AddMarker(slot.CreateChild("Overhead"), "Health", {160, 30}, 2);
    CreatureOnMainMenu::Parts parts{slot.CreateChild("Creature"), health.Object(), AddHealthBar(health)};
    parts.Shadow = slot.CreateChild("Shadow").AddComponent<GroundDecal>().GetObject();
    // The shadow starts hidden, as the health bar does, so a new slot shows neither.
    parts.Shadow->SetActive(false);
    // With SlotMarker::None, PlusIcon is left unset, so CreatureOnMainMenu has to allow for a slot
    // without one.
    if (marker == SlotMarker::Plus)
    {
        const Node plus = AddMarker(slot, "Plus", {88, 88}, 0.7f);
        plus.Box({.Fill = Theme::Night.WithAlpha(0.45f),
                  .Radius = Theme::Round,
                  .Edge = Theme::Cream.WithAlpha(0.85f),
                  .EdgeWidth = 3});
        // An inset of 24 on each side of the 88-wide canvas leaves 40 for the icon.
        Theme::AddIcon(plus.Child("Icon").Fill(24), "ui_plus", Theme::Cream);
        parts.PlusIcon = plus.Object();
    }
    return slot.AddComponent<CreatureOnMainMenu>(std::move(parts));
}

} // namespace Brackenvow
