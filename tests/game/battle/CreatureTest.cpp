/*
 * Checks how creatures are named, placed, built and shown. The first two tests do without a
 * battle: one calls the generator's name table directly, the other steps a small scene. The rest
 * start one through Begin and look at the objects in it, or have the factory build further
 * creatures from an edited copy of a live creature's snapshot and state.
 */
#include "BattleTest.h"
#include "base/Json.h"
#include "engine/animation/Animator.h"
#include "engine/render/EffectPlayer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Node.h"
#include "game/battle/Player.h"
#include "game/battle/creatures/CreatureFactory.h"
#include "game/battle/creatures/CreatureGenerator.h"
#include "game/battle/creatures/PlaceCreatures.h"
#include "game/battle/creatures/UnitAnimator.h"
#include "game/battle/ui/CameraParallel.h"
#include "game/battle/ui/CreatureBar.h"
#include "game/battle/ui/HealthChangeView.h"
#include "shared-data/rules/CaptureState.h"

namespace Brackenvow::Testing
{

using Creatures = BattleTest;

// Case is levelled and variant words are mapped to one spelling, while the number is kept. Words
// that are already right must pass through unchanged, so "Clothes" does not gain a second ending.
TEST(PartNames, AreSpeltAsTheCatalogueSpellsThem)
{
    const std::pair<const char*, const char*> cases[] = {{"Cap 3", "hat 3"},
                                                         {"Cloth 1", "clothes 1"},
                                                         {"Clothes 1", "clothes 1"},
                                                         {"EYE 4", "eyes 4"},
                                                         {"Eyes 2", "eyes 2"}};
    for (const auto& [name, key] : cases)
        EXPECT_EQ(CreatureGenerator::FixNames(name), key);
}

TEST(WorldViews, KeepFacingTheCameraAndShowAChangeWithoutItsSign)
{
    TestEngine engine;
    Scene& scene = engine.Load([](Scene&) {});
    GameObject& camera = scene.CreateObject("Camera");
    camera.AddComponent<Camera>();
    GameObject& view = scene.CreateObject("View");
    view.AddComponent<CameraParallel>();
    engine.Step();
    // Turned only after a first frame, so a view that took its direction just once would fail.
    camera.GetTransform().SetRotation(FromEuler({30, 70, 0}));
    engine.Step();
    // A product of -1 means that the two look in exactly opposite directions.
    EXPECT_NEAR(glm::dot(view.GetTransform().Forward(), camera.GetTransform().Forward()), -1, 1e-4f);

    auto& text = UI::Node::Screen(scene, "Screen").Child("Change").Label("", {}).Get<UI::Text>();
    view.AddComponent<HealthChangeView>(text).Init(-12);
    EXPECT_EQ(text.GetText(), "12");
}

TEST_F(Creatures, StandInFormationAndALoneOneTakesTheMiddle)
{
    Begin({.Own = {{}, {}}, .Enemies = {{}}});
    const PlaceCreatures& formation = App->Get<PlaceCreatures>();
    // Begin hands over the party backwards, so the second fighter in the bar gets the first place.
    // Own creatures stand from place 0 and enemies from place 3, which makes 4 the middle for a
    // lone enemy.
    EXPECT_EQ(Own(1).GetObject().Parent(), &formation.GetChildByIndex(0));
    EXPECT_EQ(Own(0).GetObject().Parent(), &formation.GetChildByIndex(1));
    EXPECT_EQ(Enemy(0).GetObject().Parent(), &formation.GetChildByIndex(4));

    const Vector3 across = Enemy(0).GetTransform().Position() - Own(0).GetTransform().Position();
    // More than 0.99 allows about eight degrees off the straight line to the enemy.
    EXPECT_GT(glm::dot(Own(0).GetTransform().Forward(), glm::normalize(across)), 0.99f);
    for (const Handle<WorldCreature>& creature : Runtime().Teams.AllCreatures())
        EXPECT_NEAR(creature->GetTransform().Position().y, 0, 0.15f);
}

TEST_F(Creatures, AreAssembledBodyFirstAndBuiltAsTheNodeLeftThem)
{
    Begin({.Own = {{{"bog_spit"}}}, .Enemies = {{}}});
    Cast(0);
    Player& side = *Runtime().Teams.EnemyTeam.Players.at(0);
    // Builds a further creature from copies, so the live enemy's own data stay as they are. The
    // state is captured after the cast and so carries its effect along, and only the health is
    // replaced. Places 3 and 5 are free, as the lone enemy stands on 4.
    const auto rebuild = [&](float health, std::size_t slot) -> WorldCreature& {
        const auto snapshot = std::make_shared<RoomPlayerCreatureSnapshotDto>(*Enemy(0).Snapshot());
        // Only the eyes and the skin lead to a mesh. "Empty" and a part that does not exist must
        // be passed over without harm, which leaves the two meshes counted below.
        snapshot->NftMetadataAttributes = std::make_shared<PartMap>(
            PartMap{{"Eyes", "Eye 2"}, {"Skins", "Skin 1"}, {"Caps", "Empty"}, {"Tail", "No such part"}});
        const auto state = std::make_shared<RoomPlayerCreatureStateDto>(CaptureState(Enemy(0)));
        state->HealthCurrent = health;
        WorldCreature& built =
            App->Get<CreatureFactory>().Create(std::make_shared<GamePlayDefaultCreature>(*side.Core, snapshot, state),
                                               side, App->Get<PlaceCreatures>().GetChildByIndex(slot));
        App->Await("the model", [&] { return built.IsVisualsReady(); });
        return built;
    };

    WorldCreature& poisoned = rebuild(40, 3);
    const auto meshes = poisoned.GetObject().GetComponentsInChildren<SkinnedMeshRenderer>();
    ASSERT_EQ(meshes.size(), 2u);
    // The order of the two meshes is left open, so the body is told by its greater number of
    // bones. The part may use only bones that the body has, or it would not move with it.
    const auto [part, body] = std::minmax(
        meshes[0], meshes[1], [](auto* left, auto* right) { return left->Bones.size() < right->Bones.size(); });
    EXPECT_THAT(part->Bones, testing::IsSubsetOf(body->Bones));
    // The effect came with the state and not by a cast on this creature, yet it must have its one
    // icon and its one visual effect.
    EXPECT_EQ(poisoned.GetCreatureBar()->GetObject().GetComponentsInChildren<UI::Image>().size(), 1u);
    EXPECT_EQ(poisoned.GetObject().GetComponentsInChildren<EffectPlayer>().size(), 1u);

    // The rules drop an effect by its definition without a word.
    poisoned.RemoveEffector(poisoned.Effectors().at(0)->Data());
    // The removal above is silent, so the bar is brought into line by this call, after which no
    // icon may be left.
    poisoned.HideDroppedEffectors();
    EXPECT_THAT(poisoned.GetCreatureBar()->GetObject().GetComponentsInChildren<UI::Image>(), testing::IsEmpty());

    WorldCreature& fallen = rebuild(0, 5);
    // Selecting a creature that was built with no health must not bring it out of its death pose.
    fallen.SetSelectionState(true);
    EXPECT_TRUE(fallen.IsDead());
    EXPECT_EQ(fallen.GetUnitAnimator()->Animators().at(0)->CurrentState(), "Death");
}

} // namespace Brackenvow::Testing
