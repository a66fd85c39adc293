#include "engine/assets/ObjectTreeReader.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetError.h"
#include "engine/assets/ReadContext.h"
#include "engine/assets/ResourceCache.h"
#include "engine/assets/Template.h"
#include "engine/assets/TypeRegistry.h"

namespace engine {
namespace {

constexpr int kLayerCount = 32;

// Calls visit on every object reference in the value, inside lists and structs too.
template <class Visit>
void ForEachReference(AuthoredValue& value, Visit& visit) {
    if (auto* reference = std::get_if<ObjectReference>(&value.data)) {
        visit(*reference);
    } else if (auto* list = std::get_if<AuthoredList>(&value.data)) {
        for (AuthoredValue& item : *list) {
            ForEachReference(item, visit);
        }
    } else if (auto* fields = std::get_if<AuthoredFields>(&value.data)) {
        for (AuthoredField& field : *fields) {
            ForEachReference(field.value, visit);
        }
    }
}

// The same for every field of the object's components.
template <class Visit>
void ForEachReference(AuthoredObject& object, Visit visit) {
    for (AuthoredComponent& component : object.components) {
        for (AuthoredField& field : component.fields) {
            ForEachReference(field.value, visit);
        }
    }
}

// Overrides win field by field; a struct value is merged member by member.
void MergeFields(AuthoredFields& into, AuthoredFields overrides) {
    for (AuthoredField& override : overrides) {
        auto existing = std::find_if(into.begin(), into.end(), [&](const AuthoredField& field) {
            return field.field == override.field;
        });
        if (existing == into.end()) {
            into.push_back(std::move(override));
            continue;
        }
        auto* members = std::get_if<AuthoredFields>(&existing->value.data);
        auto* overriddenMembers = std::get_if<AuthoredFields>(&override.value.data);
        if (members && overriddenMembers) {
            MergeFields(*members, std::move(*overriddenMembers));
        } else {
            existing->value = std::move(override.value);
        }
    }
}

}  // namespace

ObjectTreeReader::ObjectTreeReader(ReadContext& context)
    : context_(context), file_(context.file), values_(context) {}

ObjectTree ObjectTreeReader::ReadTemplate() {
    file_.CheckKeys(file_.Root(), "", {"root"});
    documentRoot_ = 0;
    ReadObject(file_.Root().at("root"), "/root", AuthoredObject::kNoParent);
    ResolveReferences();
    return std::move(tree_);
}

ObjectTree ObjectTreeReader::ReadScene() {
    const Json& root = file_.Root();
    file_.ExpectObject(root, "");
    file_.CheckKeys(root, "", {"objects"});
    auto objects = root.find("objects");
    if (objects == root.end() || !objects->is_array()) {
        file_.Fail("/objects", "expected an array of objects, got " +
                                   (objects == root.end() ? std::string("nothing")
                                                          : JsonFile::Describe(*objects)));
    }
    for (std::size_t i = 0; i < objects->size(); ++i) {
        ReadObject((*objects)[i], JsonFile::Child("/objects", i), AuthoredObject::kNoParent);
    }
    ResolveReferences();
    return std::move(tree_);
}

void ObjectTreeReader::ReadObject(const Json& json, const std::string& path, int parent) {
    file_.ExpectObject(json, path);
    if (json.contains("template")) {
        ReadNestedTemplate(json, path, parent);
        return;
    }
    file_.CheckKeys(
        json, path,
        {"id", "name", "tag", "layer", "active", "transform", "components", "children"});
    const int object = static_cast<int>(tree_.objects.size());
    tree_.objects.emplace_back().parent = parent;
    ReadId(json, path, object);
    ReadProperties(json, path, object);
    ReadComponents(json, path, object);
    ReadChildren(json, path, object);
}

void ObjectTreeReader::ReadNestedTemplate(const Json& json, const std::string& path, int parent) {
    file_.CheckKeys(json, path,
                    {"template", "id", "name", "tag", "layer", "active", "transform", "components",
                     "children", "overrides"});
    const std::string templatePath = JsonFile::Child(path, "template");
    const std::string name = ReadAs<std::string>(json.at("template"), templatePath);
    const LoadResult<Asset> loaded =
        context_.cache.Load(name, typeid(Template), IsAssetOf<Template>);
    if (!loaded) {
        file_.Fail(templatePath, "cannot load template '" + name + "': " + loaded.error);
    }
    const int nestedRoot = static_cast<int>(tree_.objects.size());
    for (const AuthoredObject& authored :
         static_cast<const Template&>(*loaded.asset).Tree().objects) {
        AuthoredObject& copy = tree_.objects.emplace_back(authored);
        copy.parent =
            authored.parent == AuthoredObject::kNoParent ? parent : authored.parent + nestedRoot;
        ForEachReference(copy, [nestedRoot](ObjectReference& reference) {
            if (reference.object != ObjectReference::kNone) {
                reference.object += nestedRoot;
            }
        });
    }
    ReadId(json, path, nestedRoot);
    ReadProperties(json, path, nestedRoot);
    if (auto overrides = json.find("overrides"); overrides != json.end()) {
        const std::string overridesPath = JsonFile::Child(path, "overrides");
        if (!overrides->is_array()) {
            file_.Fail(overridesPath,
                       "expected an array of overrides, got " + JsonFile::Describe(*overrides));
        }
        for (std::size_t i = 0; i < overrides->size(); ++i) {
            ReadOverride((*overrides)[i], JsonFile::Child(overridesPath, i), nestedRoot, name);
        }
    }
    ReadComponents(json, path, nestedRoot);
    ReadChildren(json, path, nestedRoot);
}

void ObjectTreeReader::ReadOverride(const Json& json, const std::string& path, int nestedRoot,
                                    const std::string& templateName) {
    file_.ExpectObject(json, path);
    file_.CheckKeys(
        json, path,
        {"path", "name", "tag", "layer", "active", "transform", "component", "index", "fields"});
    int target = nestedRoot;
    if (auto objectPath = json.find("path"); objectPath != json.end()) {
        const std::string where = JsonFile::Child(path, "path");
        const std::string text = ReadAs<std::string>(*objectPath, where);
        target = FindByPath(nestedRoot, text);
        if (target == AuthoredObject::kNoParent) {
            file_.Fail(where, "the template '" + templateName + "' has no object '" + text + "'");
        }
    }
    ReadProperties(json, path, target);
    auto componentName = json.find("component");
    if (componentName == json.end()) {
        if (json.contains("fields") || json.contains("index")) {
            file_.Fail(path, "\"fields\" and \"index\" need the \"component\" they belong to");
        }
        return;
    }
    const std::string typeName =
        ReadAs<std::string>(*componentName, JsonFile::Child(path, "component"));
    int index = 0;
    if (auto indexValue = json.find("index"); indexValue != json.end()) {
        index = ReadAs<int>(*indexValue, JsonFile::Child(path, "index"));
    }
    AuthoredComponent* component = nullptr;
    int seen = 0;
    for (AuthoredComponent& candidate : tree_.objects[target].components) {
        if (candidate.type->Name() == typeName && seen++ == index) {
            component = &candidate;
            break;
        }
    }
    if (!component) {
        file_.Fail(JsonFile::Child(path, "component"),
                   "the object '" + tree_.objects[target].name + "' of template '" + templateName +
                       "' has no " + typeName +
                       (index > 0 ? " number " + std::to_string(index) + " (counting from 0)"
                                  : std::string()));
    }
    auto fields = json.find("fields");
    if (fields == json.end()) {
        file_.Fail(path, "an override of " + typeName + " needs its \"fields\"");
    }
    MergeFields(component->fields,
                values_.ReadFields(*component->type, *fields, JsonFile::Child(path, "fields")));
}

void ObjectTreeReader::ReadId(const Json& json, const std::string& path, int object) {
    auto id = json.find("id");
    if (id == json.end()) {
        return;
    }
    const std::string where = JsonFile::Child(path, "id");
    const std::string text = ReadAs<std::string>(*id, where);
    if (text.empty() || !ids_.emplace(text, object).second) {
        file_.Fail(where, text.empty() ? "an empty id" : "the id '" + text + "' is used twice");
    }
}

void ObjectTreeReader::ReadProperties(const Json& json, const std::string& path, int object) {
    AuthoredObject& authored = tree_.objects[object];
    if (auto name = json.find("name"); name != json.end()) {
        authored.name = ReadAs<std::string>(*name, JsonFile::Child(path, "name"));
    }
    if (auto tag = json.find("tag"); tag != json.end()) {
        authored.tag = ReadAs<std::string>(*tag, JsonFile::Child(path, "tag"));
    }
    if (auto layer = json.find("layer"); layer != json.end()) {
        const std::string where = JsonFile::Child(path, "layer");
        authored.layer = ReadAs<int>(*layer, where);
        if (authored.layer < 0 || authored.layer >= kLayerCount) {
            file_.Fail(where, "a layer is 0 to " + std::to_string(kLayerCount - 1) + ", got " +
                                  std::to_string(authored.layer));
        }
    }
    if (auto active = json.find("active"); active != json.end()) {
        authored.active = ReadAs<bool>(*active, JsonFile::Child(path, "active"));
    }
    auto transform = json.find("transform");
    if (transform == json.end()) {
        return;
    }
    const std::string where = JsonFile::Child(path, "transform");
    file_.ExpectObject(*transform, where);
    file_.CheckKeys(*transform, where, {"position", "rotation", "scale"});
    if (auto position = transform->find("position"); position != transform->end()) {
        authored.position = ReadAs<Vector3>(*position, JsonFile::Child(where, "position"));
    }
    if (auto rotation = transform->find("rotation"); rotation != transform->end()) {
        authored.rotation = ReadAs<Quaternion>(*rotation, JsonFile::Child(where, "rotation"));
    }
    if (auto scale = transform->find("scale"); scale != transform->end()) {
        authored.scale = ReadAs<Vector3>(*scale, JsonFile::Child(where, "scale"));
    }
}

void ObjectTreeReader::ReadComponents(const Json& json, const std::string& path, int object) {
    auto components = json.find("components");
    if (components == json.end()) {
        return;
    }
    const std::string listPath = JsonFile::Child(path, "components");
    if (!components->is_array()) {
        file_.Fail(listPath,
                   "expected an array of components, got " + JsonFile::Describe(*components));
    }
    for (std::size_t i = 0; i < components->size(); ++i) {
        const Json& component = (*components)[i];
        const std::string where = JsonFile::Child(listPath, i);
        file_.ExpectObject(component, where);
        file_.CheckKeys(component, where, {"type", "fields"});
        if (!component.contains("type")) {
            file_.Fail(where, "a component needs its \"type\"");
        }
        const std::string typePath = JsonFile::Child(where, "type");
        const std::string typeName = ReadAs<std::string>(component.at("type"), typePath);
        const ComponentType* type = context_.registry.FindComponent(typeName);
        if (!type) {
            file_.Fail(typePath, "unknown component type '" + typeName + "'");
        }
        AuthoredComponent authored{type, {}};
        if (auto fields = component.find("fields"); fields != component.end()) {
            authored.fields = values_.ReadFields(*type, *fields, JsonFile::Child(where, "fields"));
        }
        tree_.objects[object].components.push_back(std::move(authored));
    }
}

void ObjectTreeReader::ReadChildren(const Json& json, const std::string& path, int object) {
    auto children = json.find("children");
    if (children == json.end()) {
        return;
    }
    const std::string listPath = JsonFile::Child(path, "children");
    if (!children->is_array()) {
        file_.Fail(listPath, "expected an array of objects, got " + JsonFile::Describe(*children));
    }
    for (std::size_t i = 0; i < children->size(); ++i) {
        ReadObject((*children)[i], JsonFile::Child(listPath, i), object);
    }
}

template <class T>
T ObjectTreeReader::ReadAs(const Json& json, const std::string& path) const {
    return std::get<T>(values_.Read(context_.registry.ValueTypeFor<T>(), json, path).data);
}

int ObjectTreeReader::FindByPath(int from, std::string_view path) const {
    if (path == ".") {
        return from;
    }
    int current = from;
    for (std::size_t start = 0; start <= path.size();) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view name = path.substr(start, end - start);
        int next = AuthoredObject::kNoParent;
        for (std::size_t i = 0; i < tree_.objects.size() && next == AuthoredObject::kNoParent;
             ++i) {
            if (tree_.objects[i].parent == current && tree_.objects[i].name == name) {
                next = static_cast<int>(i);
            }
        }
        if (next == AuthoredObject::kNoParent) {
            return AuthoredObject::kNoParent;
        }
        current = next;
        start = end + 1;
    }
    return current;
}

void ObjectTreeReader::ResolveReferences() {
    for (AuthoredObject& object : tree_.objects) {
        ForEachReference(object, [this](ObjectReference& reference) { Resolve(reference); });
    }
}

void ObjectTreeReader::Resolve(ObjectReference& reference) const {
    if (reference.unresolved.empty()) {
        return;
    }
    const std::string& text = reference.unresolved;
    int target = AuthoredObject::kNoParent;
    if (text.front() == '#') {
        auto id = ids_.find(text.substr(1));
        target = id != ids_.end() ? id->second : AuthoredObject::kNoParent;
    } else {
        target = FindByPath(documentRoot_, text);
    }
    if (target == AuthoredObject::kNoParent) {
        throw AssetError(reference.where + ": dangling reference: no object '" + text +
                         "' in this " +
                         (documentRoot_ == AuthoredObject::kNoParent ? "scene" : "template"));
    }
    reference.object = target;
    reference.unresolved.clear();
}

}  // namespace engine
