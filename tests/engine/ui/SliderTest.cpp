/*
 * Checks a slider set from code and by the pointer. Both routes end in Value, which is kept in
 * range and rounded if whole numbers are asked for, and from which the fill takes its width.
 */
#include <gtest/gtest.h>

#include "UiScene.h"
#include "engine/ui/Slider.h"

namespace engine::test {
namespace {

TEST(Slider, ValueStaysInRangeAndListenersHearRealChanges) {
    UiScene scene;
    auto* slider = scene.Element("switch", {0, 0, 200, 50})->AddComponent<Slider>();
    std::vector<float> heard;
    slider->OnValueChanged().AddListener([&](float value) { heard.push_back(value); });

    slider->SetValue(0.25f);
    slider->SetValue(0.25f);
    // Clamped to the maximum of 1, which is what the listener hears; the repeated 0.25 before it
    // is not reported.
    slider->SetValue(3.0f);
    slider->SetValueWithoutNotify(0.5f);
    EXPECT_EQ(heard, (std::vector<float>{0.25f, 1.0f}));
    EXPECT_FLOAT_EQ(slider->Value(), 0.5f);

    slider->SetMaxValue(10.0f);
    slider->SetWholeNumbers(true);
    slider->SetValue(7.4f);
    EXPECT_FLOAT_EQ(slider->Value(), 7.0f);
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.7f);
}

TEST(Slider, PressingAndDraggingSetsTheValueAndItsFill) {
    UiScene scene;
    GameObject* object = scene.Element("volume", {100, 100, 400, 40});
    auto* slider = object->AddComponent<Slider>();
    auto* fill = scene.Element("fill", {0, 0, 0, 0}, object)->GetComponent<RectTransform>();
    fill->SetSizeDelta(Vector2::Zero());
    slider->SetFillRect(fill);

    // 100 along a 400 wide slider gives 0.25; the drag to x = 400 gives 300 / 400 = 0.75.
    scene.Down({200, 120});
    EXPECT_FLOAT_EQ(slider->Value(), 0.25f);
    scene.Move({400, 120});
    scene.Up({400, 120});
    EXPECT_FLOAT_EQ(slider->Value(), 0.75f);
    EXPECT_FLOAT_EQ(fill->Rect().width, 300.0f);

    slider->SetInteractable(false);
    scene.Tap({150, 120});
    EXPECT_FLOAT_EQ(slider->Value(), 0.75f);
}

}  // namespace
}  // namespace engine::test
