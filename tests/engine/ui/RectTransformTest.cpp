/*
 * Checks where rectangles end up for given anchors, pivot, size and position, first against a
 * fixed parent and then while parents change. The canvas tests apply the same check to the root:
 * its rectangle must match the screen, whether scaled or seen through a camera. Scenes are built
 * with UiScene, whose elements start with anchors and pivot at the lower-left corner, so a test
 * sets just what differs. World corners are indexed 0 for lower left, 1 for upper left and 2 for
 * upper right.
 */
#include <gtest/gtest.h>

#include "UiScene.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"

namespace engine::test {
namespace {

void ExpectNear(Vector2 actual, Vector2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// One placement and its expected result. The size is the span between the anchors plus sizeDelta,
// and the pivot lies at anchoredPosition from the anchors' reference point.
struct Layout {
    const char* name;
    Vector2 anchorMin;
    Vector2 anchorMax;
    Vector2 pivot;
    // Added to the anchor span: in the stretched case -20 on a 400 x 200 parent gives 380 x 180.
    // With both anchors at one point it is the size itself.
    Vector2 sizeDelta;
    Vector2 anchoredPosition;
    // Measured from the pivot, so its corner is minus pivot times size: pivot (0.25, 0.75) on 80 x
    // 40 gives (-20, -30).
    Rect localRect;
    // Lower-left and upper-right world corners; the parent spans (100, 200) to (500, 400).
    Vector2 worldMin;
    Vector2 worldMax;
};

TEST(RectTransform, AnchorsPivotAndSizePlaceTheRectangle) {
    // The top-left case, traced: the anchor is the parent's corner (100, 400), the offset (10,
    // -10) puts the pivot at (110, 390), and since the pivot is the top-left corner, the 100 x 50
    // rectangle reaches from (110, 340) to (210, 390).
    const Layout cases[] = {
        {"centred",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {100, 50},
         {0, 0},
         {-50, -25, 100, 50},
         {250, 275},
         {350, 325}},
        {"stretched with a margin",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {-20, -20},
         {0, 0},
         {-190, -90, 380, 180},
         {110, 210},
         {490, 390}},
        {"top-left corner",
         {0, 1},
         {0, 1},
         {0, 1},
         {100, 50},
         {10, -10},
         {0, -50, 100, 50},
         {110, 340},
         {210, 390}},
        {"bottom-right corner",
         {1, 0},
         {1, 0},
         {1, 0},
         {60, 40},
         {-5, 5},
         {-60, 0, 60, 40},
         {435, 205},
         {495, 245}},
        {"horizontal band",
         {0, 0.5f},
         {1, 0.5f},
         {0.5f, 0.5f},
         {0, 40},
         {0, 20},
         {-200, -20, 400, 40},
         {100, 300},
         {500, 340}},
        {"pivot off centre",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.25f, 0.75f},
         {80, 40},
         {0, 0},
         {-20, -30, 80, 40},
         {280, 270},
         {360, 310}},
    };
    for (const Layout& layout : cases) {
        SCOPED_TRACE(layout.name);
        UiScene scene;
        GameObject* parent = scene.Element("parent", {100, 200, 400, 200});
        GameObject* child = GameObject::Create("child");
        child->GetTransform()->SetParent(parent->GetTransform(), false);
        auto* rect = child->AddComponent<RectTransform>();
        rect->SetAnchorMin(layout.anchorMin);
        rect->SetAnchorMax(layout.anchorMax);
        rect->SetPivot(layout.pivot);
        rect->SetSizeDelta(layout.sizeDelta);
        rect->SetAnchoredPosition(layout.anchoredPosition);

        // Compared exactly, which works because the fractions in the table are halves and quarters
        // and so have no rounding error in a float.
        EXPECT_EQ(rect->Rect(), layout.localRect);
        const auto corners = rect->GetWorldCorners();
        ExpectNear(corners[0].XY(), layout.worldMin);
        ExpectNear(corners[2].XY(), layout.worldMax);
        // Reading the position back must give what was set, whatever the anchors and pivot.
        ExpectNear(rect->AnchoredPosition(), layout.anchoredPosition);
    }
}

TEST(RectTransform, ChildrenKeepTheirAnchoringWhenTheParentResizes) {
    UiScene scene;
    GameObject* panel = scene.Element("panel", {0, 0, 400, 400});
    GameObject* fill = scene.Element("fill", {0, 0, 0, 0}, panel);
    RectTransform* fillRect = fill->GetComponent<RectTransform>();
    // Element left the lower anchor at zero, so moving the upper one to (1, 1) makes the element
    // span the panel; the zero sizeDelta leaves no margin.
    fillRect->SetAnchorMax(Vector2::One());
    fillRect->SetSizeDelta(Vector2::Zero());
    GameObject* title = scene.Element("title", {0, 0, 100, 50}, panel);
    RectTransform* titleRect = title->GetComponent<RectTransform>();
    titleRect->SetAnchorMin({0, 1});
    titleRect->SetAnchorMax({0, 1});
    titleRect->SetPivot({0, 1});
    titleRect->SetAnchoredPosition({10, -10});

    // The panel's pivot is its lower-left corner, so it grows up and to the right while (0, 0)
    // stays put. Its top moves from 400 to 800, which takes the title's top to 790.
    panel->GetComponent<RectTransform>()->SetSizeDelta({600, 800});

    EXPECT_EQ(fillRect->Rect().Size(), Vector2(600, 800));
    ExpectNear(fillRect->GetWorldCorners()[0].XY(), {0, 0});
    // Still 10 in from the top-left corner.
    ExpectNear(titleRect->GetWorldCorners()[1].XY(), {10, 790});
    ExpectNear(titleRect->AnchoredPosition(), {10, -10});
}

TEST(RectTransform, SizeWithCurrentAnchorsAndOffsets) {
    UiScene scene;
    GameObject* panel = scene.Element("panel", {0, 0, 400, 400});
    auto* rect = scene.Element("bar", {0, 0, 0, 0}, panel)->GetComponent<RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 0});

    // Asks for a final size and lets sizeDelta follow. The anchors span 400 across, so a width of
    // 300 is stored as -100; they coincide vertically, so 30 stays 30.
    rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
    rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 30);
    EXPECT_EQ(rect->Rect().Size(), Vector2(300, 30));
    EXPECT_EQ(rect->SizeDelta(), Vector2(-100, 30));

    // Offsets run from each anchor to the matching corner: the left edge is 20 in, the right edge
    // 20 in from 400, which leaves 360.
    rect->SetOffsetMin({20, 0});
    rect->SetOffsetMax({-20, 40});
    EXPECT_EQ(rect->Rect().Size(), Vector2(360, 40));
    ExpectNear(rect->GetWorldCorners()[0].XY(), {20, 0});
}

struct Scaling {
    const char* name;
    int width;
    int height;
    // 0 fits the width and 1 fits the height; the half-size screen gives the same scale for both,
    // so 0.5 changes nothing there.
    float match;
    // Screen size divided by the scale. Fitting the height of 2340 to 1920 scales by 1.21875, so
    // the 1080 wide screen is about 886 units across.
    Vector2 canvasSize;
};

TEST(Canvas, ScalerFitsTheReferenceResolutionToTheScreen) {
    const Scaling cases[] = {
        {"reference screen", 1080, 1920, 0.0f, {1080, 1920}},
        {"half-size screen", 540, 960, 0.5f, {1080, 1920}},
        {"tall phone, fit width", 1080, 2340, 0.0f, {1080, 2340}},
        {"tall phone, fit height", 1080, 2340, 1.0f, {1080 * 1920.0f / 2340, 1920}},
    };
    for (const Scaling& scaling : cases) {
        SCOPED_TRACE(scaling.name);
        UiScene scene;
        Screen::SetResolution(scaling.width, scaling.height, true);
        auto* scaler = scene.CanvasObject()->AddComponent<CanvasScaler>();
        scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution({1080, 1920});
        scaler->SetMatchWidthOrHeight(scaling.match);
        // No frame is stepped here, so the scaler's settings have to be applied by hand before the
        // rectangle is read.
        Canvas::ForceUpdateCanvases();

        const RectTransform* rect = scene.canvas->GetRectTransform();
        ExpectNear(rect->Rect().Size(), scaling.canvasSize, 0.01f);
        // World corners stay in screen pixels even where canvas units are scaled.
        const auto corners = rect->GetWorldCorners();
        ExpectNear(corners[0].XY(), {0, 0}, 0.01f);
        ExpectNear(corners[2].XY(),
                   {static_cast<float>(scaling.width), static_cast<float>(scaling.height)}, 0.01f);
    }
}

TEST(Canvas, CameraCanvasFillsTheViewAndTakesPresses) {
    UiScene scene;
    auto* camera = GameObject::Create("UI camera")->AddComponent<Camera>();
    // Away from the origin, so a canvas that ignored the camera's position would miss the screen
    // corners below.
    camera->GetTransform()->SetPosition({3, 2, -5});
    scene.canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    scene.canvas->SetWorldCamera(camera);
    scene.canvas->SetPlaneDistance(10);
    scene.ButtonElement("play", {100, 100, 200, 100});
    Canvas::ForceUpdateCanvases();

    const auto corners = scene.canvas->GetRectTransform()->GetWorldCorners();
    ExpectNear(camera->WorldToScreenPoint(corners[0]).XY(), {0, 0}, 0.05f);
    ExpectNear(camera->WorldToScreenPoint(corners[2]).XY(), {1080, 1920}, 0.05f);

    scene.Tap({150, 150});
    // To the right of the button, which ends at x = 300, so this tap must add no click.
    scene.Tap({350, 150});
    EXPECT_EQ(scene.clicks, std::vector<std::string>{"play"});
}

}  // namespace
}  // namespace engine::test

namespace engine::test {
namespace {

// Rectangles are kept between calls; every way a parent's size can change must show through.
TEST(RectTransform, AStretchedRectangleFollowsEveryChangeAbove) {
    UiScene scene;
    GameObject* small = scene.Element("small", {0, 0, 200, 100});
    GameObject* large = scene.Element("large", {0, 0, 600, 300});
    // Has no RectTransform at first, which breaks the chain of rectangles between small and leaf.
    GameObject* bare = GameObject::Create("bare");
    bare->GetTransform()->SetParent(small->GetTransform(), false);
    GameObject* leaf = GameObject::Create("leaf");
    leaf->GetTransform()->SetParent(bare->GetTransform(), false);
    auto* rect = leaf->AddComponent<RectTransform>();
    rect->SetAnchorMin(Vector2::Zero());
    rect->SetAnchorMax(Vector2::One());
    rect->SetSizeDelta({-20, -20});
    // Without a parent rectangle the anchors span nothing, so the size is sizeDelta alone,
    // negative as it is. Reading the size after each change matters: it lets a kept rectangle go
    // stale if the next change fails to reach it.
    EXPECT_EQ(rect->Rect().Size(), Vector2(-20, -20)) << "its parent has no rectangle yet";

    // Fills small's 200 x 100, so the leaf's margin of 20 leaves 180 x 80.
    auto* middle = bare->AddComponent<RectTransform>();
    middle->SetAnchorMin(Vector2::Zero());
    middle->SetAnchorMax(Vector2::One());
    middle->SetSizeDelta(Vector2::Zero());
    EXPECT_EQ(rect->Rect().Size(), Vector2(180, 80)) << "a parent rectangle added";

    small->GetComponent<RectTransform>()->SetSizeDelta({400, 200});
    EXPECT_EQ(rect->Rect().Size(), Vector2(380, 180)) << "a grandparent resized";

    // The leaf itself is not touched: its size has to follow from large's 600 x 300 through
    // middle.
    bare->GetTransform()->SetParent(large->GetTransform(), false);
    EXPECT_EQ(rect->Rect().Size(), Vector2(580, 280)) << "a parent moved under another";

    scene.world.DestroyImmediate(middle);
    EXPECT_EQ(rect->Rect().Size(), Vector2(-20, -20)) << "the parent rectangle removed";
}

}  // namespace
}  // namespace engine::test
