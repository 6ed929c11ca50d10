/*
 * Sets up battles with chosen fighters and plays them through the finger. Begin must come first,
 * since it creates the app that everything else uses: it rewrites the content tables, starts the
 * game and waits for the first own turn. StartAiming, PointAt and Release build on each other to
 * make one drag, and Cast adds the wait for its effect. What a drag has picked is read back from
 * the creatures' outlines through RoleOf.
 */
#include "BattleTest.h"

#include "engine/render/Gpu.h"
#include "engine/render/Outline.h"
#include "engine/ui/Manager.h"
#include "game/battle/states/GameOverState.h"
#include "game/battle/ui/GameCardHolderUI.h"
#include "game/battle/ui/GameCreaturesSelectionsUI.h"
#include "support/ScreenTexts.h"

namespace Brackenvow::Testing
{

namespace
{

void Train(CreatureRow& row, const Fighter& fighter)
{
    constexpr float levelWithFourSlots = 9;
    row.Level = levelWithFourSlots;
    row.Abilities = fighter.Knows;
    row.HealthMax = fighter.Health;
}

// Counts from zero, while the names on screen count from one: card 0 is "Card1".
std::string CardName(std::size_t card)
{
    return "Card" + std::to_string(card + 1);
}

} // namespace

void BattleTest::Begin(BattleSetup setup)
{
    // Takes copies, including the caller's own edit before this one replaces it. That edit runs
    // first, so the fighters' level, abilities and health win over whatever it sets in the same
    // rows.
    setup.Options.Backend.EditTables = [own = setup.Own, enemies = setup.Enemies,
                                        edit = setup.Options.Backend.EditTables](StandIn::Tables& tables) {
        if (edit)
            edit(tables);
        for (std::size_t index = 0; index < own.size(); ++index)
            Train(tables.Starters.at(index), own[index]);
        std::vector<CreatureRow>& rows = tables.Chapters.at(0).Missions.at(0).Enemies;
        // Fewer enemies than the mission has cut its list short, and more append blank rows, which
        // Train then fills only in part.
        if (!enemies.empty())
            rows.resize(enemies.size());
        for (std::size_t index = 0; index < enemies.size(); ++index)
            Train(rows[index], enemies[index]);
    };
    App.emplace(setup.Options);
    App->AwaitMenu();

    // The bar lists the party backwards.
    std::vector<int> party;
    // Two fighters give the party {1, 0}, and an empty side gives the content's three as {2, 1,
    // 0}.
    for (int place = setup.Own.empty() ? 3 : static_cast<int>(setup.Own.size()); place > 0; --place)
        party.push_back(place - 1);
    App->Get<ChaptersContainer>().Chapters.at(0)->ChapterLevelEnvironment = setup.Arena;
    App->StartBattle(GameMode::PVE, 0, 0, party);
    App->AwaitOwnTurn();
    App->Engine().Run(1.5);
}

// Judges by colour alone: an outline that is off or fully transparent means no role, one without
// red a possible target, and one with any red a chosen target.
UnitOutline BattleTest::RoleOf(const WorldCreature& creature)
{
    const Outline& outline = creature.GetOutline();
    if (!outline.IsEnabled() || outline.Tint.A == 0)
        return UnitOutline::None;
    return outline.Tint.R == 0 ? UnitOutline::Possible : UnitOutline::Target;
}

void BattleTest::Select(std::size_t own)
{
    App->Hand().Tap("Creature" + std::to_string(own + 1));
    // A failure here ends only this helper, and the test goes on.
    ASSERT_TRUE(Own(own).IsSelected());
}

// Leaves the finger down, near the right edge of the canvas, so a release has to follow.
void BattleTest::StartAiming(std::size_t card)
{
    App->Hand().Press(CardName(card));
    const Vector2 screen = App->Get<UI::Manager>().CanvasSize();
    App->Hand().MoveTo({screen.x - 20, screen.y * 0.4f}, 1);
}

void BattleTest::PointAt(const WorldCreature& creature)
{
    App->Hand().MoveTo(App->Hand().LocateInWorld(creature.GetTransform().Position() + Axis::Up), 1);
}

void BattleTest::Release(std::size_t card)
{
    StartAiming(card);
    const AbilityPhaseDto phase = App->Get<GameCardHolderUI>().Cards().at(card)->Ability()->Snapshot()->Phases->front();
    const CreatureList all = Runtime().Teams.AllCreatures();
    const auto has = [](UnitOutline role) { return [role](const auto& each) { return RoleOf(*each) == role; }; };
    // Roles are read anew for each creature, as every pick changes them. With two to select among
    // three enemies, the first two are passed over and the third is left out, since touching it
    // would push out the oldest pick.
    for (const Handle<WorldCreature>& creature : all)
    {
        if (has(UnitOutline::Possible)(creature) &&
            std::ranges::count_if(all, has(UnitOutline::Target)) < phase.CreaturesToSelect)
            PointAt(*creature);
    }
    App->Hand().Release();
}

void BattleTest::Cast(std::size_t card)
{
    Release(card);
    App->Await("the cast to begin", [this] { return IsCastPlaying(); });
    App->Await("the cast to end", [this] { return !IsCastPlaying(); });
    App->Engine().Step(2);
}

bool BattleTest::IsCastPlaying()
{
    return std::ranges::any_of(Runtime().Teams.AllCreatures(), [](const auto& creature) {
        return std::ranges::any_of(creature->BaseAbilities, &CreatureAbility::AbilityInProcess);
    });
}

bool BattleTest::EndTurn()
{
    // Without the wait for a new turn number, AwaitOwnTurn could be content with the turn that is
    // just ending. A finished game never reaches a new number, so that ends the wait too.
    const int turn = Runtime().CurrentTurn.Value();
    App->Hand().Tap("EndTurn");
    App->Await("the turn to end", [&] { return Runtime().CurrentTurn.Value() != turn || App->IsIn<GameOverState>(); });
    return App->AwaitOwnTurn();
}

void BattleTest::ExpectNothingWasCast()
{
    for (const Handle<WorldCreature>& creature : Runtime().Teams.AllCreatures())
        EXPECT_EQ(RoleOf(*creature), UnitOutline::None);
    App->AwaitOwnTurn();
    EndTurn();
    // Reads the health from the room's creature, not from the one on the field. It holds only if
    // no enemy was hurt earlier in the battle.
    for (const Handle<WorldCreature>& enemy : Runtime().Teams.EnemyCreatures())
        EXPECT_EQ(enemy->Core()->HealthCurrent().Value(), enemy->Snapshot()->HealthMax);
}

void BattleTest::Look(const std::string& name)
{
    // The first picture also draws the scenery's shadows, which later frames reuse.
    App->Engine().GetEngine().Screenshot();
    // Cleared after the first picture, so that the budget is measured on the second alone.
    Gpu::Statistics() = {};
    App->Engine().Screenshot("battle-" + name);
    RecordProperty(name, std::to_string(Gpu::Statistics().DrawCalls) + " draw calls, " +
                             std::to_string(Gpu::Statistics().Triangles) + " triangles");
    EXPECT_LE(Gpu::Statistics().DrawCalls, 120) << name;
    EXPECT_LE(Gpu::Statistics().Triangles, 50'000) << name;
    EXPECT_THAT(ClippedTexts(App->GetWorld()), testing::IsEmpty()) << name;
}

} // namespace Brackenvow::Testing
