// The interface's per-frame cost with a leaderboard-sized list: 300 rows and 300 separators in
// a scrolling column, each row with three labels. A frame lays the canvases out twice (input
// and render phases); a press also raycasts the whole tree.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/input/InputState.h"
#include "engine/loop/World.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using namespace engine;

constexpr int kRows = 300;

GameObject* Child(const std::string& name, GameObject* parent) {
    GameObject* object = GameObject::Create(name);
    object->GetTransform()->SetParent(parent->GetTransform(), false);
    return object;
}

// Reuses a RectTransform the object already has and adds one only when there is none, so it can be
// called before or after other components are added.
RectTransform* Sized(GameObject* object, Vector2 size) {
    auto* rect = object->GetComponent<RectTransform>();
    if (!rect) {
        rect = object->AddComponent<RectTransform>();
    }
    rect->SetSizeDelta(size);
    return rect;
}

// Builds the tree canvas, list, content, then the rows and separators. The list is the masked
// viewport and content is the column that the ScrollRect moves. Each row brings five objects
// (itself, three labels, a separator), so 300 rows make 1,500 objects besides the three above
// them.
void BuildLeaderboard() {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* list = Child("list", canvas);
    list->AddComponent<Image>();
    list->AddComponent<RectMask2D>();
    Sized(list, {900, 1400});
    auto* scroll = list->AddComponent<ScrollRect>();
    GameObject* content = Child("content", list);
    // The height starts at 0 because the ContentSizeFitter below sets it from the preferred size
    // of the rows.
    RectTransform* contentRect = Sized(content, {900, 0});
    // Both anchors and the pivot have y = 1, so that edge of the column stays in place while the
    // fitter changes its height.
    contentRect->SetAnchorMin({0, 1});
    contentRect->SetAnchorMax({1, 1});
    contentRect->SetPivot({0.5f, 1});
    contentRect->SetAnchoredPosition(Vector2::Zero());
    content->AddComponent<VerticalLayoutGroup>();
    content->AddComponent<ContentSizeFitter>()->SetVerticalFit(
        ContentSizeFitter::FitMode::PreferredSize);
    scroll->SetContent(contentRect);
    for (int i = 0; i < kRows; ++i) {
        GameObject* row = Child("row", content);
        row->AddComponent<Image>();
        // 300 rows of 120 come to 36,000 units against a viewport of 1,400, so most rows lie
        // outside the mask.
        Sized(row, {900, 120});
        for (const char* label : {"rank", "name", "score"}) {
            Child(label, row)->AddComponent<Text>()->SetText(label);
        }
        Child("separator", content)->AddComponent<Image>();
    }
}

void IdleFrame(benchmark::State& state) {
    World world;
    world.Service<InputState>();
    BuildLeaderboard();
    // One frame runs untimed, so the first layout of the new tree is not counted as an idle frame.
    world.Step(1.0f / 60.0f);
    for (auto _ : state) {
        world.Step(1.0f / 60.0f);
    }
}
BENCHMARK(IdleFrame)->Unit(benchmark::kMicrosecond);

void RaycastAll(benchmark::State& state) {
    World world;
    world.Service<InputState>();
    BuildLeaderboard();
    // The raycast needs rectangles that have been laid out, and this frame provides them; the loop
    // itself never steps the world.
    world.Step(1.0f / 60.0f);
    for (auto _ : state) {
        // The point is the same in every iteration, and DoNotOptimize keeps the otherwise unused
        // result from being dropped.
        benchmark::DoNotOptimize(EventSystem::Current().RaycastAll({540, 960}));
    }
}
BENCHMARK(RaycastAll)->Unit(benchmark::kMicrosecond);

}  // namespace
