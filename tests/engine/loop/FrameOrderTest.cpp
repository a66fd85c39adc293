/*
 * Pins down the order in which a World step calls components, hooks, streams and routines, and
 * when creation, activation, enabling, reparenting and destruction take effect. Recorder
 * components append their calls to a journal that the tests compare with an exact list, often
 * after clearing the entries of creation or the first frame. The last two tests count Physics
 * hooks instead, to check how frame time is divided into fixed steps.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/loop/Time.h"
#include "engine/loop/World.h"
#include "engine/rx/Observable.h"
#include "engine/scene/Objects.h"
#include "tests/engine/loop/Recorder.h"

namespace engine {
namespace {

using testing::Recorder;
constexpr float kFrame = 1.0f / 50.0f;  // one fixed step per frame

// Works on its own copy and removes the entries that contain `call`. Tests pass "Fixed" so that
// their expected lists do not depend on how many fixed steps a frame takes.
std::vector<std::string> Without(std::vector<std::string> journal, const std::string& call) {
    std::erase_if(journal,
                  [&](const std::string& entry) { return entry.find(call) != std::string::npos; });
    return journal;
}

// Adds a routine and an update stream to the recorded callbacks, so their place within the frame
// shows up in the same journal.
class Probe : public Recorder {
  public:
    using Recorder::Recorder;
    void Start() override {
        Recorder::Start();
        // Tick runs at once up to its first wait and notes nothing yet, so "Routine" first appears
        // when it is resumed.
        StartRoutine(Tick());
        // The callback holds `this`, so the subscription is tied to the component with AddTo.
        rx::EveryUpdate().Subscribe([this](std::int64_t) { Note("Stream"); }).AddTo(this);
    }

  private:
    Routine Tick() {
        for (;;) {
            co_await NextFrame{};
            Note("Routine");
        }
    }
};

TEST(FrameOrder, PhasesRunInEngineOrder) {
    std::vector<std::string> journal;  // outlives the world, whose teardown still reports
    World world;
    auto physics = world.AddFrameHook(FramePhase::Physics, [&] { journal.push_back("Physics"); });
    auto input = world.AddFrameHook(FramePhase::Input, [&] { journal.push_back("Input"); });
    auto render = world.AddFrameHook(FramePhase::Render, [&] { journal.push_back("Render"); });
    GameObject::Create("probe")->AddComponent<Probe>(journal, "p");

    world.Step(kFrame);
    // Drops the entries of creation and of the first frame, which includes Start, and leaves one
    // ordinary frame to compare.
    journal.clear();
    world.Step(kFrame);

    // Between Update and LateUpdate the streams come first, then the resumed routines.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"p.FixedUpdate", "Physics", "Input", "p.Update", "p.Stream",
                                        "p.Routine", "p.LateUpdate", "Render"}));
}

TEST(FrameOrder, AwakeAndOnEnableAtCreationStartBeforeFirstUpdate) {
    std::vector<std::string> journal;  // outlives the world, whose teardown still reports
    World world;
    auto* object = GameObject::Create("a");
    object->AddComponent<Recorder>(journal, "a");
    // Checked before any step: both calls happen inside AddComponent, while Start waits for the
    // frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));

    world.Step(kFrame);
    EXPECT_EQ(
        Without(journal, "Fixed"),
        (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST(FrameOrder, ComponentAddedDuringUpdateStartsNextFrame) {
    std::vector<std::string> journal;  // outlives the world, whose teardown still reports
    World world;
    struct Adder : Component {
        std::vector<std::string>* journal;
        bool done = false;
        void Update() override {
            // Without the flag every Update would create another object, and the second frame
            // would add more entries.
            if (!done) {
                done = true;
                GameObject::Create("late")->AddComponent<Recorder>(*journal, "late");
            }
        }
    };
    GameObject::Create("adder")->AddComponent<Adder>()->journal = &journal;

    world.Step(kFrame);
    // Awake and OnEnable run at once even in the middle of Update, but the new component gets
    // neither Start, Update nor LateUpdate in that frame.
    EXPECT_EQ(Without(journal, "Fixed"), (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
    world.Step(kFrame);
    EXPECT_EQ(Without(journal, "Fixed"),
              (std::vector<std::string>{"late.Awake", "late.OnEnable", "late.Start", "late.Update",
                                        "late.LateUpdate"}));
}

TEST(FrameOrder, DestroyTakesEffectAtEndOfFrame) {
    std::vector<std::string> journal;  // outlives the world, whose teardown still reports
    World world;
    auto* victim = GameObject::Create("victim");
    victim->AddComponent<Recorder>(journal, "v");
    // The handle turns false once the object is gone, whereas `victim` is a raw pointer that must
    // not be used after the step.
    Handle<GameObject> handle(victim);
    struct Killer : Component {
        GameObject* target;
        void Update() override { Destroy(target); }
    };
    auto* killer = GameObject::Create("killer")->AddComponent<Killer>();
    killer->target = victim;
    world.Step(kFrame);

    // The victim still gets its LateUpdate in the frame it was destroyed in.
    std::vector<std::string> tail(journal.end() - 4, journal.end());
    EXPECT_EQ(tail,
              (std::vector<std::string>{"v.Update", "v.LateUpdate", "v.OnDisable", "v.OnDestroy"}));
    EXPECT_FALSE(handle);
    EXPECT_EQ(world.Find("victim"), nullptr);
}

TEST(FrameOrder, DeactivationSendsOnDisableAndReactivationOnEnableOnce) {
    std::vector<std::string> journal;  // outlives the world, whose teardown still reports
    World world;
    auto* parent = GameObject::Create("parent");
    auto* child = GameObject::Create("child");
    child->GetTransform()->SetParent(parent->GetTransform());
    child->AddComponent<Recorder>(journal, "c");
    // Removes Awake and OnEnable, so what follows comes from the SetActive calls alone.
    journal.clear();

    parent->SetActive(false);
    child->SetActive(false);  // already inactive in the hierarchy: no second OnDisable
    child->SetActive(true);   // parent still inactive: nothing
    parent->SetActive(true);
    // Four calls give two notes because callbacks follow the state in the hierarchy. The child's
    // own flag is on again before the parent returns, so the last call enables it.
    EXPECT_EQ(journal, (std::vector<std::string>{"c.OnDisable", "c.OnEnable"}));
    EXPECT_TRUE(child->ActiveInHierarchy());
}

TEST(FrameOrder, ReparentingUnderInactiveParentDisablesAndBack) {
    std::vector<std::string> journal;
    World world;
    auto* hidden = GameObject::Create("hidden");
    hidden->SetActive(false);
    auto* object = GameObject::Create("object");
    object->AddComponent<Recorder>(journal, "o");
    journal.clear();

    // The object's own active flag is never touched; the inactive parent alone disables it, and
    // detaching it enables it again.
    object->GetTransform()->SetParent(hidden->GetTransform());
    EXPECT_FALSE(object->ActiveInHierarchy());
    object->GetTransform()->SetParent(nullptr);
    EXPECT_TRUE(object->ActiveInHierarchy());
    EXPECT_EQ(journal, (std::vector<std::string>{"o.OnDisable", "o.OnEnable"}));
}

TEST(FrameOrder, AwakeThatDeactivatesItsObjectGetsNoOnEnableNorUpdate) {
    std::vector<std::string> journal;
    World world;
    // Deactivates its object from within Awake, so the engine has to look at the active state
    // again before it sends OnEnable.
    struct HidesItself : Recorder {
        using Recorder::Recorder;
        void Awake() override {
            Recorder::Awake();
            GetGameObject()->SetActive(false);
        }
    };
    GameObject::Create("shy")->AddComponent<HidesItself>(journal, "s");
    world.Step(kFrame);
    // The journal is compared unfiltered, so FixedUpdate is ruled out too, as is an OnDisable
    // without a matching OnEnable.
    EXPECT_EQ(journal, std::vector<std::string>{"s.Awake"});
}

TEST(FrameOrder, InactiveObjectAwakensOnFirstActivation) {
    std::vector<std::string> journal;  // outlives the world, whose teardown still reports
    World world;
    auto* object = GameObject::Create("sleeper");
    // Must come before AddComponent, which would otherwise call Awake right away.
    object->SetActive(false);
    object->AddComponent<Recorder>(journal, "s");
    world.Step(kFrame);
    EXPECT_TRUE(journal.empty());
    object->SetActive(true);
    world.Step(kFrame);
    EXPECT_EQ(
        Without(journal, "Fixed"),
        (std::vector<std::string>{"s.Awake", "s.OnEnable", "s.Start", "s.Update", "s.LateUpdate"}));
}

TEST(FrameOrder, AComponentEnabledFramesLaterStartsInTheNextFrame) {
    std::vector<std::string> journal;
    World world;
    auto* recorder = GameObject::Create("late")->AddComponent<Recorder>(journal, "s");
    // Disabled before the first step, so Start is still owed. It must survive three idle frames
    // and come when the component is enabled.
    recorder->SetEnabled(false);
    for (int frame = 0; frame < 3; ++frame) {
        world.Step(kFrame);
    }
    recorder->SetEnabled(true);
    world.Step(kFrame);
    // Awake is not repeated, since enabling is separate from creation; the second OnEnable is
    // followed by the delayed Start.
    EXPECT_EQ(Without(journal, "Fixed"),
              (std::vector<std::string>{"s.Awake", "s.OnEnable", "s.OnDisable", "s.OnEnable",
                                        "s.Start", "s.Update", "s.LateUpdate"}));
}

TEST(FixedSteps, FollowScaledGameTime) {
    World world;
    int steps = 0;
    // The Physics phase runs once per fixed step, not once per frame, so this counts steps: 60
    // frames below give 50.
    auto counter = world.AddFrameHook(FramePhase::Physics, [&] { ++steps; });
    for (int i = 0; i < 60; ++i) {
        world.Step(1.0f / 60.0f);
    }
    EXPECT_EQ(steps, 50);  // one second of 0.02 s steps

    steps = 0;
    Time::SetTimeScale(0.5f);
    for (int i = 0; i < 60; ++i) {
        world.Step(1.0f / 60.0f);
    }
    // One second at half speed is 0.5 s of game time, or 25 steps of 0.02 s. The tolerance of one
    // covers rounding and time left over from the first run.
    EXPECT_NEAR(steps, 25, 1);

    steps = 0;
    Time::SetTimeScale(0.0f);
    for (int i = 0; i < 60; ++i) {
        world.Step(1.0f / 60.0f);
    }
    // At scale zero game time stands still, so no fixed step ever falls due.
    EXPECT_EQ(steps, 0);
}

TEST(FixedSteps, LongFrameIsCappedByMaximumDeltaTime) {
    World world;
    int steps = 0;
    auto counter = world.AddFrameHook(FramePhase::Physics, [&] { ++steps; });
    // Uncapped, 5 s would need 250 steps of 0.02 s in a single frame.
    world.Step(5.0f);
    EXPECT_EQ(Time::DeltaTime(), Time::MaximumDeltaTime());
    // The extra one allows for rounding in the division and in the accumulated time.
    EXPECT_LE(steps, static_cast<int>(Time::MaximumDeltaTime() / Time::FixedDeltaTime()) + 1);
}

}  // namespace
}  // namespace engine
