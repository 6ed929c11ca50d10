#pragma once

#include "game/battle/GameRuntimeData.h"
#include "game/battle/abilities/CreatureAbility.h"
#include "game/battle/creatures/WorldCreature.h"
#include "support/game/TestGame.h"

#include <gmock/gmock.h>

namespace Brackenvow::Testing
{

using Abilities = std::vector<std::string>;

struct Fighter
{
    Abilities Knows{"ember_flick"};
    float Health = 5000;
};

/// The first mission, with other abilities and health. An empty side keeps the content's.
struct BattleSetup
{
    /// In the order of the creature bar.
    std::vector<Fighter> Own;
    std::vector<Fighter> Enemies;
    std::string Arena = "FernGlade";
    TestGameOptions Options;
};

/// A battle of the whole game against the stand-in, played by the finger.
class BattleTest : public testing::Test
{
protected:
    /// Ends on the local player's first turn, with the hand dealt.
    void Begin(BattleSetup setup = {});

    GameRuntimeData& Runtime() { return App->Get<GameRuntimeData>(); }
    WorldCreature& Own(std::size_t index) { return *Runtime().Teams.PlayerCreatures().at(index); }
    WorldCreature& Enemy(std::size_t index) { return *Runtime().Teams.EnemyCreatures().at(index); }
    static float Health(const WorldCreature& creature) { return creature.HealthCurrent().Value(); }
    static UnitOutline RoleOf(const WorldCreature& creature);

    /// Taps its entry in the creature bar.
    void Select(std::size_t own);
    /// Presses the card and drags it out of the hand, onto empty ground.
    void StartAiming(std::size_t card);
    /// Without passing over anyone else.
    void PointAt(const WorldCreature& creature);
    /// Aims the selected creature's card at whoever comes first, and lets go.
    void Release(std::size_t card);
    /// The same, and waits until the cast has been played.
    void Cast(std::size_t card);
    bool IsCastPlaying();
    /// Taps the button, and waits for the next own turn. False if the game ends first.
    bool EndTurn();
    /// Waits out the node's answer to all that has been sent, by ending the turn.
    void ExpectNothingWasCast();
    /// Keeps a screenshot, and checks that its texts fit and that it is within the frame's budget.
    void Look(const std::string& name);

    std::optional<TestGame> App;
};

} // namespace Brackenvow::Testing
