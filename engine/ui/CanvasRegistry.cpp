/*
 * Keeps the interface components of one world and lays them out on the Layout frame hook or on
 * request. Canvases and layout groups sit in plain lists of pointers it does not own, so each must
 * be removed before it dies. A second table maps an object to its interface components for quick
 * lookup. A layout pass goes from root canvases to columns to rows, since each step uses sizes
 * settled by the one before.
 */
#include "engine/ui/CanvasRegistry.h"

#include <algorithm>

#include "engine/loop/World.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {
namespace {

// Counts the ancestors: 0 for an object without a parent, 2 for a grandchild.
int Depth(const GameObject* object) {
    int depth = 0;
    for (const GameObject* parent = object->ParentObject(); parent;
         parent = parent->ParentObject()) {
        ++depth;
    }
    return depth;
}

}  // namespace

CanvasRegistry::CanvasRegistry(World& world) {
    // The callback captures this, so the subscription is held by the registry itself.
    frameHook_ = world.AddFrameHook(FramePhase::Layout, [this] { UpdateLayout(); });
}

CanvasRegistry& CanvasRegistry::Of(const Component& component) {
    return component.GetGameObject()->GetWorld().Service<CanvasRegistry>();
}

void CanvasRegistry::Add(Canvas* canvas) {
    // Appending keeps the order of enabling, which later breaks ties in the draw order.
    canvases_.push_back(canvas);
}
void CanvasRegistry::Remove(Canvas* canvas) {
    std::erase(canvases_, canvas);
}
void CanvasRegistry::Add(HorizontalLayoutGroup* row) {
    rows_.push_back(row);
}
void CanvasRegistry::Remove(HorizontalLayoutGroup* row) {
    std::erase(rows_, row);
}
void CanvasRegistry::Add(VerticalLayoutGroup* group) {
    layoutGroups_.push_back(group);
}
void CanvasRegistry::Remove(VerticalLayoutGroup* group) {
    std::erase(layoutGroups_, group);
}

void CanvasRegistry::AddGroup(const GameObject* object, CanvasGroup* group) {
    // The index operator creates the node when this is the object's first listed component.
    nodes_[object].groups.push_back(group);
}

void CanvasRegistry::RemoveGroup(const GameObject* object, CanvasGroup* group) {
    if (auto found = nodes_.find(object); found != nodes_.end()) {
        std::erase(found->second.groups, group);
        EraseIfEmpty(found);
    }
}

// Null means nothing is listed for the object. The result points into the table, so don't keep it:
// removing the object's last component erases the node.
const UINode* CanvasRegistry::Find(const GameObject* object) const {
    auto found = nodes_.find(object);
    return found != nodes_.end() ? &found->second : nullptr;
}

// The iterator is invalid afterwards if the node was erased. A slot added to UINode must be tested
// here too, or its node could vanish while still in use.
void CanvasRegistry::EraseIfEmpty(NodeMap::iterator node) {
    const UINode& slots = node->second;
    if (!slots.rect && !slots.canvas && !slots.graphic && !slots.mask && !slots.layoutElement &&
        slots.groups.empty()) {
        nodes_.erase(node);
    }
}

std::vector<Canvas*> CanvasRegistry::RootCanvasesInDrawOrder() const {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : canvases_) {
        if (canvas->IsRootCanvas()) {
            roots.push_back(canvas);
        }
    }
    // Stable: canvases of equal rank draw in the order they were enabled.
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        // Judged by camera rather than render mode, so a camera canvas without a camera ranks with
        // the overlays.
        const bool aOverlay = a->EventCamera() == nullptr;
        const bool bOverlay = b->EventCamera() == nullptr;
        if (aOverlay != bOverlay) {
            // Earlier in the list means drawn underneath. Camera canvases of order 5 and 1 and an
            // overlay of order 0 come out as 1, 5, overlay.
            return bOverlay;
        }
        return a->SortingOrder() < b->SortingOrder();
    });
    return roots;
}

void CanvasRegistry::UpdateLayout() {
    // Each root canvas fits the screen on its own, so their order does not matter here.
    for (Canvas* canvas : canvases_) {
        if (canvas->IsRootCanvas()) {
            canvas->FitToScreen();
        }
    }
    // Must follow the fitting above, because columns take their widths from parents that may be
    // the canvases just resized.
    ArrangeColumns();
    // Rows only place their children, which keep their sizes, so they go after the columns.
    for (HorizontalLayoutGroup* row : rows_) {
        row->SetLayout();
    }
}

void CanvasRegistry::ArrangeColumns() {
    if (layoutGroups_.empty()) {
        return;
    }
    // Widths flow from parents to children, heights from children to parents.
    std::vector<std::pair<int, VerticalLayoutGroup*>> byDepth;
    byDepth.reserve(layoutGroups_.size());
    for (VerticalLayoutGroup* group : layoutGroups_) {
        byDepth.emplace_back(Depth(group->GetGameObject()), group);
    }
    // Groups at depths 3, 1 and 2 get their widths in the order 1, 2, 3 and their heights in the
    // order 3, 2, 1. Groups of equal depth keep their listed order.
    std::stable_sort(byDepth.begin(), byDepth.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [depth, group] : byDepth) {
        group->SetLayoutHorizontal();
    }
    // Walking the same list backwards settles a nested group's height before the group around it
    // adds up its children.
    for (auto entry = byDepth.rbegin(); entry != byDepth.rend(); ++entry) {
        entry->second->SetLayoutVertical();
    }
}

}  // namespace engine
