/*
 * Lays out a row of fixed-size children under three alignments and compares their corners with
 * positions worked out by hand. A hidden child in the middle shows that inactive children take up
 * no room.
 */
#include <gtest/gtest.h>

#include "UiScene.h"
#include "engine/ui/HorizontalLayoutGroup.h"

namespace engine::test {
namespace {

struct Placement {
    TextAnchor alignment;
    // Left edges of the three shown children and the bottom edge of each, in the row's space
    // from its lower-left corner.
    float lefts[3];
    float bottom;
};

TEST(HorizontalLayoutGroup, PlacesTheShownChildrenSideBySideWhereTheAlignmentSays) {
    // Widths 100 + 50 + 100 and two gaps of 10 need 270. After the left padding of 5, the row of
    // 400 has 125 to spare: none of it, half (62.5) or all goes before the first child. Vertically
    // 100 - 40 = 60 is shared out the same way.
    const Placement cases[] = {
        {TextAnchor::UpperLeft, {5, 115, 175}, 60},
        {TextAnchor::MiddleCenter, {67.5f, 177.5f, 237.5f}, 30},
        {TextAnchor::LowerRight, {130, 240, 300}, 0},
    };
    for (const Placement& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        UiScene scene;
        GameObject* row = scene.Element("row", {0, 0, 400, 100});
        auto* group = row->AddComponent<HorizontalLayoutGroup>();
        group->SetPadding({5, 0, 0, 0});
        group->SetSpacing(10);
        group->SetChildAlignment(c.alignment);
        RectTransform* children[3];
        const float widths[] = {100, 50, 100};
        for (int i = 0; i < 3; ++i) {
            children[i] =
                scene.Element("icon", {0, 0, widths[i], 40}, row)->GetComponent<RectTransform>();
            if (i == 1) {
                // Wider than the row itself, so counting it would visibly shift the others.
                scene.Element("hidden", {0, 0, 500, 40}, row)->SetActive(false);
            }
        }
        Canvas::ForceUpdateCanvases();
        for (int i = 0; i < 3; ++i) {
            // Corner 0 is the lower-left one. The row starts at the origin, so world and row
            // coordinates agree.
            const Vector3 corner = children[i]->GetWorldCorners()[0];
            EXPECT_FLOAT_EQ(corner.x, c.lefts[i]) << i;
            EXPECT_FLOAT_EQ(corner.y, c.bottom) << i;
            EXPECT_EQ(children[i]->Rect().Size(), Vector2(widths[i], 40)) << "sizes are kept";
        }
    }
}

}  // namespace
}  // namespace engine::test
