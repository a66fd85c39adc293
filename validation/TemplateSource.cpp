/*
 * Walks a JSON document and the objects built from it side by side, and records the JSON pointer
 * at which each object, component and field was written. Walk pairs the two by position, and
 * WalkOverrides adds the fields a nested template entry changes. The maps are keyed by the
 * addresses of live objects, so lookups make sense only while those objects exist. Place then
 * answers with the closest recorded spot.
 */
#include "validation/TemplateSource.h"

#include <typeindex>

#include <nlohmann/json.hpp>

#include "engine/assets/ComponentType.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace validation {
namespace {

// A missing key or a value that is not a list reads as an empty list, so callers can loop without
// checking. The empty list is static because a reference to it is returned.
const engine::Json& ListAt(const engine::Json& node, const char* key) {
    static const engine::Json kEmpty = engine::Json::array();
    const auto found = node.find(key);
    return found != node.end() && found->is_array() ? *found : kEmpty;
}

// The component's entries after the Transform, which every object has first.
std::vector<engine::Component*> AuthoredComponents(const engine::GameObject& object) {
    std::vector<engine::Component*> components = object.ComponentPointers();
    if (!components.empty()) {
        components.erase(components.begin());
    }
    return components;
}

}  // namespace

std::string PointerToken(std::string_view key) {
    std::string token;
    for (char c : key) {
        // JSON pointers reserve '~' and '/', so "a/b~c" becomes "a~1b~0c". Going character by
        // character keeps a '~' just written from being escaped again.
        token += c == '~' ? "~0" : c == '/' ? "~1" : std::string(1, c);
    }
    return token;
}

TemplateSource::TemplateSource(const engine::Json& document,
                               const std::vector<engine::GameObject*>& roots) {
    // A document with "root" is a template and has one root object; otherwise the entries of
    // "objects" pair with the roots by index, up to the shorter of the two lists.
    if (const auto root = document.find("root"); root != document.end() && !roots.empty()) {
        Walk(*root, "/root", *roots.front());
        return;
    }
    const engine::Json& objects = ListAt(document, "objects");
    for (std::size_t i = 0; i < objects.size() && i < roots.size(); ++i) {
        Walk(objects[i], "/objects/" + std::to_string(i), *roots[i]);
    }
}

void TemplateSource::Walk(const engine::Json& node, const std::string& pointer,
                          engine::GameObject& live) {
    objects_[&live] = pointer;
    const bool nested = node.contains("template");
    // A nested copy keeps its template's components and children first; this entry adds its own
    // after them.
    const engine::Json& components = ListAt(node, "components");
    const std::vector<engine::Component*> liveComponents = AuthoredComponents(live);
    // With fewer live components than entries the pairing is unknown and the unsigned subtraction
    // would wrap around, so none are recorded.
    if (liveComponents.size() >= components.size()) {
        // Counted from the end: with 5 live components and 2 entries, first is 3, and entries 0
        // and 1 belong to live components 3 and 4.
        const std::size_t first = liveComponents.size() - components.size();
        for (std::size_t j = 0; j < components.size(); ++j) {
            const std::string entry = pointer + "/components/" + std::to_string(j);
            components_[liveComponents[first + j]] = entry;
            NoteFields(components[j], entry, *liveComponents[first + j]);
        }
    }
    const engine::Json& children = ListAt(node, "children");
    const std::vector<engine::Transform*>& liveChildren = live.GetTransform()->Children();
    // The same guard for children; it ends the walk of this object, its overrides included.
    if (liveChildren.size() < children.size()) {
        return;
    }
    const std::size_t first = liveChildren.size() - children.size();
    // Children the nested template brought have no entry of their own in this document, so their
    // whole subtree points to the entry that nests it. With 3 live children and 1 written, the
    // first two are marked and the third gets "/children/0".
    for (std::size_t i = 0; i < first; ++i) {
        MarkNested(*liveChildren[i]->GetGameObject(), pointer);
    }
    for (std::size_t i = 0; i < children.size(); ++i) {
        Walk(children[i], pointer + "/children/" + std::to_string(i),
             *liveChildren[first + i]->GetGameObject());
    }
    // Comes last, so where an override and a deeper entry write the same field, the override's
    // pointer replaces the earlier one.
    if (nested) {
        WalkOverrides(node, pointer, live);
    }
}

void TemplateSource::WalkOverrides(const engine::Json& node, const std::string& pointer,
                                   engine::GameObject& live) {
    const engine::TypeRegistry& registry = engine::TypeRegistry::Current();
    const engine::Json& overrides = ListAt(node, "overrides");
    for (std::size_t k = 0; k < overrides.size(); ++k) {
        const engine::Json& entry = overrides[k];
        const auto component = entry.find("component");
        if (component == entry.end() || !component->is_string()) {
            continue;
        }
        // Without a path the override is for the nesting object itself; a path is searched from
        // that object down, and one that finds nothing skips the entry.
        engine::GameObject* target = &live;
        if (const auto path = entry.find("path"); path != entry.end() && path->is_string()) {
            engine::Transform* found = live.GetTransform()->Find(path->get<std::string>());
            target = found ? found->GetGameObject() : nullptr;
        }
        const engine::ComponentType* type = registry.FindComponent(component->get<std::string>());
        if (!target || !type) {
            continue;
        }
        int index = entry.value("index", 0);
        for (engine::Component* candidate : AuthoredComponents(*target)) {
            // Index counts only components of exactly the named type, not of types derived from
            // it. For index 1 and components A, B, A, the first A lowers it to 0, B leaves it
            // alone, and the second A matches.
            if (std::type_index(typeid(*candidate)) == type->Type() && index-- == 0) {
                NoteFields(entry, pointer + "/overrides/" + std::to_string(k), *candidate);
                break;
            }
        }
    }
}

// Records objects only. Components below stay without a source, which is how
// PlacedComponent::DeclaredHere tells them from those this document declares.
void TemplateSource::MarkNested(engine::GameObject& live, const std::string& pointer) {
    objects_[&live] = pointer;
    for (engine::Transform* child : live.GetTransform()->Children()) {
        MarkNested(*child->GetGameObject(), pointer);
    }
}

void TemplateSource::NoteFields(const engine::Json& entry, const std::string& pointer,
                                const engine::Component& component) {
    const auto fields = entry.find("fields");
    if (fields == entry.end() || !fields->is_object()) {
        return;
    }
    for (const auto& [key, value] : fields->items()) {
        // Gives pointers such as "/root/components/0/fields/speed". A later note for the same
        // component and key overwrites the earlier one.
        fields_[{&component, key}] = pointer + "/fields/" + PointerToken(key);
    }
}

std::optional<std::string> TemplateSource::FieldSource(const engine::Component& component,
                                                       std::string_view field) const {
    const auto found = fields_.find(std::pair(&component, std::string(field)));
    return found != fields_.end() ? std::optional(found->second) : std::nullopt;
}

std::optional<std::string> TemplateSource::ComponentSource(
    const engine::Component& component) const {
    const auto found = components_.find(&component);
    return found != components_.end() ? std::optional(found->second) : std::nullopt;
}

std::string TemplateSource::ObjectSource(const engine::GameObject& object) const {
    const auto found = objects_.find(&object);
    return found != objects_.end() ? found->second : std::string();
}

// Falls back from the field to the component's entry and then to its object. An object that was
// never recorded gives "", which in a finding means the file as a whole.
std::string TemplateSource::Place(const engine::Component& component,
                                  std::string_view field) const {
    if (auto written = FieldSource(component, field)) {
        return *written;
    }
    if (auto entry = ComponentSource(component)) {
        return *entry;
    }
    return ObjectSource(*component.GetGameObject());
}

}  // namespace validation
