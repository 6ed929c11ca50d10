/*
 * Feeds a game room records of its state, casts and ends of turns, and checks what its creatures
 * then show and what its callbacks report. Most cases build an Arena over two teams, take a record
 * of the room, edit it and hand it back through SetState, with null in place of the snapshot
 * because the room already has its players. Others start from a fresh room or a lone creature, to
 * see what depends on the rest of the room and what does not.
 */
#include "Arena.h"
#include "base/Json.h"

#include <climits>

namespace Brackenvow::Testing
{

using testing::ElementsAre;
using testing::IsEmpty;

namespace
{

// Makes a new record on the heap, since SetState takes a shared pointer and the tests edit the
// record before they pass it on.
std::shared_ptr<RoomStateDto> StateOf(const Arena& arena)
{
    return std::make_shared<RoomStateDto>(CaptureState(arena.Room));
}

} // namespace

TEST(Room, ReportsEachChangeOnceAndInOrder)
{
    std::vector<std::string> log;
    std::vector<Subscription> ticks;
    // The first callback uses room inside the room's own initialiser. That works because the
    // creatures it looks up exist only once SetState has brought the snapshot, after construction.
    // It must run once, although each send passes a snapshot.
    GamePlayDefaultRoom room(
        [&] {
            log.push_back("init");
            for (const std::string id : {"a1", "b1"})
            {
                const CreaturePtr creature = FindCreature(room, id);
                // The id is captured by value because the loop variable is gone when the tick
                // comes.
                ticks.push_back(creature->OnPreTurnTick().Subscribe([&, id] { log.push_back("pre " + id); }));
                ticks.push_back(creature->OnTurnTick().Subscribe([&, id] { log.push_back("tick " + id); }));
                ticks.push_back(creature->OnAfterTurnTick().Subscribe([&, id] { log.push_back("after " + id); }));
            }
        },
        [&](const PlayerPtr& player) { log.push_back(player ? "forward " + player->Snapshot()->UserId : "nobody"); },
        [&](GameRoomState state) { log.push_back(EnumName(state)); },
        [&](RoomStateEventType event) { log.push_back(EnumName(event)); });
    const auto send = [&](const char* forward, GameRoomState state, std::optional<RoomStateEventType> event = {}) {
        room.SetState(TwoTeams(),
                      std::make_shared<RoomStateDto>(RoomStateDto{.ForwardPlayerId = forward, .State = state}), event);
        // Empties the log with each call, so that an expectation sees only the events of its own
        // record.
        return std::exchange(log, {});
    };

    using enum GameRoomState;
    // When the turn goes to a, the other side's creature first gets its tick and after-tick; then
    // the callback names a, and a1 gets its pre-tick.
    EXPECT_THAT(send("a", InGame, RoomStateEventType::UserJoined),
                ElementsAre("init", "UserJoined", "InGame", "tick b1", "after b1", "forward a", "pre a1"));
    EXPECT_THAT(send("a", InGame), IsEmpty());
    EXPECT_THAT(send("b", InGame), ElementsAre("tick a1", "after a1", "forward b", "pre b1"));
    // A forward id that no player bears gives the callback a null player and ticks no creature.
    EXPECT_THAT(send("stranger", AfterGame), ElementsAre("AfterGame", "nobody"));
    EXPECT_THROW(room.SetState(nullptr, nullptr), std::invalid_argument);
}

TEST(Room, ACastRunsItsLoopsAndRestsForItsOwnersNextTurns)
{
    using enum AbilityApplicatorType;
    Arena arena(TwoTeams({.Loops = 2,
                          .CoolDown = 2,
                          .Phases = {{.Applicators = {Fixed(Damage, 10)}}, {.Applicators = {Fixed(Heal, 3)}}}}));
    IGamePlayCreatureAbility& ability = *arena["a1"].Abilities()[0];
    CastTargets targets{{arena.Targets({"b1"}), arena.Targets({"b1", "b2"})}};
    // The ability loops twice, so one loop's targets are not enough and the cast is refused.
    EXPECT_THROW(arena.Room.UseCreatureAbility(arena["a1"], targets, ability, 0), std::invalid_argument);

    // Loop one takes b1 from 100 to 90 and heals it to 93, while b2 is already full. Loop two
    // takes b2 to 90 and has nobody to heal.
    targets.push_back({arena.Targets({"b2"}), {}});
    arena.Room.UseCreatureAbility(arena["a1"], targets, ability, 0);
    EXPECT_EQ(arena.Health("b1"), 93);
    EXPECT_EQ(arena.Health("b2"), 90);
    EXPECT_EQ(arena.Points("a1"), 0);

    std::vector<std::pair<int, bool>> turns;
    // A round is two ends of turn, one for each side. The first round leaves the cooldown at 2, so
    // the caster sits out two of its turns and is available on the third.
    for (int round = 0; round < 4; ++round)
    {
        arena.EndTurn();
        arena.EndTurn();
        turns.emplace_back(ability.CoolDown(), arena["a1"].IsAvailable());
    }
    EXPECT_EQ(turns, (decltype(turns){{2, false}, {1, false}, {0, true}, {0, true}}));
}

TEST(Room, FollowsTheEffectsOfEachRecordAndTicksOnTopOfIt)
{
    // A record names an effect only by its id; the definitions come from the abilities in the
    // snapshot, so one of them must mention venom and stun.
    Arena arena(TwoTeams({.Phases = {{.EffectorsToApplyAtTargets = {OverTime("venom", -5), Stun()}}}}));
    const EffectLog log(arena["a1"]);
    const auto send = [&](const char* forward, std::vector<RoomPlayerCreatureEffectorStateDto> effects) {
        const auto state = StateOf(arena);
        state->ForwardPlayerId = forward;
        state->Players[0].Creatures[0].HealthCurrent = 50;
        state->Players[0].Creatures[0].Effectors = std::move(effects);
        arena.Room.SetState(nullptr, state);
    };

    send("a", {{"stun", 1, "a1", "b1"}, {"unheard-of", 1, "a1", "b1"}, {"venom", 1, "a1", "nobody"}});
    EXPECT_EQ(arena.Points("a1"), 1) << "an effect that a record brings is not applied";
    // Stun is missing from this record and is therefore taken off. The record sets health to 50
    // and venom to 5 turns; the turn then passes to b, and a1's tick leaves 45 and 4.
    send("b", {{"venom", 5, "a1", "nobody"}});
    EXPECT_THAT(log.Lines, ElementsAre("+stun", "+venom", "-stun"));
    EXPECT_EQ(arena["a1"].Effectors().at(0)->TurnsRemaining(), 4);
    EXPECT_EQ(arena.Health("a1"), 45);
}

TEST(Room, AnEffectThatWasCastAnewNamesItsNewCaster)
{
    const EffectorDataPtr taunt = Effect({.Id = "taunt", .Type = Kind::TauntedEffector, .DurationInTurns = 2});
    const Arena arena(TwoTeams({.Phases = {{.EffectorsToApplyAtTargets = {taunt}}}}));
    IGamePlayCreature& victim = arena["b1"];
    victim.AddEffector(&arena["a1"], taunt);

    const auto record = std::make_shared<RoomPlayerCreatureStateDto>(CaptureState(victim));
    // Nothing but the caster differs from the creature's present state, so matching by id alone
    // would leave a1 as the caster.
    record->Effectors.at(0).CastedByRefId = "a2";
    victim.SetState(nullptr, record);
    ASSERT_EQ(victim.Effectors().size(), 1u);
    EXPECT_EQ(victim.Effectors()[0]->CastedByRef(), &arena["a2"]);
}

TEST(Room, AFirstRecordPlacesEveryEffectWhoeverComesFirst)
{
    // Only the last creature of all knows the definitions, and one of them is nested.
    const EffectorDataPtr stun = Stun(3), venom = OverTime("venom", -5);
    const EffectorDataPtr trap = Effect({.Id = "trap", .Type = Kind::ApplyEffectorWhenAttacked, .EffectorData = stun});
    const auto snapshot = TwoTeams();
    // The stun can be found only through the trap's own data.
    snapshot->Players[1].Creatures[2].Abilities[0].Phases = {
        {.EffectorsToApplyAtCaster = {trap}, .EffectorsToApplyAtTargets = {venom}}};
    Arena running(snapshot);
    running["a1"].AddEffector(&running["b3"], stun);
    running["a1"].AddEffector(&running["a3"], venom);
    const auto state = StateOf(running);

    // By the time this callback runs, the room must already equal the record, effects included.
    GamePlayDefaultRoom rejoined([&] { EXPECT_EQ(ToJson(CaptureState(rejoined)), ToJson(*state)); });
    rejoined.SetState(snapshot, state);
    const CreaturePtr bearer = FindCreature(rejoined, "a1");
    // Compares pointers: the effect uses the snapshot's own definition and not an equal one.
    EXPECT_EQ(bearer->Effectors().at(0)->Data(), stun);
    EXPECT_EQ(bearer->Effectors().at(0)->CastedByRef(), FindCreature(rejoined, "b3").get());
    EXPECT_EQ(bearer->ActionPoints().Value(), 0);
}

TEST(Room, ACopyOfACreatureBearsItsOwnEffects)
{
    const EffectorDataPtr venom = OverTime("venom", -5);
    Arena arena(TwoTeams({.Phases = {{.EffectorsToApplyAtTargets = {venom}}}}));
    arena["b1"].AddEffector(&arena["a1"], venom);
    arena.EndTurn();

    // The copy is built from the original's player, snapshot and state. Its tick costs it 5 health
    // and must leave the original at 100.
    GamePlayDefaultCreature copy(*arena["b1"].PlayerRef(), arena["b1"].Snapshot(), arena["b1"].State());
    copy.TurnTick();
    EXPECT_EQ(copy.HealthCurrent().Value(), 95);
    EXPECT_EQ(arena.Health("b1"), 100);
}

TEST(Room, WhatIsKeptOutlivesWhatIsDropped)
{
    auto arena = std::make_unique<Arena>();
    const CreaturePtr survivor = FindCreature(arena->Room, "a1");
    const auto state = StateOf(*arena);
    // A player whose id no longer matches the state's is dropped from the room.
    state->Players[1].UserId = "only-in-the-state";
    arena->Room.SetState(nullptr, state);
    EXPECT_EQ(arena->Room.Players().size(), 1u);

    survivor->AddEffector(&(*arena)["a2"], OverTime("venom", -5));
    // The survivor is held by a shared pointer of its own, but its links to its player and to the
    // caster do not keep those alive and must turn null. It still has to tick without them.
    arena.reset();
    EXPECT_EQ(survivor->PlayerRef(), nullptr);
    EXPECT_EQ(survivor->Effectors().at(0)->CastedByRef(), nullptr);
    survivor->PreTurnTick();
    survivor->TurnTick();
    EXPECT_EQ(survivor->HealthCurrent().Value(), 95);
}

TEST(Room, ExtremeNumbersFromTheWireSaturate)
{
    Arena arena(TwoTeams({.Phases = {{.EffectorsToApplyAtTargets = {Stun()}}}}));
    const auto state = StateOf(arena);
    RoomPlayerCreatureStateDto& creature = state->Players[0].Creatures[0];
    // One more point must not wrap round, the lowest cooldown must end at 0, and an effect with a
    // negative count of turns must expire.
    creature.ActionPoints = INT_MAX;
    creature.Abilities[0].CoolDown = INT_MIN;
    creature.Effectors = {{"stun", INT_MIN, "a1", "b1"}};
    arena.Room.SetState(nullptr, state);

    arena.Cast({.Applicators = {Fixed(AbilityApplicatorType::AddActionPoint)}}, {"a1"});
    EXPECT_EQ(arena.Points("a1"), INT_MAX);
    arena.EndTurn();
    EXPECT_EQ(arena["a1"].Abilities()[0]->CoolDown(), 0);
    EXPECT_THAT(EffectsOn(arena["a1"]), IsEmpty());
}

} // namespace Brackenvow::Testing
