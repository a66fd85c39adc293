#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/assets/JsonFile.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace validation {

// Where the objects of one template or scene file were written: walks the file's JSON beside
// the objects built from it, so a rule about a live component can name the JSON pointer that
// authored it. What a nested template brings is that template's own; this file only answers
// for its entries and its overrides.
class TemplateSource {
  public:
    // document: {"root": ...} built into roots[0], or {"objects": [...]} built into roots.
    TemplateSource(const engine::Json& document, const std::vector<engine::GameObject*>& roots);

    // The pointer of the field's value when this file writes it (in the component's entry or an
    // override), else nullopt: the value comes from a nested template or the type's default.
    std::optional<std::string> FieldSource(const engine::Component& component,
                                           std::string_view field) const;
    // The pointer of the component's entry when this file declares the component.
    std::optional<std::string> ComponentSource(const engine::Component& component) const;
    // The pointer of the object's entry, or of the nested template entry it comes from.
    std::string ObjectSource(const engine::GameObject& object) const;
    // Where to report about the component's field: where it is written, else its component's
    // entry, else its object's.
    std::string Place(const engine::Component& component, std::string_view field) const;

  private:
    void Walk(const engine::Json& node, const std::string& pointer, engine::GameObject& live);
    void WalkOverrides(const engine::Json& node, const std::string& pointer,
                       engine::GameObject& live);
    void MarkNested(engine::GameObject& live, const std::string& pointer);
    void NoteFields(const engine::Json& entry, const std::string& pointer,
                    const engine::Component& component);

    std::unordered_map<const engine::GameObject*, std::string> objects_;
    std::unordered_map<const engine::Component*, std::string> components_;
    std::map<std::pair<const engine::Component*, std::string>, std::string, std::less<>> fields_;
};

// The JSON pointer token of a key ('~' as "~0", '/' as "~1").
std::string PointerToken(std::string_view key);

}  // namespace validation
