/*
 * Tests the animator by its effects: where the model's top bone stands and which events a listener
 * got. SetUp writes a model and a controller to the temporary folder, loads them back and records
 * event names in Events; the tests then set parameters and play time.
 */
#include "engine/animation/Animator.h"
#include "StageTest.h"

namespace Brackenvow::Testing
{
using testing::ElementsAre;

class AnimatorTest : public StageTest
{
protected:
    void SetUp() override
    {
        Write("models/post.glb", PostModel());
        Write("animators/post.json", R"({"Clips": "post", "Entry": "Idle",
            "Parameters": [{"Name": "Melee"}, {"Name": "Die"}, {"Name": "Speed", "Type": "Real"}],
            "States": [{"Name": "Idle", "Clip": "Stand", "Loop": true},
                       {"Name": "Run", "Clip": "Lean", "Loop": true, "Speed": 2, "Events": [{"Time": 0.5, "Name": "Step"}]},
                       {"Name": "Melee", "Clip": "Lean", "Events": [{"Time": 0.9, "Name": "Done", "Always": true},
                                                                    {"Time": 0.5, "Name": "Strike"}]},
                       {"Name": "Death", "Clip": "Lean", "Final": true}],
            "Transitions": [{"To": "Death", "Conditions": [{"Parameter": "Die"}]},
                            {"To": "Melee", "Duration": 0, "Conditions": [{"Parameter": "Melee"}]},
                            {"To": "Run", "Conditions": [{"Parameter": "Speed", "Test": "Greater", "Value": 0.5}]},
                            {"From": "Melee", "To": "Idle", "AtEnd": true, "Duration": 0.5}]})");
        Post = Create().Instantiate(*Content().Require<Template>("post"));
        Motion = Post->AddComponent<Animator>(Content().Require<AnimatorController>("post"));
        Listening = Motion->OnEvent.Subscribe([this](const std::string& name) { Events.push_back(name); });
    }

    float TopX() { return Post->FindRecursive("Top")->GetTransform().Position().x; }

    Handle<GameObject> Post;
    Handle<Animator> Motion;
    std::vector<std::string> Events;
    Subscription Listening;
};

TEST_F(AnimatorTest, TriggerPlaysAClipWithItsEventsThenFadesBackToRest)
{
    Motion->SetTrigger("Melee");
    Play(0.25f);
    EXPECT_FLOAT_EQ(TopX(), -0.25f) << "X is mirrored on import";
    EXPECT_THAT(Events, ElementsAre());
    Play(0.25f);
    EXPECT_THAT(Events, ElementsAre("Strike"));

    // Now 1.25 s in: the clip ended at 1 s and the fade of 0.5 s is halfway, so the state is
    // already "Idle" while the bone is still between both poses.
    Play(0.75f);
    EXPECT_EQ(Motion->CurrentState(), "Idle");
    EXPECT_THAT(TopX(), testing::AllOf(testing::Gt(-0.9f), testing::Lt(-0.1f)));
    Play(2);
    EXPECT_EQ(TopX(), 0);
    EXPECT_THAT(Events, ElementsAre("Strike", "Done"));
}

TEST_F(AnimatorTest, InterruptedStateStillRaisesTheEventsThatMustCome)
{
    Motion->SetTrigger("Melee");
    Play(0.25f);
    // Left at 0.25 s, before both events: "Done" is marked "Always" and must still come, "Strike"
    // is dropped.
    Motion->Play("Idle");
    Play(1);
    EXPECT_THAT(Events, ElementsAre("Done"));
}

TEST_F(AnimatorTest, LoopRaisesItsEventsEachTimeRoundEvenInOneLongStep)
{
    Motion->SetReal("Speed", 1);
    Play(1);
    // At speed 2 a second holds two rounds of the one-second clip: two steps came from the frames
    // before, two come from this one call.
    Motion->Advance(1);
    EXPECT_THAT(Events, ElementsAre("Step", "Step", "Step", "Step"));
}

TEST_F(AnimatorTest, TheFallenStayDownUntilPlayedAndRiseWithoutStaleTriggers)
{
    Motion->SetTrigger("Die");
    Play(2);
    // Triggers set in a final state must neither end it nor wait to fire once Play has left it.
    Motion->SetTrigger("Die");
    Motion->SetTrigger("Melee");
    Play(2);
    EXPECT_EQ(TopX(), -1);
    Motion->Play("Idle");
    Play(0.5f);
    EXPECT_EQ(Motion->CurrentState(), "Idle");
}

TEST_F(AnimatorTest, AListenerMayDestroyTheCreature)
{
    const Subscription destroys = Motion->OnEvent.Subscribe([this](const std::string&) { Post->Destroy(); });
    Motion->SetTrigger("Melee");
    // One step passes both 0.5 and 0.9, but the listener destroys the creature at "Strike", so
    // "Done" must not follow.
    Motion->Advance(1);
    Play(0.1f);
    EXPECT_THAT(Events, ElementsAre("Strike"));
    EXPECT_THAT(Logged.Problems(), ElementsAre());
}
} // namespace Brackenvow::Testing
