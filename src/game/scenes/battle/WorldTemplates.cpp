/*
 * Registers the templates from which a battle's creatures, their bars and the numbers for changed
 * health are made. Creatures get one template for each type listed in the metrics asset, with that
 * type's measurements captured in the callback, while bar and number are the same for all. A
 * creature's shell has the collider, the anchors for effects, the shadow and the selection mark.
 * The tutorial window on the bar later looks for that collider among its parents, so a bar has to
 * hang below a creature.
 */
#include "game/scenes/battle/WorldTemplates.h"

#include "engine/assets/AssetCatalogue.h"
#include "engine/assets/JsonAssets.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/GroundDecal.h"
#include "engine/render/Outline.h"
#include "engine/scene/MathJson.h"
#include "engine/ui/Node.h"
#include "engine/ui/views/TutorialHighlight.h"
#include "game/battle/creatures/WorldCreature.h"
#include "game/battle/effects/VFXTarget.h"
#include "game/battle/ui/BarSprite.h"
#include "game/battle/ui/CreatureBar.h"
#include "game/battle/ui/GameHealthReactorUI.h"
#include "game/battle/ui/HorizontalLayoutPlacement.h"
#include "game/battle/ui/StatusBar.h"
#include "game/foundation/data/TemplateLibrary.h"
#include "game/foundation/ui/UiIds.h"
#include "game/menus/overlays/HiddenWhileLoading.h"
#include "game/scenes/battle/CreatureWindow.h"
#include "game/scenes/theme/Theme.h"

namespace Brackenvow
{

namespace
{

using namespace UI;

/// Of one type's bare body, in metres.
struct BodyMetrics
{
    float BodyScale = 1;
    Vector3 Center{0};
    Vector3 Size{1};
    std::map<VFXTargetSpawnPoint, Vector3> Anchors;
};
// Boost.Describe knows only the members listed here, so a new field must be added to this list
// before code that walks the struct can see it.
BOOST_DESCRIBE_STRUCT(BodyMetrics, (), (BodyScale, Center, Size, Anchors))

struct CreatureMetrics
{
    float BarHeight = 2;
    std::map<CreatureType, BodyMetrics> Types;
};
BOOST_DESCRIBE_STRUCT(CreatureMetrics, (), (BarHeight, Types))

constexpr float IconSize = 30;

VFXTarget::Anchors BuildAnchors(GameObject& root, const BodyMetrics& body)
{
    using enum VFXTargetSpawnPoint;
    VFXTarget::Anchors anchors;
    for (const VFXTargetSpawnPoint point : {Head, Body, FeetL, FeetR, HandL, HandR, SpellCastStart, Ground})
    {
        // Not named as the bones are, which are found by name.
        GameObject& anchor = root.CreateChild(EnumName(point) + " anchor");
        // The ground is the creature's origin and needs no entry in the metrics. The other seven
        // points must all have one, since at() throws std::out_of_range for a missing key.
        anchor.GetTransform().SetLocalPosition(point == Ground ? Vector3(0) : body.Anchors.at(point));
        anchors[point] = anchor;
    }
    return anchors;
}

// Glow and ring are two decals on one object, so a single switch shows or hides the whole mark.
GameObject& BuildSelectionMark(GameObject& root)
{
    GameObject& mark = root.CreateChild("Selection mark");
    for (const auto& [sprite, opacity] :
         {std::pair(ParticleSprite::Glow, 0.75f), std::pair(ParticleSprite::Ring, 1.0f)})
    {
        auto& decal = mark.AddComponent<GroundDecal>();
        decal.Sprite = sprite;
        decal.Tint = Theme::Amber.WithAlpha(opacity);
        decal.Size = Vector3(1.5f);
    }
    mark.SetActive(false);
    return mark;
}

void BuildShell(GameObject& root, const BodyMetrics& body)
{
    root.Tag = "Creature";
    // Roomy enough for a finger, but without wings and tail, which would hide the neighbour from it. It reaches below
    // the feet, so that the ray that grounds the creature passes through.
    const float height = body.Size.y + 0.3f;
    // Only the height follows the body. With a body 1 high, the height is 1.3 and the centre 0.6,
    // so the box spans -0.05 to 1.25. CreatureWindow projects this same box, so a change here also
    // alters the tutorial's frame.
    root.AddComponent<BoxCollider>(Vector3(0, height / 2 - 0.05f, 0.1f), Vector3(1.25f, height, 1.45f));
    root.AddComponent<VFXTarget>(BuildAnchors(root, body));
    auto& shadow = root.AddComponent<GroundDecal>();
    root.AddComponent<WorldCreature>(root.AddComponent<Outline>(), shadow, BuildSelectionMark(root));
}

void BuildBar(GameObject& root)
{
    const Node bar = Node(root).AsWorldCanvas(104, 20).With<HiddenWhileLoading>();
    const Node health = bar.Child("Health").Fill().Box(Theme::Groove);
    // Leaves 2.5 of the groove free on every side: (104 - 99) / 2 across and (20 - 15) / 2 in
    // height.
    const Node fill = health.Child("Fill").Size(99, 15).At(Anchor::Left, 2.5f).Box(Theme::GreenFill);
    auto& value = health.Child("Value").Fill({0, -3}).Label("", Theme::Badge).Get<Text>();

    const auto row = [&](std::string name, Vector2 anchor, Vector2 offset,
                         float spacing) -> HorizontalLayoutPlacement& {
        return bar.Child(std::move(name))
            .Size(0)
            .At(anchor, offset.x, offset.y)
            .Add<HorizontalLayoutPlacement>(spacing);
    };
    const Template icon{"Effect icon", [](GameObject& object) { Node(object).Size(IconSize).Picture(nullptr); }};
    // The sign of the spacing gives the direction. The upper row starts at (15, 17) from the bar's
    // top left corner and steps 30 to the right, and the side row starts 17 left of the bar and
    // steps 30 to the left.
    auto& status = bar.Add<StatusBar>(icon, row("Top", Anchor::TopLeft, {IconSize / 2, IconSize / 2 + 2}, IconSize),
                                      row("Left", Anchor::Left, {-IconSize / 2 - 2, 0}, -IconSize));
    bar.Add<CreatureBar>(health.Add<BarSprite>(fill.Get<UI::Panel>(), value, Theme::RedFill), status);

    // A child of the bar, because CreatureWindow measures against its parent's rectangle. It also
    // reads the TutorialHighlight of its own object without a null check, so the two belong
    // together.
    const Node window = bar.Child("Tutorial window").IgnoreLayout().Tagged(UiIds::CombatTutorial::Enemy);
    window.Add<TutorialHighlight>();
    window.Add<CreatureWindow>();
}

void BuildHealthNumber(GameObject& root)
{
    // A copy, so that size and outline do not change the theme's banner style.
    TextStyle style = Theme::Banner.Sized(42);
    style.OutlineWidth = 4;
    const Node number = Node(root).AsWorldCanvas(160, 60).With<HiddenWhileLoading>();
    // One above the world's order, which puts the number in front of canvases at that order.
    number.Get<Canvas>().SortingOrder = Order::World + 1;
    number.Add<GameHealthReactorUI>(number.Label("", style).Get<Text>());
}

} // namespace

void RegisterWorldTemplates(TemplateLibrary& templates, const AssetCatalogue& catalogue)
{
    const auto metrics = catalogue.Require<CreatureMetrics>("data/CreatureMetrics");
    for (const auto& entry : metrics->Types)
    {
        // The template's name is the enum's name, so a type that is absent from the metrics has no
        // template. The body is copied into the callback because the metrics handle ends with this
        // function.
        templates.Register(
            {EnumName(entry.first), [body = entry.second](GameObject& root) { BuildShell(root, body); }});
    }
    templates.Register({"CreatureBar", BuildBar});
    templates.Register({"HealthChangeNumber", BuildHealthNumber});
}

} // namespace Brackenvow
