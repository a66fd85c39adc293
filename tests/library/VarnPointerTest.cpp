/*
 * Checks the lookup of the interface element under the pointer against one panel on a canvas. The
 * fixture places the panel in a screen corner, a test injects a pointer press and steps the world
 * so the input is taken in, and only then are the two static queries asked. Both queries must
 * agree: an object means true, null means false.
 */
#include <gtest/gtest.h>

#include "engine/input/InputState.h"
#include "engine/loop/World.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "library/Varn.h"

namespace {

using engine::Vector2;
using VarnLibrary::Varn;

class VarnPointerTest : public ::testing::Test {
  protected:
    VarnPointerTest() {
        auto* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        panel = engine::GameObject::Create("Panel");
        panel->AddComponent<engine::RectTransform>();
        panel->GetTransform()->SetParent(canvas->GetTransform(), false);
        panel->AddComponent<engine::Image>();
        auto* rect = panel->GetComponent<engine::RectTransform>();
        // With anchors, pivot and position all at zero, the panel covers 0 to 100 on both axes
        // from the canvas's lower left corner, so (50, 50) is its middle.
        rect->SetAnchorMin({0.0f, 0.0f});
        rect->SetAnchorMax({0.0f, 0.0f});
        rect->SetPivot({0.0f, 0.0f});
        rect->SetAnchoredPosition({0.0f, 0.0f});
        rect->SetSizeDelta({100.0f, 100.0f});
    }

    void PointAt(Vector2 position) {
        world.Service<engine::InputState>().InjectPointerDown(position);
        world.Step(1.0f / 60.0f);
    }

    engine::World world;
    engine::GameObject* panel = nullptr;
};

TEST_F(VarnPointerTest, FindsTheInterfaceElementAtThePointer) {
    PointAt({50.0f, 50.0f});
    EXPECT_EQ(Varn::GetUIObjectUnderPointer(), panel);
    EXPECT_TRUE(Varn::IsPointerOverUIObject());
}

TEST_F(VarnPointerTest, FindsNothingBesideTheInterface) {
    // The last pixel of the opposite corner lies outside the panel as long as the screen is larger
    // than 100 units.
    PointAt({static_cast<float>(engine::Screen::Width()) - 1.0f,
             static_cast<float>(engine::Screen::Height()) - 1.0f});
    EXPECT_EQ(Varn::GetUIObjectUnderPointer(), nullptr);
    EXPECT_FALSE(Varn::IsPointerOverUIObject());
}

}  // namespace
