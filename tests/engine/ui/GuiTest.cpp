/*
 * Steps a world with a component that submits a label in LateUpdate, and reads the list of labels
 * after each frame. The list must hold what the latest frame submitted, so a caller has to submit
 * again to keep a label on screen.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/loop/World.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Gui.h"

namespace engine {
namespace {

// Shows a label while `shown`, the way an overlay submits it every frame.
class Overlay : public Component {
  public:
    // Public so that the test can stop the submissions between frames.
    bool shown = true;

  protected:
    void LateUpdate() override {
        if (shown) {
            GUI::Label({10.0f, 50.0f, 400.0f, 300.0f}, "FPS: 60", {24, Color::Black()});
        }
    }
};

TEST(Gui, LabelsLastTheFrameTheyWereSubmittedIn) {
    World world;
    Overlay* overlay = GameObject::Create("Overlay")->AddComponent<Overlay>();

    world.Step(1.0f / 60.0f);
    ASSERT_EQ(GUI::Labels().size(), 1u);
    EXPECT_EQ(GUI::Labels()[0].text, "FPS: 60");
    EXPECT_EQ(GUI::Labels()[0].style.fontSize, 24);

    world.Step(1.0f / 60.0f);
    EXPECT_EQ(GUI::Labels().size(), 1u) << "one label per frame, not an accumulation";

    // Nothing is cleared by hand; skipping one submission is enough to empty the list.
    overlay->shown = false;
    world.Step(1.0f / 60.0f);
    EXPECT_TRUE(GUI::Labels().empty());
}

}  // namespace
}  // namespace engine
