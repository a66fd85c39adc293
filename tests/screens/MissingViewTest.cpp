/*
 * Creates five screen controllers on bare objects, without the view each one needs, and runs a
 * level's worth of records past them. Each Init must log the missing view under its object's name;
 * afterwards neither the publishes nor the frames that follow may throw, and another subscriber
 * must still receive its record.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "core/GameEvents.h"
#include "progression/LeaderboardViewController.h"
#include "screens/end/EndViewController.h"
#include "screens/home/HomeViewController.h"
#include "screens/home/TopBarViewController.h"
#include "screens/hud/GameViewController.h"
#include "tests/screens/GameScreensTest.h"

namespace game::testing {
namespace {

using MissingViewTest = GameScreensTest;

// A screen whose view the layout lost is reported by name and keeps out of the game: the
// records it would handle reach the others, and nothing throws back at their publishers.
TEST_F(MissingViewTest, AScreenWithoutItsViewIsReportedAndTheRecordsGoOn) {
    // The shared ILifeCycle pointer lets one loop initialise all the controllers. The parameter is
    // auto, so its type is dependent and the template keyword is required before AddComponent.
    const std::function<ILifeCycle*(engine::GameObject*)> screens[] = {
        [](auto* o) { return o->template AddComponent<HomeViewController>(); },
        [](auto* o) { return o->template AddComponent<TopBarViewController>(); },
        [](auto* o) { return o->template AddComponent<GameViewController>(); },
        [](auto* o) { return o->template AddComponent<EndViewController>(); },
        [](auto* o) { return o->template AddComponent<LeaderboardViewController>(); },
    };
    int index = 0;
    for (const auto& add : screens) {
        // A separate name for each object ties the logged message to one controller; with a shared
        // name, the first report would satisfy all the checks.
        const std::string name = "Screen" + std::to_string(index++);
        add(engine::GameObject::Create(name))->Init();
        EXPECT_TRUE(log.Contains("UIController: no view is set on '" + name + "'")) << name;
    }
    // Subscribed after the controllers were initialised, so a count of 1 shows that the record got
    // past them.
    int seen = 0;
    auto others =
        GameEvents::Receive<GameEvents::ActivityStart>().Subscribe([&](const auto&) { ++seen; });
    // The direct call covers a path that no record takes here, and the two seconds of frames let
    // anything the records started with a delay run inside the check as well.
    EXPECT_NO_THROW({
        GameEvents::Publish(GameEvents::OBSetup{});
        GameEvents::Publish(GameEvents::ShowHome{});
        GameEvents::Publish(GameEvents::ActivityStart{});
        GameEvents::Publish(GameEvents::EndLevelText{2});
        GameEvents::Publish(GameEvents::OBTriggerReached{1});
        GameEvents::Publish(GameEvents::ShowReaction{0});
        GameEvents::Publish(GameEvents::UpdateMultPointsBar{10, 5});
        GameEvents::Publish(GameEvents::UpdatedWallet{50});
        GameEvents::Publish(GameEvents::ActivitySatisfied{});
        GameEvents::Publish(GameEvents::OnFinalJump{});
        engine::FindObjectOfType<GameViewController>()->SetInteractableButtons(true);
        StepSeconds(2.0f);
    });
    EXPECT_EQ(seen, 1);
}

}  // namespace
}  // namespace game::testing
