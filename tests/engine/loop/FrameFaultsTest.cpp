/*
 * Tests that an exception thrown by a component callback or a frame hook is logged and does not
 * stop the frame, and that frame hooks run by phase for as long as their subscriptions live.
 * Components write their calls to a journal while a log capture collects the failures, so a test
 * can compare what ran with what was reported. Most tests step the world once to get creation and
 * Start out of the way, or step it twice to show that a failure does not switch anything off.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/loop/World.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Objects.h"
#include "tests/engine/loop/Recorder.h"

namespace engine {
namespace {

using testing::Recorder;
// Equals the fixed time step of 0.02 s, so a frame holds one FixedUpdate and the expected journals
// can list it exactly once.
constexpr float kFrame = 1.0f / 50.0f;

// Throws from the callbacks named in `failing`, after noting them like any recorder.
class Faulty : public Recorder {
  public:
    Faulty(std::vector<std::string>& journal, std::vector<std::string> failing)
        : Recorder(journal, "faulty"), failing_(std::move(failing)) {}

    // OnEnable and OnDisable are not overridden, so they are still noted by Recorder but cannot be
    // made to throw.
    void Awake() override { Run("Awake"); }
    void Start() override { Run("Start"); }
    void FixedUpdate() override { Run("FixedUpdate"); }
    void Update() override { Run("Update"); }
    void LateUpdate() override { Run("LateUpdate"); }
    void OnDestroy() override { Run("OnDestroy"); }

  private:
    void Run(const std::string& callback) {
        // Noted before the throw, so the journal proves that the callback was reached even when it
        // fails.
        Note(callback);
        if (std::find(failing_.begin(), failing_.end(), callback) != failing_.end()) {
            throw std::runtime_error("broken " + callback);
        }
    }
    std::vector<std::string> failing_;
};

TEST(FrameFaults, AThrowingCallbackIsLoggedAndTheFrameGoesOn) {
    // Declared before the world and so destroyed after it: the recorders keep a reference and may
    // still write during teardown.
    std::vector<std::string> journal;
    World world;
    ScopedLogCapture log;
    GameObject::Create("before")->AddComponent<Recorder>(journal, "before");
    GameObject* faultyObject = GameObject::Create("Spinner");
    // Awake runs, and throws, inside this call. The exception must be caught there, or the test
    // would end here.
    faultyObject->AddComponent<Faulty>(
        journal, std::vector<std::string>{"Awake", "Start", "FixedUpdate", "Update", "LateUpdate"});
    Handle<GameObject> doomed = GameObject::Create("after");
    doomed->AddComponent<Recorder>(journal, "after");
    world.Step(kFrame);
    // Marks the object before the step below, yet it still gets all its callbacks in that frame
    // and is torn down after LateUpdate.
    Destroy(doomed.Get());
    journal.clear();

    world.Step(kFrame);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"before.FixedUpdate", "faulty.FixedUpdate",
                                        "after.FixedUpdate", "before.Update", "faulty.Update",
                                        "after.Update", "before.LateUpdate", "faulty.LateUpdate",
                                        "after.LateUpdate", "after.OnDisable", "after.OnDestroy"}))
        << "the others ran, and the end of frame destroyed 'after'";
    EXPECT_FALSE(doomed);

    journal.clear();
    world.Step(kFrame);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"before.FixedUpdate", "faulty.FixedUpdate", "before.Update",
                                        "faulty.Update", "before.LateUpdate", "faulty.LateUpdate"}))
        << "and the faulty component keeps being called in later frames";

    const auto& entries = log.Capture().Entries();
    ASSERT_FALSE(entries.empty());
    // Awake failed first because it ran on creation, before any step. The expected text contains
    // the unnamed namespace, so moving or renaming Faulty changes it.
    EXPECT_EQ(entries.front().message,
              "Awake of engine::(anonymous namespace)::Faulty failed: broken Awake");
    EXPECT_EQ(entries.front().context, "Spinner");
    EXPECT_TRUE(
        log.Contains("Update of engine::(anonymous namespace)::Faulty failed: broken Update"));
    EXPECT_TRUE(
        log.Contains("Start of engine::(anonymous namespace)::Faulty failed: broken Start"));
}

TEST(FrameFaults, AThrowingOnDestroyStillDestroysTheObject) {
    std::vector<std::string> journal;
    World world;
    ScopedLogCapture log;
    Handle<GameObject> object = GameObject::Create("Melon");
    object->AddComponent<Faulty>(journal, std::vector<std::string>{"OnDestroy"});
    object->AddComponent<Recorder>(journal, "sibling");
    world.Step(kFrame);
    Destroy(object.Get());
    world.Step(kFrame);
    EXPECT_FALSE(object);
    // The sibling was added after the faulty component, so its entry shows that teardown went on
    // past the exception.
    EXPECT_NE(std::find(journal.begin(), journal.end(), "sibling.OnDestroy"), journal.end());
    EXPECT_EQ(log.Capture().Entries().size(), 1u);
}

TEST(FrameFaults, AThrowingFrameHookIsLoggedWithItsPhase) {
    World world;
    ScopedLogCapture log;
    int later = 0;
    // The returned subscriptions are kept in variables because a hook ends with its subscription;
    // dropping the result would remove the hook at once.
    auto broken = world.AddFrameHook(FramePhase::Tweens, [] { throw std::runtime_error("boom"); });
    auto after = world.AddFrameHook(FramePhase::Tweens, [&] { ++later; });
    world.Step(kFrame);
    world.Step(kFrame);
    // Once per frame over two frames, although the hook added before it in the same phase throws
    // each time.
    EXPECT_EQ(later, 2);
    EXPECT_TRUE(log.Contains("The Tweens frame hook failed: boom"));
}

// Hooks run by phase, never by the order in which modules happened to add them, and a hook
// ends with its subscription.
TEST(FramePhases, HooksRunInPhaseOrderWhateverTheOrderTheyWereAdded) {
    std::vector<std::string> journal;
    World world;
    std::vector<Subscription> hooks;
    // A shuffled order, unlike the one expected below. Positions matter: the end of the test
    // relies on Render being at index 0 and Tweens at index 6.
    for (FramePhase phase :
         {FramePhase::Render, FramePhase::Kits, FramePhase::EventSystem, FramePhase::Layout,
          FramePhase::Animators, FramePhase::Physics, FramePhase::Tweens, FramePhase::Input}) {
        hooks.push_back(world.AddFrameHook(
            phase, [&journal, phase] { journal.emplace_back(ToString(phase)); }));
    }
    GameObject::Create("probe")->AddComponent<Recorder>(journal, "p");
    world.Step(kFrame);
    journal.clear();
    world.Step(kFrame);
    EXPECT_EQ(journal, (std::vector<std::string>{"p.FixedUpdate", "Physics", "Input", "EventSystem",
                                                 "p.Update", "Tweens", "Animators", "Kits",
                                                 "p.LateUpdate", "Layout", "Render"}));

    // Assigning an empty subscription ends the old one. Moving one out, as on the next line, hands
    // the hook to the new owner, so Tweens must still run exactly once.
    hooks[0] = Subscription();  // Render
    auto tweens = std::move(hooks[6]);
    journal.clear();
    world.Step(kFrame);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Render"), 0);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Tweens"), 1);
}

TEST(FramePhases, AHookRemovedWhileItsPhaseRunsIsNotCalledAgain) {
    World world;
    int first = 0, second = 0;
    // Declared first because the lambda below captures it by reference, and filled in before any
    // frame runs.
    Subscription secondHook;
    auto firstHook = world.AddFrameHook(FramePhase::Kits, [&] {
        ++first;
        secondHook.Dispose();
    });
    secondHook = world.AddFrameHook(FramePhase::Kits, [&] { ++second; });
    world.Step(kFrame);
    world.Step(kFrame);
    EXPECT_EQ(first, 2);
    // The second hook was added later in the same phase, so the first removes it before its turn,
    // already in the first frame. The running phase must therefore notice removals and not work
    // from a stale list.
    EXPECT_EQ(second, 0);
}

}  // namespace
}  // namespace engine
