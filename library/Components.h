#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"

namespace VarnLibrary {

// Finds components of type T by the tag of their object, in an object and its descendants.
class Components {
  public:
    Components() = delete;

    // The first T in parent or below whose object carries exactly tag, or null.
    template <class T>
    static T* FindComponentInChildWithTag(const engine::GameObject* parent, const std::string& tag,
                                          bool includeInactive = false) {
        RequireTag(tag);
        for (T* component : parent->GetComponentsInChildren<T>(includeInactive)) {
            if (component->GetGameObject()->CompareTag(tag)) {
                return component;
            }
        }
        return nullptr;
    }

    // Every T in parent or below whose object carries exactly tag (possibly none); no list at
    // all when there is no T in parent or below.
    template <class T>
    static std::optional<std::vector<T*>> FindComponentsInChildrenWithTag(
        const engine::GameObject* parent, const std::string& tag, bool includeInactive = false) {
        RequireTag(tag);
        const std::vector<T*> all = parent->GetComponentsInChildren<T>(includeInactive);
        if (all.empty()) {
            return std::nullopt;
        }
        std::vector<T*> tagged;
        for (T* component : all) {
            if (component->GetGameObject()->CompareTag(tag)) {
                tagged.push_back(component);
            }
        }
        return tagged;
    }

  private:
    static void RequireTag(const std::string& tag) {
        if (tag.empty()) {
            throw std::invalid_argument("Missing argument: tag");
        }
    }
};

}  // namespace VarnLibrary
