/*
 * Tests the driver that runs the engine frame by frame without a window. A component notes the
 * frame in which it sees injected input, which shows both the timing and that a press isn't
 * repeated in later frames. Further tests cover repeatable runs and a scene that can't be loaded.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/loop/Time.h"
#include "engine/math/Random.h"
#include "engine/runtime/HeadlessDriver.h"
#include "engine/scene/Objects.h"

namespace engine {
namespace {

struct PointerWatcher : Component {
    std::vector<std::string> seen;
    void Update() override {
        if (Input::GetMouseButtonDown(0)) {
            seen.push_back("down " + std::to_string(Time::FrameCount()));
        }
        if (Input::GetMouseButtonUp(0)) {
            seen.push_back("up " + std::to_string(Time::FrameCount()));
        }
        if (Input::GetKeyDown(KeyCode::Space)) {
            seen.push_back("space " + std::to_string(Time::FrameCount()));
        }
    }
};

TEST(HeadlessDriver, InjectedInputIsSeenForExactlyOneFrame) {
    HeadlessDriver driver;
    auto* watcher = GameObject::Create("watcher")->AddComponent<PointerWatcher>();
    driver.StepFrames(1);
    driver.Tap({10, 20});
    driver.StepFrames(2);
    driver.PressKey(KeyCode::Space);
    driver.StepFrames(1);
    // The StepFrames calls run four frames, but the space key is seen in frame 5, so one more
    // frame runs inside the input calls.
    EXPECT_EQ(watcher->seen, (std::vector<std::string>{"down 2", "up 3", "space 5"}));
    EXPECT_EQ(Input::MousePosition(), Vector2(10, 20));
}

TEST(HeadlessDriver, FixedFrameTimeAndSeedMakeRunsRepeatable) {
    auto run = [] {
        HeadlessDriver driver({1.0f / 30.0f, 42u});
        driver.StepSeconds(1.0f);
        return std::make_pair(Time::FrameCount(), Random::Range(0, 1000000));
    };
    // Each run has its own driver, so frame count and random sequence start anew; equal pairs show
    // that nothing carries over.
    auto first = run();
    EXPECT_EQ(first.first, 30);
    EXPECT_EQ(first, run());
}

TEST(HeadlessDriver, MissingSceneLoaderIsReportedNotFatal) {
    HeadlessDriver driver;
    EXPECT_FALSE(driver.LoadScene("Nowhere"));
}

}  // namespace
}  // namespace engine
