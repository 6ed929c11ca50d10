/*
 * Checks tweens and sequences by playing the stage for set spans of time and reading the object's
 * transform in between. The expected values follow from duration and ease, so the spans passed to
 * Play matter as much as the targets. Callbacks and tasks report the end of a motion, also when
 * its object is destroyed, a callback throws or the motion is killed.
 */
#include "StageTest.h"
#include "engine/animation/Sequence.h"
#include "engine/animation/Tweens.h"

namespace Brackenvow::Testing
{
using TweenTest = StageTest;
using testing::ElementsAre;

TEST_F(TweenTest, FollowsItsEaseAndEndsExactly)
{
    // Progress after half the duration: InQuad gives 0.5 squared = 0.25, and OutExpo gives 1 -
    // 2^-5 = 0.96875. The move from 1 to 3 then stands at 1 + 2 * 0.25 = 1.5 for InQuad.
    const std::pair<Ease, float> atHalfTime[] = {{Ease::Linear, 0.5f},     {Ease::InQuad, 0.25f},
                                                 {Ease::OutQuad, 0.75f},   {Ease::OutCubic, 0.875f},
                                                 {Ease::OutSine, 0.7071f}, {Ease::OutExpo, 0.96875f}};
    for (const auto& [ease, progress] : atHalfTime)
    {
        GameObject& object = Create({1, 0, 0});
        const Task<> done = Tweens::Move(object, {3, 0, 0}, 1).SetEase(ease).WaitForCompletion();
        Play(0.5f);
        EXPECT_THAT(object.GetTransform().Position(), IsNear(Vector3(1 + 2 * progress, 0, 0)));
        EXPECT_FALSE(done.IsDone());
        Play(0.5f);
        // Compared without tolerance, because a finished tween has to land on its target itself,
        // not near it.
        EXPECT_EQ(object.GetTransform().Position().x, 3);
        EXPECT_TRUE(done.IsDone());
    }
}

TEST_F(TweenTest, SequenceAppendsJoinsAndReadsStartValuesLate)
{
    GameObject& object = Create();
    std::vector<std::string> calls;
    Sequence inner(TheWorld);
    inner.AppendInterval(2).AppendCallback([&] { calls.push_back("inner"); });
    Sequence(TheWorld)
        .Append(Tweens::Move(object, {4, 0, 0}, 1))
        .Append(Tweens::Move(object, {4, 2, 0}, 1).SetEase(Ease::Linear))
        .Join(Tweens::Scale(object, 3, 1).SetEase(Ease::Linear))
        .Join(inner)
        .AppendCallback([&] { calls.push_back("last"); })
        .OnComplete([&] { calls.push_back("complete"); });

    // The second move and the steps joined to it start at 1 second, so they are half done here.
    // The move reads x = 4 as its start only then; read at creation, x would now be 2. The inner
    // sequence lasts until 1 + 2 = 3 seconds and holds back "last" until then.
    Play(1.5f);
    EXPECT_THAT(object.GetTransform().Position(), IsNear(Vector3(4, 1, 0)));
    EXPECT_THAT(object.GetTransform().LocalScale(), IsNear(Vector3(2)));
    Play(1.4f);
    EXPECT_THAT(calls, ElementsAre());
    Play(0.1f);
    EXPECT_THAT(calls, ElementsAre("inner", "last", "complete"));
}

TEST_F(TweenTest, NobodyWaitsForEverOnWhatWasDestroyedOrFailed)
{
    GameObject& projectile = Create();
    bool completed = false;
    bool landed = false;
    const Task<> alone = Tweens::Scale(projectile, 2, 9).OnComplete([&] { completed = true; }).WaitForCompletion();
    const Task<> empty = Sequence(TheWorld).WaitForCompletion();
    const Task<> flight = Sequence(TheWorld)
                              .AppendCallback([&] { projectile.Destroy(); })
                              .Append(Tweens::Move(projectile, {1, 0, 0}, 0.5f))
                              .AppendCallback([] { throw std::runtime_error("bad callback"); })
                              .AppendCallback([&] { landed = true; })
                              .WaitForCompletion();
    // The tween of 9 seconds ends its task as soon as its object is gone, but without calling
    // OnComplete. The exception is logged once, and the step after it still runs.
    Play(0.5f);
    EXPECT_TRUE(alone.IsDone() && empty.IsDone() && flight.IsDone() && landed);
    EXPECT_FALSE(completed);
    EXPECT_EQ(Logged.Count("bad callback"), 1);
}

TEST_F(TweenTest, KillingStopsItWhereItIsEvenFromItsOwnCallback)
{
    GameObject& object = Create();
    Sequence sequence(object);
    sequence.Append(Tweens::Move(object, {1, 0, 0}, 0.5f))
        .AppendCallback([&] { Tweens::Kill(object); })
        .Append(Tweens::Move(object, {9, 0, 0}, 0.5f));
    // Long enough for both moves, yet the kill at 0.5 seconds comes between them, so x stays at 1
    // and never heads for 9.
    Play(1);
    EXPECT_FALSE(sequence.IsPlaying());
    EXPECT_THAT(object.GetTransform().Position(), IsNear(Vector3(1, 0, 0)));
}

TEST_F(TweenTest, PathPassesItsPointsAndLooksAhead)
{
    GameObject& object = Create();
    Tweens::Path(object, {{0, 0, 0}, {2, 2, 0}, {4, 0, 0}}, 1, {.LookAhead = 0.1f}).SetEase(Ease::Linear);
    Play(0.25f);
    // On straight lines between the points, y would equal x on this first stretch.
    EXPECT_GT(object.GetTransform().Position().y, object.GetTransform().Position().x + 0.05f) << "it bulges";
    EXPECT_GT(object.GetTransform().Forward().y, 0.5f);
    Play(0.25f);
    EXPECT_THAT(object.GetTransform().Position(), IsNear(Vector3(2, 2, 0)));
    Play(0.5f);
    EXPECT_THAT(object.GetTransform().Position(), IsNear(Vector3(4, 0, 0)));
    EXPECT_LT(object.GetTransform().Forward().y, -0.5f);

    // A creature that throws at itself.
    Tweens::Path(object, {Vector3(1), Vector3(1), Vector3(1)}, 1, {.LookAhead = 0.1f});
    // Equal points give the path neither length nor direction, and the position must still come
    // out as a number.
    Play(0.5f);
    EXPECT_THAT(object.GetTransform().Position(), IsNear(Vector3(1)));
}
} // namespace Brackenvow::Testing
