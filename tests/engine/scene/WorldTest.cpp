/*
 * Drives a world by hand, frame by frame, and checks hook order, destruction, scene loading and
 * transforms. A Probe writes the name of each hook into a Diary that is injected from the scope of
 * its scene, and the tests compare the collected text. Time moves only in RunFrames, 100 ms a
 * frame, so delays and routines give the same notes on each run. TakeNotes empties the diary, so
 * each expectation covers just what happened since the last one.
 */
#include "engine/scene/World.h"
#include "base/Container.h"
#include "base/Scheduler.h"
#include "base/SteppedClock.h"
#include "base/Waits.h"
#include "common/LogCapture.h"

#include <gmock/gmock.h>

namespace Brackenvow
{
namespace
{

struct Diary
{
    std::string Text;
};

/// Notes each hook, and runs `Action` in the one named `ActIn`.
class Probe : public Component
{
public:
    std::string ActIn;
    std::function<void(Probe&)> Action;

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override
    {
        // The routine stops at its first NextFrame, so "routine" first appears in the frame after
        // "start".
        StartRoutine(Tick());
        Note("start");
    }
    void OnUpdate(float) override { Note("update"); }
    void OnLateUpdate(float) override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    Routine Tick()
    {
        while (true)
        {
            co_await NextFrame();
            Note("routine");
        }
    }

    void Note(const std::string& hook)
    {
        // The note is written before the action runs, so a hook that destroys its own component is
        // still on record.
        _diary->Text += hook + ' ';
        if (hook == ActIn)
            Action(*this);
    }

    Injected<Diary> _diary;
};

class SceneGraph : public testing::Test
{
protected:
    // Bound in the persistent scene, this diary serves a probe in another scene unless that scene
    // binds its own, as "Glade" does below.
    SceneGraph() { Everything.PersistentScene().GetScope().BindInstance<Diary>(Notes); }

    void RunFrames(int count)
    {
        for (int frame = 0; frame < count; ++frame)
        {
            Time.Advance(std::chrono::milliseconds(100));
            Everything.Update();
            Everything.EndFrame();
        }
    }

    GameObject& CreateObject() { return Everything.ActiveScene().CreateObject("Object"); }
    std::string TakeNotes() { return std::exchange(Notes.Text, {}); }

    // Members are destroyed from the last to the first, so the world goes while the scheduler,
    // clock and diary it uses still exist.
    Testing::LogCapture Logged;
    Diary Notes;
    SteppedClock Time;
    Scheduler Loop{Time};
    World Everything{Loop};
};

TEST_F(SceneGraph, ComponentsGetTheirHooksInOrderAndOnlyWhileActive)
{
    GameObject& parent = CreateObject();
    // Under an inactive parent not even OnCreate runs; the first activation brings create, enable
    // and start together.
    parent.SetActive(false);
    const Handle<Probe> probe = parent.CreateChild("Child").AddComponent<Probe>();
    RunFrames(1);
    EXPECT_EQ(TakeNotes(), "");

    parent.SetActive(true);
    RunFrames(2);
    EXPECT_EQ(TakeNotes(), "create enable start update late update routine late ");

    const CancellationToken lifetime = probe->Lifetime();
    // The delay equals one frame. The next frame still runs update and routine, then the object
    // goes before its late update, so no "late" is noted.
    parent.DestroyAfter(0.1f);
    RunFrames(3);
    EXPECT_EQ(TakeNotes(), "update routine disable destroy ");
    EXPECT_FALSE(probe);
    EXPECT_THROW(probe->IsEnabled(), std::logic_error);
    EXPECT_TRUE(lifetime.IsCancellationRequested());
}

TEST_F(SceneGraph, AnyHookMayDestroyItsOwnComponentOrAncestor)
{
    const std::function<void(Probe&)> endings[] = {
        [](Probe& probe) { probe.Destroy(); },
        [](Probe& probe) { probe.GetObject().Parent()->Destroy(); },
    };
    for (const auto& ending : endings)
    {
        for (const char* hook : {"create", "enable", "start", "update", "routine", "late", "disable", "destroy"})
        {
            Handle<Probe> probe;
            // The callback sets ActIn and Action while the object is being built, before its hooks
            // run, so that even "create" can trigger the ending.
            Everything.ActiveScene().Instantiate({"Parent", [&](GameObject& root) {
                                                      probe = root.CreateChild("Child").AddComponent<Probe>();
                                                      probe->ActIn = hook;
                                                      probe->Action = ending;
                                                  }});
            RunFrames(3);
            // The "disable" and "destroy" hooks come only when something else ends the component,
            // so it is destroyed here if it is still alive.
            if (probe)
                probe->GetObject().Destroy();
            RunFrames(2);

            const std::string notes = TakeNotes();
            // The first "destroy" must also be the last word, which proves that it came once and
            // that no hook followed it.
            EXPECT_EQ(notes.find("destroy"), notes.size() - std::string_view("destroy ").size())
                << hook << ": " << notes;
        }
    }
    EXPECT_THAT(Logged.Problems(), testing::IsEmpty());
}

TEST_F(SceneGraph, AHeldLoadWaitsAndThenReplacesAllButThePersistentObjects)
{
    Everything.RegisterScene("Glade", {[](Scene& scene) {
                                 scene.CreateObject("Tree").AddComponent<Probe>();
                                 scene.GetScope().BindNew<Diary>();
                             }});
    Scene& first = Everything.LoadScene("Glade", LoadSceneMode::Single);
    // LoadScene has already run the hooks when it returns, and they were noted in the scene's own
    // diary, not in Notes.
    EXPECT_EQ(first.GetScope().Resolve<Diary>().Text, "create enable start ");
    const Handle<GameObject> tree = first.Find("Tree");
    const Handle<GameObject> kept = CreateObject();
    kept->MakePersistent();

    const auto load = Everything.LoadSceneAsync("Glade", LoadSceneMode::Single);
    // The hold must be set before a frame runs. Progress then stops at 0.9 and the old scene stays
    // alive until activation is allowed.
    load->AllowActivation = false;
    RunFrames(5);
    EXPECT_EQ(load->Progress, 0.9f);
    EXPECT_TRUE(tree);

    load->AllowActivation = true;
    RunFrames(1);
    EXPECT_TRUE(load->IsDone);
    EXPECT_FALSE(tree);
    EXPECT_TRUE(kept);
    EXPECT_THROW(Everything.LoadSceneAsync("Nowhere", LoadSceneMode::Single), std::invalid_argument);
}

TEST_F(SceneGraph, PosesFollowTheirParentsAndSurviveReparenting)
{
    GameObject& parent = CreateObject();
    Transform& child = parent.CreateChild("Child").GetTransform();
    child.SetLocalPosition({0, 0, 1});
    EXPECT_EQ(child.Position(), Vector3(0, 0, 1));

    // Scale 2 turns the child's (0, 0, 1) into (0, 0, 2), the quarter turn about Y makes that (2,
    // 0, 0), and adding (5, 0, 0) gives (7, 0, 0).
    parent.GetTransform().SetLocalPose({5, 0, 0}, FromEuler({0, 90, 0}), Vector3(2));
    EXPECT_LT(glm::distance(child.Position(), {7, 0, 0}), 1e-5f);

    // Looking along -Z is a half turn from +Z, so the right side points to -X. Without a parent,
    // the local values must take over the world pose and the scale of 2.
    child.LookAt({7, 0, -3});
    child.GetObject().SetParent(nullptr);
    EXPECT_LT(glm::distance(child.LocalPosition(), {7, 0, 0}), 1e-5f);
    EXPECT_LT(glm::distance(child.Right(), {-1, 0, 0}), 1e-5f);
    EXPECT_EQ(child.LocalScale(), Vector3(2));
}

} // namespace
} // namespace Brackenvow
