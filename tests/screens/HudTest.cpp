/*
 * Drives a GameViewController built from the UI/GameScreen template without booting a level. SetUp
 * places the screen on a bare canvas, calls Init and then publishes ActivityStart. Each test
 * publishes GameEvents records or presses buttons and reads the result back from the scene: active
 * state, animator state, fill amount, alpha, text and log. Presses travel the other way, as
 * ButtonPressed records that the fixture collects in moves. Timed effects advance only when the
 * test steps the world, so the durations in the assertions are game time.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/GameEvents.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "screens/hud/GameViewController.h"
#include "tests/screens/GameScreensTest.h"

namespace game::testing {
namespace {

constexpr const char* kHud = "GameScreen/View";
constexpr const char* kReaction = "GameScreen/View/Reaction";
// Sits beside View and not under it, so the prompt can be shown while the HUD view is hidden.
constexpr const char* kTapPrompt = "GameScreen/TapPrompt";

// The shipped HUD on its own canvas, shown as a level's start shows it; the test publishes
// what the skaters would.
class HudTest : public GameScreensTest {
  protected:
    void SetUp() override {
        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject* screen = engine::Instantiate(
            engine::Resources::Load<engine::Template>("UI/GameScreen"), canvas->GetTransform());
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use hud
        // without a check. The log is printed because it is where a loading problem would be
        // explained.
        ASSERT_NE(screen, nullptr) << ::testing::PrintToString(log.Messages());
        hud = screen->GetComponent<GameViewController>();
        // Init has to come before the ActivityStart record, so that the controller is set up when
        // the record arrives; the frame after it lets the screen settle.
        hud->Init();
        GameEvents::Publish(GameEvents::ActivityStart{});
        world.Step(kFrame);
    }

    std::string StateOf(std::string_view path) {
        auto* animator = Object(path)->GetComponent<engine::Animator>();
        return animator->CurrentStateName();
    }
    float Bar() {
        return Object("GameScreen/View/MultiplierBar/Fill")
            ->GetComponent<engine::Image>()
            ->FillAmount();
    }
    float FlashAlpha() {
        return Object("GameScreen/View/CameraFlash")->GetComponent<engine::CanvasGroup>()->Alpha();
    }
    // The quoted full path with which a refusal message begins. It starts at Canvas because SetUp
    // creates the canvas at the scene's root.
    std::string Path(const std::string& move) {
        return "'Canvas/GameScreen/View/FigureButtons/" + move + "'";
    }

    GameViewController* hud = nullptr;
    std::vector<int> moves;
    // Declared after moves, so it is destroyed first and its callback cannot outlive the vector it
    // writes to.
    engine::Subscription pressed = GameEvents::Receive<GameEvents::ButtonPressed>().Subscribe(
        [this](const auto& press) { moves.push_back(press.index); });
};

TEST_F(HudTest, AMoveButtonPublishesItsMoveAndLocksEveryButtonUntilTheMoveEnds) {
    ASSERT_TRUE(Shown(kHud));
    Press("Jump");
    // The published index follows the button order Spin 0, Jump 1, Crouch 2.
    EXPECT_EQ(moves, std::vector<int>{1});
    for (const char* move : {"Spin", "Jump", "Crouch"}) {
        EXPECT_EQ(Refusal(move), Path(move) + " is not interactable");
    }

    // Nothing ends a move in this test, so the lock is lifted by hand before each further press.
    // The presses Jump, Crouch, Spin then give 1, 2, 0.
    hud->SetInteractableButtons(true);
    Press("Crouch");
    hud->SetInteractableButtons(true);
    Press("Spin");
    EXPECT_EQ(moves, (std::vector<int>{1, 2, 0}));
}

TEST_F(HudTest, HiddenAndNotPressableAreSeparate) {
    struct Case {
        const char* name;
        std::function<void(GameViewController&)> change;
        bool shown;
        const char* refusal;
    };
    const Case cases[] = {
        {"hidden", [](auto& h) { h.EnableButton(1, false); }, false, "is switched off"},
        {"not pressable", [](auto& h) { h.SetInteractableButton(1, false); }, true,
         "is not interactable"},
        {"hidden, then made pressable",
         [](auto& h) {
             // Making a button pressable must not bring it back into view: the refusal still names
             // the switched-off state.
             h.EnableButtons(false);
             h.SetInteractableButtons(true);
         },
         false, "is switched off"},
        {"locked, then shown",
         [](auto& h) {
             // The reverse order: showing the buttons must not undo the lock.
             h.SetInteractableButtons(false);
             h.EnableButtons(true);
         },
         true, "is not interactable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one HUD, so each starts from all buttons shown and pressable, whatever
        // the previous case left behind.
        hud->EnableButtons(true);
        hud->SetInteractableButtons(true);
        c.change(*hud);
        EXPECT_EQ(Shown("GameScreen/View/FigureButtons/Jump"), c.shown);
        EXPECT_EQ(Refusal("Jump"), Path("Jump") + " " + c.refusal);
    }
}

TEST_F(HudTest, TheBarMovesInAQuarterSecondAndASecondUpdateCarriesOnFromWhereItIs) {
    GameEvents::Publish(GameEvents::UpdateMultPointsBar{10, 5});
    StepSeconds(0.1f);
    const float reached = Bar();
    // The target is 5 of 10 points, 0.5. A quarter second is 15 frames at 60 per second, and 7 of
    // them give 0.5 * 7 / 15 = 0.233. One frame more or less moves the bar by 0.033, which the
    // tolerance of 0.01 does not let through.
    EXPECT_NEAR(reached, 0.5f * 7.0f / 15.0f, 0.01f);

    GameEvents::Publish(GameEvents::UpdateMultPointsBar{10, 10});
    // No frame is stepped between the publish and this check, so the update itself must already
    // move the bar on. A restart from the first target would read at least 0.5, well above the
    // limit of about 0.33.
    EXPECT_GT(Bar(), reached);
    EXPECT_LT(Bar(), reached + 0.1f) << "not from the first target, 0.5";
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(Bar(), 1.0f);

    // Zero end points would make the fraction 3 / 0; the bar has to run down to 0 instead.
    GameEvents::Publish(GameEvents::UpdateMultPointsBar{0, 3});
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(Bar(), 0.0f) << "no end points leave an empty bar";
}

TEST_F(HudTest, APerfectWordPopsWithAFlashAndTheWordGoesAfterTheLastOfASeries) {
    EXPECT_FLOAT_EQ(FlashAlpha(), 0.0f) << "the flash is clear while idle";
    GameEvents::Publish(GameEvents::ShowReaction{1});
    EXPECT_EQ(TextAt(kReaction), "Good!");
    EXPECT_EQ(StateOf(kReaction), "FadeIn");
    EXPECT_EQ(StateOf("GameScreen/View/CameraFlash"), "Idle");

    StepSeconds(1.0f);
    GameEvents::Publish(GameEvents::ShowReaction{0});
    EXPECT_EQ(TextAt(kReaction), "Perfect!");
    EXPECT_EQ(StateOf(kReaction), "ScaleUp");
    EXPECT_EQ(StateOf("GameScreen/View/CameraFlash"), "CameraFlash");
    world.Step(kFrame);
    EXPECT_GT(FlashAlpha(), 0.8f);

    // A word stays for 1.25 s. Here about 2 s have passed since the first word but only 1 s since
    // the second, so a timer left over from the first would already have hidden it. The next 0.3 s
    // bring the second word to about 1.3 s.
    StepSeconds(1.0f);
    EXPECT_TRUE(Shown(kReaction)) << "1.25 s after the first word, but not after the second";
    EXPECT_FLOAT_EQ(FlashAlpha(), 0.0f);
    StepSeconds(0.3f);
    EXPECT_FALSE(Shown(kReaction));
}

TEST_F(HudTest, TheTapPromptShowsAfterTheFinishHidTheHudAndFadesOnLanding) {
    GameEvents::Publish(GameEvents::FinishLineReached{});
    EXPECT_FALSE(Shown(kHud));
    EXPECT_FALSE(Shown(kTapPrompt));

    GameEvents::Publish(GameEvents::OnFinalJump{});
    EXPECT_TRUE(Shown(kTapPrompt));
    GameEvents::Publish(GameEvents::ActivitySatisfied{});
    EXPECT_EQ(StateOf(kTapPrompt), "TapTextFadeOut");
}

TEST_F(HudTest, GradesAndButtonsOutsideTheHudAreReportedAndIgnored) {
    GameEvents::Publish(GameEvents::ShowReaction{7});
    // Valid button indexes are 0 to 2, so 3 is the first one out of range.
    GameEvents::Publish(GameEvents::OBTriggerReached{3});
    EXPECT_FALSE(Shown(kReaction));
    EXPECT_TRUE(log.Contains("GameViewController: no reaction word for grade 7"));
    EXPECT_TRUE(log.Contains("GameViewController: there is no move button 3 (the HUD has 3)"));
}

}  // namespace
}  // namespace game::testing
