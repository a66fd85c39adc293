/*
 * Exercises a scrolling list and the vertical layout that gives it its height. In ScrollList the
 * layout group stacks the rows, the fitter turns their total into the content's height, and the
 * scroll rect moves that content behind a fixed viewport. Tests move it by normalised position or
 * by pointer, then read the content's world corners to see where it went. The layout group is also
 * tested alone, with padding, spacing and an inactive child.
 */
#include <gtest/gtest.h>

#include "UiScene.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine::test {
namespace {

// A 400 x 400 viewport at (100, 100) over a column of ten 100-high rows (content 1000 high);
// the third row, on screen from 200 to 300 at first, is a button.
struct ScrollList : UiScene {
    ScrollList() {
        GameObject* view = Element("list", {100, 100, 400, 400});
        view->AddComponent<RectMask2D>();
        scroll = view->AddComponent<ScrollRect>();
        // Keeps the content where a drag leaves it, so tests can compare exact positions; the
        // inertia test turns it back on.
        scroll->SetInertia(false);
        scroll->SetHorizontal(false);

        GameObject* content = GameObject::Create("content");
        content->GetTransform()->SetParent(view->GetTransform(), false);
        contentRect = content->AddComponent<RectTransform>();
        // Anchored along the viewport's top edge with its pivot there too, so the content takes
        // the viewport's width, grows downwards as rows are added, and at position 0 has its top
        // level with the viewport's.
        contentRect->SetAnchorMin({0, 1});
        contentRect->SetAnchorMax({1, 1});
        contentRect->SetPivot({0.5f, 1});
        contentRect->SetSizeDelta({0, 0});
        contentRect->SetAnchoredPosition({0, 0});
        content->AddComponent<VerticalLayoutGroup>();
        content->AddComponent<ContentSizeFitter>()->SetVerticalFit(
            ContentSizeFitter::FitMode::PreferredSize);
        scroll->SetContent(contentRect);

        for (int i = 0; i < 10; ++i) {
            const std::string name = "row " + std::to_string(i);
            if (i == 2) {
                ButtonElement(name, {0, 0, 400, 100}, content);
            } else {
                Element(name, {0, 0, 400, 100}, content);
            }
        }
        // Rows are stacked and the content gets its height here; before this call the height is
        // the 0 set above.
        Canvas::ForceUpdateCanvases();
    }

    float ContentTop() const { return contentRect->GetWorldCorners()[1].y; }
    float ContentBottom() const { return contentRect->GetWorldCorners()[0].y; }

    ScrollRect* scroll;
    RectTransform* contentRect;
};

TEST(ScrollRect, NormalisedPositionRunsFromTopToBottom) {
    ScrollList list;
    EXPECT_FLOAT_EQ(list.ContentTop() - list.ContentBottom(), 1000.0f) << "content fits its rows";
    EXPECT_FLOAT_EQ(list.scroll->VerticalNormalizedPosition(), 1.0f);
    EXPECT_FLOAT_EQ(list.ContentTop(), 500.0f);

    // 1 is the top of the list and 0 the bottom, where the content's lower edge meets the
    // viewport's at y = 100.
    list.scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_FLOAT_EQ(list.ContentBottom(), 100.0f);
    // 1000 of content in a viewport of 400 leaves 600 to scroll, so 0.25 puts the lower edge 150
    // below the viewport's.
    list.scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_FLOAT_EQ(list.ContentBottom(), 100.0f - 150.0f);
    EXPECT_FLOAT_EQ(list.scroll->VerticalNormalizedPosition(), 0.25f);

    list.scroll->SetVerticalNormalizedPosition(1.5f);
    EXPECT_FLOAT_EQ(list.scroll->VerticalNormalizedPosition(), 1.0f) << "clamped to the top";
}

TEST(ScrollRect, DraggingMovesTheContentWithThePointerAndCancelsTheClick) {
    ScrollList list;
    // Starts outside the 0 to 1 range, so a listener that was not called cannot pass the check
    // below.
    Vector2 notified{-1, -1};
    list.scroll->OnValueChanged().AddListener([&](Vector2 position) { notified = position; });

    list.Down({300, 250});  // on the button row
    list.Move({300, 300});
    list.Move({300, 370});
    list.Up({300, 370});

    // The whole way from the press counts: 250 to 370 is 120 up, on top of the starting 500.
    EXPECT_FLOAT_EQ(list.ContentTop(), 620.0f);
    EXPECT_NEAR(list.scroll->VerticalNormalizedPosition(), 1.0f - 120.0f / 600.0f, 1e-4f);
    EXPECT_NEAR(notified.y, 0.8f, 1e-4f);
    EXPECT_TRUE(list.clicks.empty()) << "a drag is not a click";

    // The button row now spans 320 to 420, so its old place holds the plain row 3.
    list.Tap({300, 250});
    EXPECT_TRUE(list.clicks.empty());
    list.Tap({300, 370});
    EXPECT_EQ(list.clicks, std::vector<std::string>{"row 2"}) << "the row moved up with the list";
}

TEST(ScrollRect, RowsOutsideTheViewportCannotBePressed) {
    ScrollList list;
    // The content now runs from 100 up to 1100, with two rows above the button row.
    list.scroll->SetVerticalNormalizedPosition(0.0f);
    Canvas::ForceUpdateCanvases();
    // The button row now lies above the viewport, from 800 to 900.
    list.Tap({300, 850});
    EXPECT_TRUE(list.clicks.empty());
}

TEST(ScrollRect, InertiaGlidesOnAfterReleaseAndStops) {
    ScrollList list;
    list.scroll->SetInertia(true);
    // Halfway leaves 300 to scroll either way; the drag uses 80 of it, so the glide still has 220
    // before the end.
    list.scroll->SetVerticalNormalizedPosition(0.5f);
    list.Down({300, 300});
    for (int step = 1; step <= 4; ++step) {
        list.Move({300, 300.0f + 20.0f * static_cast<float>(step)});
    }
    list.Up({300, 380});
    const float released = list.ContentTop();
    list.Step(10);
    EXPECT_GT(list.ContentTop(), released);
    // Ten seconds of frames, after which the velocity must be exactly zero and not just small.
    list.Step(600);
    EXPECT_EQ(list.scroll->Velocity(), Vector2::Zero());
}

struct Stacking {
    const char* name;
    RectOffset padding;
    float spacing;
    // Tops of the three rows, from the content's top.
    float tops[3];
    float preferredHeight;
};

TEST(VerticalLayoutGroup, StacksActiveChildrenWithPaddingAndSpacing) {
    // The spaced case, traced: rows of 50, 80 and 30 start at 0, 50 + 8 = 58 and 58 + 80 + 8 =
    // 146, and end at 176. Spacing goes between rows and not after the last one.
    const Stacking cases[] = {
        {"tight", {}, 0, {0, 50, 130}, 160},
        {"padded", {10, 20, 5, 15}, 0, {5, 55, 135}, 180},
        {"spaced", {}, 8, {0, 58, 146}, 176},
    };
    for (const Stacking& stacking : cases) {
        SCOPED_TRACE(stacking.name);
        UiScene scene;
        GameObject* column = scene.Element("column", {0, 1000, 300, 500});
        auto* group = column->AddComponent<VerticalLayoutGroup>();
        group->SetPadding(stacking.padding);
        group->SetSpacing(stacking.spacing);
        RectTransform* rows[3] = {
            scene.Element("a", {0, 0, 10, 50}, column)->GetComponent<RectTransform>(),
            scene.Element("b", {0, 0, 10, 80}, column)->GetComponent<RectTransform>(),
            scene.Element("c", {0, 0, 10, 30}, column)->GetComponent<RectTransform>(),
        };
        // Tall enough that counting it would show at once in the preferred height.
        scene.Element("hidden", {0, 0, 10, 500}, column)->SetActive(false);
        Canvas::ForceUpdateCanvases();

        // The column's lower edge at 1000 plus its height of 500. World y grows upwards, so a
        // row's distance from the top is this minus its upper corner.
        const float columnTop = 1500.0f;
        for (int i = 0; i < 3; ++i) {
            const auto corners = rows[i]->GetWorldCorners();
            EXPECT_FLOAT_EQ(columnTop - corners[1].y, stacking.tops[i]) << "row " << i;
            EXPECT_FLOAT_EQ(corners[0].x, stacking.padding.left);
            // The rows were made 10 wide; the group stretches them to the column less its side
            // padding, 270 in the padded case.
            EXPECT_FLOAT_EQ(corners[2].x - corners[0].x, 300.0f - stacking.padding.Horizontal());
        }
        EXPECT_FLOAT_EQ(group->PreferredHeight(), stacking.preferredHeight);
    }
}

}  // namespace
}  // namespace engine::test
