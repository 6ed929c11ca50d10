/*
 * Spawns a grid of creatures on a key press and drives their animators in a loop. LoadAsset adds a
 * StandAloneSide and starts a CreateAllRows routine on it. That routine waits for the preload
 * begun in OnStart, builds the rows, adds the animators it finds to _animators, and goes on into
 * PlayAnimationsInSequence, which has no end. Every press repeats this with a side of its own,
 * while _preload and _animators are common to them all.
 */
#include "game/tools/AddressableSpawnTest.h"

#include "base/Waits.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/views/Signals.h"
#include "game/battle/creatures/CreatureFactory.h"
#include "game/battle/creatures/CreatureGeneratorDataProvider.h"
#include "game/battle/creatures/UnitAnimator.h"
#include "game/battle/creatures/WorldCreature.h"
#include "game/battle/ui/CreatureBar.h"

#include <fmt/core.h>

namespace Brackenvow
{

namespace
{

constexpr int Rows = 15;
constexpr float Spacing = 2;
/// Of the largest creature, with its hat on, about its place.
constexpr float Reach = 1.2f;
constexpr float Height = 2.6f;
constexpr int SharedModelRefId = 2;
constexpr double SecondsPerRow = 1;
constexpr double SecondsPerAnimation = 3;

constexpr CreatureType TypeOrder[] = {CreatureType::Glimmerkin, CreatureType::Tidefang, CreatureType::Marrowick,
                                      CreatureType::Brimlet};

constexpr std::pair<const char*, const char*> PartsBySlot[] = {
    {"Skins", "skin {0}"},      {"Caps", "Hat {0}"},      {"Clothes", "Clothes {0}"}, {"Eyes", "Eyes {0}"},
    {"Glasses", "Glasses {0}"}, {"Gloves", "Gloves {0}"}, {"Jewelry", "Jewelry {0}"}, {"Wings", "Wings {0}"},
    {"Tail", "Tail {0}"},       {"Teeth", "Teeth {0}"},   {"Horns", "Horns {0}"},     {"Mouth", "Mouth {0}"},
    {"Head", "Head {0}"},
};

struct AnimationTypeToPlay
{
    const char* Name;
    bool IsRunning = false;
    const char* Trigger = nullptr;
};

constexpr AnimationTypeToPlay Animations[] = {
    {"IsIdle"}, {"Run", true}, {"Melee", false, "Melee"}, {"Ranged", false, "Range"}, {"Cast", false, "Hand"},
};

// Gives each slot the variant numbered like the row: row 3 wears "Hat 3", "Wings 3" and "skin 3".
PartMap PartsOfRow(int row)
{
    PartMap parts;
    for (const auto& [slot, pattern] : PartsBySlot)
        parts[slot] = fmt::format(fmt::runtime(pattern), row);
    return parts;
}

void Play(const AnimationTypeToPlay& animation, Animator& animator)
{
    // Both values are set for each kind of animation, so that a run ends when the next one begins.
    // Melee, Ranged and Cast count as idle here, with a trigger on top.
    animator.SetBool("IsIdle", !animation.IsRunning);
    animator.SetReal("Speed", animation.IsRunning ? 1 : 0);
    if (animation.Trigger)
        animator.SetTrigger(animation.Trigger);
}

} // namespace

AddressableSpawnTest::AddressableSpawnTest(GameObject& parent) : _parent(parent) {}

Bounds AddressableSpawnTest::GridBounds()
{
    // With four types and fifteen rows, x runs from -1.2 to 2 * 3 + 1.2 = 7.2 and z from 0.8 to
    // 31.2: the first row stands at z = 2, not at 0.
    Bounds bounds;
    bounds.Include(Vector3(-Reach, 0, Spacing - Reach));
    bounds.Include(
        Vector3(Spacing * static_cast<float>(std::size(TypeOrder) - 1) + Reach, Height, Spacing * Rows + Reach));
    return bounds;
}

void AddressableSpawnTest::OnStart()
{
    _preload = _dataProvider->Preload().Unawaited();
    UntilDestroyed += GetWorld().GetSystem<UI::Signals>().OnBack.Subscribe([this] { GetWorld().Quit(); });
}

void AddressableSpawnTest::OnUpdate(float)
{
    if (_input->WasKeyPressed(Key::Space))
        LoadAsset();
}

void AddressableSpawnTest::LoadAsset()
{
    // A list keeps its elements in place as it grows, so the pointer that a running routine holds
    // stays valid after later presses.
    StartRoutine(CreateAllRows(&_sides.emplace_back()));
}

Routine AddressableSpawnTest::CreateAllRows(StandAloneSide* side)
{
    co_await WaitUntil([this] { return _preload.IsDone(); });

    std::vector<Handle<WorldCreature>> creatures;
    for (int row = 1; row <= Rows; ++row)
    {
        Vector3 position(0, 0, Spacing * static_cast<float>(row));
        for (const CreatureType type : TypeOrder)
        {
            creatures.emplace_back(side->Create(*_creatureFactory, *_parent, type, SharedModelRefId, PartsOfRow(row)));
            creatures.back()->GetTransform().SetLocalPose(position, NoRotation, Vector3(1));
            // Sixty of them would hide the creatures.
            creatures.back()->GetCreatureBar()->GetObject().SetActive(false);
            position.x += Spacing;
            co_await EndOfFrame();
        }
        co_await Delay(SecondsPerRow);
    }

    // Gathered after the last row's delay; a creature that has no animator by then is left out.
    for (const Handle<WorldCreature>& creature : creatures)
        if (UnitAnimator* animator = creature->GetUnitAnimator())
            _animators.emplace_back(animator);
    Log::Info(fmt::format("Playing animations in sequence for {0} animators", _animators.size()));
    co_await PlayAnimationsInSequence();
}

Routine AddressableSpawnTest::PlayAnimationsInSequence()
{
    // Starting at 1 makes Run the first animation; step 5 wraps round to index 0, IsIdle.
    for (std::size_t step = 1;; ++step)
    {
        const AnimationTypeToPlay& animation = Animations[step % std::size(Animations)];
        Log::Info(fmt::format("Playing animation {0}", animation.Name));
        // Nothing suspends inside these loops, so no other routine can add to _animators while
        // they walk it.
        for (const Handle<UnitAnimator>& unit : _animators)
            for (const Handle<Animator>& animator : unit->Animators())
                Play(animation, *animator);
        co_await Delay(SecondsPerAnimation);
    }
}

} // namespace Brackenvow
