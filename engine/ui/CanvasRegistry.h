#pragma once

#include <unordered_map>
#include <vector>

#include "engine/base/Subscription.h"

namespace engine {

class Canvas;
class CanvasGroup;
class Component;
class GameObject;
class Graphic;
class HorizontalLayoutGroup;
class LayoutElement;
class RectMask2D;
class RectTransform;
class VerticalLayoutGroup;
class World;

// The interface components of one object, as the per-frame passes need them.
struct UINode {
    RectTransform* rect = nullptr;
    // Canvases are listed from their first activation to their destruction, enabled or not.
    Canvas* canvas = nullptr;
    // The rest only while enabled and active.
    Graphic* graphic = nullptr;
    RectMask2D* mask = nullptr;
    LayoutElement* layoutElement = nullptr;
    std::vector<CanvasGroup*> groups;
};

// Engine-internal per-world index of the interface: the enabled canvases and layout groups, and
// the interface components of each object, so that layout and raycasts need no component
// searches. Runs the layout pass at the input and render phases of every frame.
class CanvasRegistry {
  public:
    explicit CanvasRegistry(World& world);

    void Add(Canvas* canvas);
    void Remove(Canvas* canvas);
    void Add(VerticalLayoutGroup* group);
    void Remove(VerticalLayoutGroup* group);
    void Add(HorizontalLayoutGroup* row);
    void Remove(HorizontalLayoutGroup* row);

    // The registry of the component's world.
    static CanvasRegistry& Of(const Component& component);

    // Puts the component in its object's node slot, or empties that slot.
    template <class T>
    void List(const GameObject* object, T* UINode::*slot, T* component) {
        nodes_[object].*slot = component;
    }
    template <class T>
    void Unlist(const GameObject* object, T* UINode::*slot) {
        if (auto found = nodes_.find(object); found != nodes_.end()) {
            found->second.*slot = nullptr;
            EraseIfEmpty(found);
        }
    }
    void AddGroup(const GameObject* object, CanvasGroup* group);
    void RemoveGroup(const GameObject* object, CanvasGroup* group);
    const UINode* Find(const GameObject* object) const;

    // Enabled root canvases in drawing order: the first is drawn first, the last is on top.
    std::vector<Canvas*> RootCanvasesInDrawOrder() const;
    void UpdateLayout();

  private:
    using NodeMap = std::unordered_map<const GameObject*, UINode>;
    void EraseIfEmpty(NodeMap::iterator node);
    void ArrangeColumns();

    std::vector<Canvas*> canvases_;
    std::vector<VerticalLayoutGroup*> layoutGroups_;
    std::vector<HorizontalLayoutGroup*> rows_;
    NodeMap nodes_;
    Subscription frameHook_;
};

}  // namespace engine
