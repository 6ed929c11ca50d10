#pragma once

#include "engine/scene/GameObject.h"
#include "engine/ui/Identifier.h"
#include "game/foundation/data/CameraTransitionData.h"

#include <map>

namespace Brackenvow
{

class CameraTransitionUI;
class CreatureOnMainMenu;

/// Where the village's cameras and creatures stand, as `stages/MainMenu_Environment.json` says.
struct MenuStage
{
    struct Shot
    {
        Vector3 Position{0};
        Vector3 LookAt{0};
        float FieldOfView = 40;
        BOOST_DESCRIBE_CLASS(Shot, (), (Position, LookAt, FieldOfView), (), ())
    };

    struct Spot
    {
        Vector3 Position{0};
        float Yaw = 0;
        BOOST_DESCRIBE_CLASS(Spot, (), (Position, Yaw), (), ())
    };

    static MenuStage Load(World& world);

    std::map<CameraLocation, Shot> Cameras;
    /// From left to right, as are the showcase's.
    std::vector<Spot> PartySlots;
    Spot InfoSlot;
    std::vector<Spot> ShowcaseSlots;
};
BOOST_DESCRIBE_STRUCT(MenuStage, (), (Cameras, PartySlots, InfoSlot, ShowcaseSlots))

/// The village and its light.
void BuildMenuEnvironment(Scene& scene);

/// The camera, and a virtual one for each location.
CameraTransitionUI& AddMenuCameras(Scene& scene, const MenuStage& stage);

enum class SlotMarker
{
    None,
    /// A plus shows while it is empty.
    Plus,
};

/// A tagged spot for a creature. Its health bar is below the child "Overhead".
CreatureOnMainMenu& AddCreatureSlot(Scene& scene, const MenuStage::Spot& spot, const UI::Identifier& tag,
                                    SlotMarker marker = SlotMarker::None);

} // namespace Brackenvow
