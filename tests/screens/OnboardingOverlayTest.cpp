/*
 * Checks which onboarding hand is visible as prompts arrive and buttons are pressed. One test
 * waits for the first level to raise its own prompt; the other publishes the trigger events
 * itself, so it knows which hand to expect. Both compare the full list from HandsShown, so a hand
 * left behind shows up as an extra entry.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/GameEvents.h"
#include "tests/screens/GameScreensTest.h"

namespace game::testing {
namespace {

const std::vector<std::string> kMoves{"Spin", "Jump", "Crouch"};

class OnboardingOverlayTest : public GameScreensTest {
  protected:
    // The moves whose hand shows, in move order.
    std::vector<std::string> HandsShown() {
        std::vector<std::string> shown;
        for (const std::string& move : kMoves) {
            if (Shown("OnboardingScreen/View/Hands/" + move)) {
                shown.push_back(move);
            }
        }
        return shown;
    }
};

TEST_F(OnboardingOverlayTest, TheFirstLevelPointsAtTheMoveToLearnUntilItsButtonIsPressed) {
    Boot();
    EXPECT_TRUE(Shown("OnboardingScreen/View")) << "the overlay stays shown; its hands come and go";
    EXPECT_TRUE(HandsShown().empty());
    StepUntil([&] { return !HandsShown().empty(); }, 20.0f, "first onboarding prompt");
    ASSERT_EQ(HandsShown().size(), 1u);
    // Which move is taught first is not fixed here: the name comes from the hand and then picks
    // the button.
    const std::string taught = HandsShown()[0];
    EXPECT_TRUE(Shown("GameScreen/View/FigureButtons/" + taught)) << "the hand points at it";

    Press("GameScreen/View/FigureButtons/" + taught);
    EXPECT_TRUE(HandsShown().empty());
}

TEST_F(OnboardingOverlayTest, TwoPromptsWithoutAPressShowOnlyTheSecondHand) {
    store->SetInt("LevelsCleared", 3);
    Boot();
    Press("Play");
    // As the stage's triggers would publish them.
    GameEvents::Publish(GameEvents::OBTriggerReached{0});
    // Index 2 is "Crouch" in kMoves; the hand of index 0, "Spin", has to be gone by now.
    GameEvents::Publish(GameEvents::OBTriggerReached{2});
    EXPECT_EQ(HandsShown(), std::vector<std::string>{"Crouch"});

    Press("Crouch");
    EXPECT_TRUE(HandsShown().empty());
}

}  // namespace
}  // namespace game::testing
