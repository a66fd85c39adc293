/*
 * Checks how canvases become a flat list of draw commands in screen pixels. The fixture lays
 * elements out in canvas units, and Build brings the engine's layout up to date before
 * AppendCanvases walks the world. Commands come out in drawing order, so tests find an element by
 * its index. Clip rectangles sit in a list of their own, which commands refer to by number. Sprite
 * sizes and borders come from a small fixed table in place of real textures.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/loop/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frontend/draw/UIDrawList.h"

namespace frontend {
namespace {

using engine::Rect;

class FakeSprites : public SpriteSource {
  public:
    std::optional<SpriteInfo> Find(std::string_view sprite) override {
        // The map is keyed by std::string and cannot be searched with a string_view directly,
        // hence the copy.
        const auto found = sprites.find(std::string(sprite));
        return found != sprites.end() ? std::optional(found->second) : std::nullopt;
    }
    // Each entry is a size followed by borders; empty braces mean no borders.
    std::map<std::string, SpriteInfo> sprites{
        {"Button", {{64.0f, 64.0f}, {16.0f, 16.0f, 16.0f, 16.0f}}},
        {"Tile", {{32.0f, 16.0f}, {}}},
        {"Wide", {{200.0f, 100.0f}, {}}},
    };
};

// A phone-shaped screen of 540 x 960 under a canvas laid out for 1080 x 1920: canvas units
// are half a screen pixel.
class UIDrawListTest : public ::testing::Test {
  protected:
    UIDrawListTest() {
        // Set before the canvas is made, so that its scaler has this screen to fit.
        engine::Screen::SetResolution(540, 960, false);
        canvas = CanvasObject("Canvas");
    }

    engine::GameObject* CanvasObject(const std::string& name) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->AddComponent<engine::Canvas>();
        auto* scaler = object->AddComponent<engine::CanvasScaler>();
        scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        // 540 / 1080 and 960 / 1920 are both 0.5, so the scale is the same whether width or height
        // decides it.
        scaler->SetReferenceResolution({1080.0f, 1920.0f});
        return object;
    }

    // An element at `area` in canvas units from its parent's lower-left corner.
    template <class Graphic = engine::Image>
    Graphic* Element(const std::string& name, Rect area, engine::GameObject* parent = nullptr) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->GetTransform()->SetParent((parent ? parent : canvas)->GetTransform(), false);
        auto* graphic = object->AddComponent<Graphic>();
        // Fetched after the graphic is added, since nothing here adds a RectTransform by hand.
        auto* rect = object->GetComponent<engine::RectTransform>();
        // With both anchors and the pivot in the lower-left corner, the size delta is the plain
        // size and the anchored position is the element's own lower-left corner.
        rect->SetAnchorMin({0.0f, 0.0f});
        rect->SetAnchorMax({0.0f, 0.0f});
        rect->SetPivot({0.0f, 0.0f});
        rect->SetSizeDelta(area.Size());
        rect->SetAnchoredPosition({area.x, area.y});
        return graphic;
    }

    UIDrawList Build() {
        // Elements have just been created or changed, so the layout must be worked out before
        // their rectangles are read.
        engine::Canvas::ForceUpdateCanvases();
        UIDrawList list;
        AppendCanvases(world, {540.0f, 960.0f}, sprites, list);
        return list;
    }

    // Corner 0 is the lower left and corner 2 the upper right. This holds for upright rectangles;
    // a rotated quad would need all four corners.
    static Rect Bounds(const Corners& corners) {
        return {corners[0].x, corners[0].y, corners[2].x - corners[0].x,
                corners[2].y - corners[0].y};
    }
    // Throws on a missing index or on a command that is not a quad, so a wrong list fails the test
    // instead of reading bad memory.
    static const UIQuad& QuadAt(const UIDrawList& list, std::size_t index) {
        return std::get<UIQuad>(list.commands.at(index));
    }

    engine::World world;
    FakeSprites sprites;
    engine::GameObject* canvas = nullptr;
};

TEST_F(UIDrawListTest, TheCanvasScalerFitsTheLayoutToTheScreen) {
    Element("Panel", {100.0f, 200.0f, 400.0f, 300.0f});
    auto* corner = Element("Corner", {0.0f, 0.0f, 100.0f, 100.0f});
    auto* rect = corner->GetRectTransform();
    rect->SetAnchorMin({1.0f, 1.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetPivot({1.0f, 1.0f});
    // The right edge is at 1080 - 20 = 1060 and the left at 960; the top is at 1900 and the bottom
    // at 1800. Halved, the corner starts at (480, 900).
    rect->SetAnchoredPosition({-20.0f, -20.0f});

    const UIDrawList list = Build();
    ASSERT_EQ(list.commands.size(), 2u);
    EXPECT_EQ(Bounds(QuadAt(list, 0).corners), Rect(50.0f, 100.0f, 200.0f, 150.0f));
    EXPECT_EQ(Bounds(QuadAt(list, 1).corners), Rect(480.0f, 900.0f, 50.0f, 50.0f))
        << "anchored to the top-right corner";
}

TEST_F(UIDrawListTest, DrawsOverlaysOverCameraCanvasesThenBySortingOrderThenHierarchy) {
    engine::GameObject* cameraObject = engine::GameObject::Create("Camera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    engine::GameObject* world3d = CanvasObject("Behind");
    world3d->GetComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    world3d->GetComponent<engine::Canvas>()->SetWorldCamera(camera);
    // The highest order of the three canvases, yet it must still come first: the render mode
    // counts before the sorting order.
    world3d->GetComponent<engine::Canvas>()->SetSortingOrder(10);
    engine::GameObject* top = CanvasObject("Top");
    top->GetComponent<engine::Canvas>()->SetSortingOrder(5);

    canvas->GetComponent<engine::Canvas>()->SetSortingOrder(1);
    // Keeps the default white, which marks it in the list of colours below.
    auto* parent = Element("Parent", {0, 0, 100, 100});
    Element("Child", {0, 0, 10, 10}, parent->GetGameObject())->SetColor(engine::Color::Red());
    Element("Sibling", {0, 0, 10, 10})->SetColor(engine::Color::Green());
    Element("OnTop", {0, 0, 10, 10}, top)->SetColor(engine::Color::Blue());
    Element("OnCamera", {0, 0, 10, 10}, world3d)->SetColor(engine::Color::Black());

    const UIDrawList list = Build();
    // Each element has its own colour, so the colours alone tell the order in which they were
    // drawn.
    std::vector<engine::Color> order;
    for (std::size_t i = 0; i < list.commands.size(); ++i) {
        order.push_back(QuadAt(list, i).color);
    }
    EXPECT_EQ(order, (std::vector<engine::Color>{engine::Color::Black(), engine::Color::White(),
                                                 engine::Color::Red(), engine::Color::Green(),
                                                 engine::Color::Blue()}));
}

TEST_F(UIDrawListTest, GroupsFadeTheirBranchAndHiddenElementsAreSkipped) {
    auto* panel = Element("Panel", {0, 0, 100, 100});
    auto* fade = panel->GetGameObject()->AddComponent<engine::CanvasGroup>();
    fade->SetAlpha(0.5f);
    auto* inner = Element("Inner", {0, 0, 50, 50}, panel->GetGameObject());
    // Its own 0.5 times the panel's 0.5 gives 0.25.
    inner->GetGameObject()->AddComponent<engine::CanvasGroup>()->SetAlpha(0.5f);
    auto* own = Element("Own", {0, 0, 50, 50}, panel->GetGameObject());
    auto* reset = own->GetGameObject()->AddComponent<engine::CanvasGroup>();
    // Cuts the chain to the panel's group, so the panel's 0.5 does not apply and its own untouched
    // alpha of 1 remains.
    reset->SetIgnoreParentGroups(true);
    // Three ways to be unseen: an inactive object, a disabled graphic and a fully clear colour.
    // None may leave a command behind.
    Element("Hidden", {0, 0, 10, 10})->GetGameObject()->SetActive(false);
    Element("Disabled", {0, 0, 10, 10})->SetEnabled(false);
    Element("Clear", {0, 0, 10, 10})->SetColor(engine::Color::Clear());

    const UIDrawList list = Build();
    ASSERT_EQ(list.commands.size(), 3u);
    EXPECT_FLOAT_EQ(QuadAt(list, 0).color.a, 0.5f);
    EXPECT_FLOAT_EQ(QuadAt(list, 1).color.a, 0.25f) << "groups multiply down the tree";
    EXPECT_FLOAT_EQ(QuadAt(list, 2).color.a, 1.0f) << "a group that ignores its parents";
}

TEST_F(UIDrawListTest, MasksClipTheirBranchAndNestedMasksIntersect) {
    auto* viewport = Element("Viewport", {0, 0, 400, 400});
    viewport->GetGameObject()->AddComponent<engine::RectMask2D>();
    // Reaches past the viewport both to the right and upwards, but is still listed: clipping is
    // left to the clip rectangle.
    auto* row = Element("Row", {0, 300, 600, 200}, viewport->GetGameObject());
    // In canvas units it covers 200 to 600 across and 300 to 700 up. Cut by the viewport's 400 x
    // 400, that leaves 200 to 400 and 300 to 400, which is (100, 150) with size 100 x 50 in
    // pixels.
    auto* inner = Element("Inner", {200, 0, 400, 400}, row->GetGameObject());
    inner->GetGameObject()->AddComponent<engine::RectMask2D>();
    Element("Deep", {0, 0, 10, 10}, inner->GetGameObject());
    Element("Outside", {0, 0, 10, 10});

    const UIDrawList list = Build();
    ASSERT_EQ(list.commands.size(), 5u);
    EXPECT_EQ(QuadAt(list, 0).clip, 0) << "a mask clips itself too";
    EXPECT_EQ(QuadAt(list, 1).clip, 0);
    EXPECT_EQ(QuadAt(list, 3).clip, 1);
    // The walk has left the masked branch by now, so its clip must no longer apply.
    EXPECT_EQ(QuadAt(list, 4).clip, kNoClip);
    ASSERT_EQ(list.clips.size(), 2u);
    EXPECT_EQ(list.clips[0], Rect(0.0f, 0.0f, 200.0f, 200.0f));
    EXPECT_EQ(list.clips[1], Rect(100.0f, 150.0f, 100.0f, 50.0f)) << "inside both masks";
}

TEST_F(UIDrawListTest, ImageTypesShapeTheirQuads) {
    auto* sliced = Element("Sliced", {0, 0, 400, 200});
    sliced->SetSprite("Button");
    sliced->SetImageType(engine::Image::Type::Sliced);
    auto* tiled = Element("Tiled", {0, 0, 320, 80});
    tiled->SetSprite("Tile");
    tiled->SetImageType(engine::Image::Type::Tiled);
    auto* filled = Element("Filled", {0, 0, 400, 40});
    filled->SetImageType(engine::Image::Type::Filled);
    filled->SetFillAmount(0.25f);
    auto* fitted = Element("Fitted", {0, 0, 400, 400});
    fitted->SetSprite("Wide");
    fitted->SetPreserveAspect(true);

    const UIDrawList list = Build();
    // Nine cells for the sliced image and one quad for each of the other three.
    ASSERT_EQ(list.commands.size(), 9u + 3u);
    EXPECT_EQ(Bounds(QuadAt(list, 0).corners), Rect(0.0f, 0.0f, 8.0f, 8.0f))
        << "a corner keeps the border's 16 units";
    // A border of 16 on a 64-wide sprite takes a quarter of the texture.
    EXPECT_EQ(QuadAt(list, 0).uv, glm::vec4(0.0f, 0.0f, 0.25f, 0.25f));
    // Cells run row by row, so the fifth is the middle one: 200 - 2 * 8 = 184 wide and 100 - 2 * 8
    // = 84 high.
    EXPECT_EQ(Bounds(QuadAt(list, 4).corners), Rect(8.0f, 8.0f, 184.0f, 84.0f)) << "the centre";
    // 320 / 32 = 10 and 80 / 16 = 5. One quad does it all, with texture coordinates beyond 1, so
    // whatever draws it must let the texture repeat.
    EXPECT_EQ(QuadAt(list, 9).uv, glm::vec4(0.0f, 0.0f, 10.0f, 5.0f)) << "tiles repeat";
    EXPECT_EQ(Bounds(QuadAt(list, 10).corners), Rect(0.0f, 0.0f, 50.0f, 20.0f));
    // The texture is cut along with the quad, so a bar is revealed rather than squeezed.
    EXPECT_EQ(QuadAt(list, 10).uv, glm::vec4(0.0f, 0.0f, 0.25f, 1.0f)) << "bars fill from the left";
    // A 2:1 sprite in a 200-pixel square is 200 x 100, centred with 50 pixels free below and
    // above.
    EXPECT_EQ(Bounds(QuadAt(list, 11).corners), Rect(0.0f, 50.0f, 200.0f, 100.0f));
}

TEST(SliceSprite, BordersShrinkInProportionOnSmallRectangles) {
    const SpriteInfo sprite{{64.0f, 64.0f}, {16.0f, 16.0f, 16.0f, 16.0f}};
    // The side borders need 16 + 16 = 32 but have 16, so they halve to 8. The bottom border halves
    // as well, although 100 is high enough for it, which keeps the corner's shape.
    const std::vector<SpriteCell> cells = SliceSprite(sprite, {0.0f, 0.0f, 16.0f, 100.0f});
    // Two columns by three rows: a column of no width gives no cells.
    ASSERT_EQ(cells.size(), 6u) << "no middle column left";
    EXPECT_EQ(cells[0].rect, Rect(0.0f, 0.0f, 8.0f, 8.0f));
    EXPECT_EQ(cells[0].uv, glm::vec4(0.0f, 0.0f, 0.25f, 0.25f)) << "still the whole corner";
}

TEST_F(UIDrawListTest, TextsCarryTheirScreenSizeAndAlignment) {
    auto* label = Element<engine::Text>("Label", {0, 0, 400, 100});
    label->SetText("Level 3");
    label->SetFontSize(60);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    // Has no text, so it must not produce a command.
    Element<engine::Text>("Empty", {0, 0, 400, 100});

    const UIDrawList list = Build();
    ASSERT_EQ(list.commands.size(), 1u);
    const auto& text = std::get<UIText>(list.commands[0]);
    EXPECT_EQ(text.text, "Level 3");
    // The font size is scaled like the layout: 60 * 0.5 = 30.
    EXPECT_FLOAT_EQ(text.pixelSize, 30.0f);
    EXPECT_EQ(text.alignment, engine::TextAnchor::MiddleCenter);
    EXPECT_EQ(Bounds(text.corners), Rect(0.0f, 0.0f, 200.0f, 50.0f));
}

TEST_F(UIDrawListTest, WorldSpaceCanvasesAreSeenThroughTheirCamera) {
    engine::GameObject* cameraObject = engine::GameObject::Create("Camera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    // Built without CanvasObject and so without a scaler: its sizes are world units here, not
    // units of the 1080 x 1920 layout.
    engine::GameObject* sign = engine::GameObject::Create("Sign");
    auto* signCanvas = sign->AddComponent<engine::Canvas>();
    signCanvas->SetRenderMode(engine::RenderMode::WorldSpace);
    signCanvas->SetWorldCamera(camera);
    sign->GetTransform()->SetPosition({0.0f, 0.0f, 10.0f});
    sign->GetComponent<engine::RectTransform>()->SetSizeDelta({2.0f, 2.0f});
    // Sits on the canvas object itself, so its rectangle is the canvas's own 2 x 2.
    sign->AddComponent<engine::Image>();
    canvas->SetActive(false);

    const UIDrawList list = Build();
    ASSERT_EQ(list.commands.size(), 1u);
    const Rect drawn = Bounds(QuadAt(list, 0).corners);
    // The sign's position as the engine's camera projects it; the drawn quad must be centred on
    // that pixel.
    const engine::Vector3 centre = camera->WorldToScreenPoint({0.0f, 0.0f, 10.0f});
    EXPECT_NEAR(drawn.Center().x, centre.x, 0.01f);
    EXPECT_NEAR(drawn.Center().y, centre.y, 0.01f);
    EXPECT_LT(drawn.width, 540.0f * 0.5f) << "two units wide, ten units away";
}

}  // namespace
}  // namespace frontend
