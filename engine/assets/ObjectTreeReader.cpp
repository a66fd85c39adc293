/*
 * Reads a template or scene document into one flat list of objects, parents before children.
 * ReadObject appends an object and recurses into its children, while a nested template is copied
 * in with its indices shifted and then adjusted by overrides. Ids are collected on the way, and
 * references are resolved only when all objects are present, since they may point ahead. Additions
 * pass Admit first, which enforces the load limits. The finished tree is moved out, so a reader
 * serves for a single read.
 */
#include "engine/assets/ObjectTreeReader.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetError.h"
#include "engine/assets/LoadLimits.h"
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
    // The three branches cover the value kinds that are or can contain a reference; other values
    // end the recursion.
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

std::size_t CountValues(const AuthoredFields& fields);

std::size_t CountValues(const AuthoredValue& value) {
    // The value itself counts as one, plus whatever it contains: a list of three ints counts 4, a
    // struct with two floats counts 3.
    std::size_t count = 1;
    if (const auto* list = std::get_if<AuthoredList>(&value.data)) {
        for (const AuthoredValue& item : *list) {
            count += CountValues(item);
        }
    } else if (const auto* members = std::get_if<AuthoredFields>(&value.data)) {
        count += CountValues(*members);
    }
    return count;
}

std::size_t CountValues(const AuthoredFields& fields) {
    std::size_t count = 0;
    for (const AuthoredField& field : fields) {
        count += CountValues(field.value);
    }
    return count;
}

// Overrides win field by field; a struct value is merged member by member.
void MergeFields(AuthoredFields& into, AuthoredFields overrides) {
    for (AuthoredField& override : overrides) {
        // Fields match by the identity of their description, not by comparing names.
        auto existing = std::find_if(into.begin(), into.end(), [&](const AuthoredField& field) {
            return field.field == override.field;
        });
        if (existing == into.end()) {
            // A field the template did not set goes to the end, so it is applied after those the
            // template sets. The push may reallocate the list and invalidate existing, hence the
            // continue.
            into.push_back(std::move(override));
            continue;
        }
        auto* members = std::get_if<AuthoredFields>(&existing->value.data);
        auto* overriddenMembers = std::get_if<AuthoredFields>(&override.value.data);
        // Only structs merge: {x: 1, y: 2} overridden by {y: 5} gives {x: 1, y: 5}. A list is
        // replaced as a whole, including its length.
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
    const JsonPath document;
    file_.CheckKeys(file_.Root(), document, {"root"});
    // Index 0 is where the template's root is about to be appended. It is set before reading
    // because Admit asks DocumentKind for its messages, and reference paths later start from this
    // object.
    documentRoot_ = 0;
    ReadObject(file_.Root().at("root"), document.Key("root"), AuthoredObject::kNoParent);
    ResolveReferences();
    // The explicit move is needed: returning a member by name would copy the whole tree.
    return std::move(tree_);
}

ObjectTree ObjectTreeReader::ReadScene() {
    const Json& root = file_.Root();
    const JsonPath document;
    file_.ExpectObject(root, document);
    file_.CheckKeys(root, document, {"objects"});
    const JsonPath objectsPath = document.Key("objects");
    auto objects = root.find("objects");
    if (objects == root.end() || !objects->is_array()) {
        file_.Fail(objectsPath, "expected an array of objects, got " +
                                    (objects == root.end() ? std::string("nothing")
                                                           : JsonFile::Describe(*objects)));
    }
    // Each entry becomes a root of its own. Reference paths in a scene therefore begin with the
    // name of a root, whereas in a template they begin with a child of the root.
    for (std::size_t i = 0; i < objects->size(); ++i) {
        ReadObject((*objects)[i], objectsPath.Index(i), AuthoredObject::kNoParent);
    }
    ResolveReferences();
    return std::move(tree_);
}

void ObjectTreeReader::ReadObject(const Json& json, const JsonPath& path, int parent) {
    file_.ExpectObject(json, path);
    // The "template" key alone decides how the object is read, and each form has its own set of
    // allowed keys.
    if (json.contains("template")) {
        ReadNestedTemplate(json, path, parent);
        return;
    }
    file_.CheckKeys(
        json, path,
        {"id", "name", "tag", "layer", "active", "transform", "components", "children"});
    // Checked before the object is appended: with 99,999 objects present this one is admitted, and
    // the next is refused.
    Admit(1, 0, path);
    // Passed on as an index rather than a reference, because reading the children grows the vector
    // and may move its elements.
    const int object = static_cast<int>(tree_.objects.size());
    tree_.objects.emplace_back().parent = parent;
    ReadId(json, path, object);
    ReadProperties(json, path, object);
    ReadComponents(json, path, object);
    ReadChildren(json, path, object);
}

// Copies the template's finished tree under parent, then applies what the nesting object says
// about it. The order matters: properties and overrides come before added components and children,
// so override paths and component indices see only what the template itself contains.
void ObjectTreeReader::ReadNestedTemplate(const Json& json, const JsonPath& path, int parent) {
    file_.CheckKeys(json, path,
                    {"template", "id", "name", "tag", "layer", "active", "transform", "components",
                     "children", "overrides"});
    const JsonPath templatePath = path.Key("template");
    const std::string name = ReadAs<std::string>(json.at("template"), templatePath);
    const LoadResult<Asset> loaded =
        context_.cache.Load(name, typeid(Template), IsAssetOf<Template>);
    if (!loaded) {
        // The inner error already names its own file and place, so the message leads from the
        // nesting position to the actual cause.
        file_.Fail(templatePath, "cannot load template '" + name + "': " + loaded.error);
    }
    const ObjectTree& nested = static_cast<const Template&>(*loaded.asset).Tree();
    // The counts stored with the nested tree allow the check before anything is copied. They
    // include the templates it nests in turn.
    Admit(nested.objects.size(), nested.fieldValueCount, templatePath);
    // Nesting the same template many times keeps a single entry for it.
    if (std::find(tree_.nestedTemplates.begin(), tree_.nestedTemplates.end(), loaded.asset) ==
        tree_.nestedTemplates.end()) {
        tree_.nestedTemplates.push_back(loaded.asset);
    }
    // The copied root lands at this index because it comes first in its own tree. The same number
    // is the offset for all indices taken over from it.
    const int nestedRoot = static_cast<int>(tree_.objects.size());
    for (const AuthoredObject& authored : nested.objects) {
        AuthoredObject& copy = tree_.objects.emplace_back(authored);
        // With nestedRoot 5, a parent of 2 becomes 7. The template's root has no parent of its own
        // and is attached to the nesting object's parent, which may again be none.
        copy.parent =
            authored.parent == AuthoredObject::kNoParent ? parent : authored.parent + nestedRoot;
        // References in the template were resolved by its own reader and are plain indices, so
        // they shift like the parents. Null references must stay at kNone.
        ForEachReference(copy, [nestedRoot](ObjectReference& reference) {
            if (reference.object != ObjectReference::kNone) {
                reference.object += nestedRoot;
            }
        });
    }
    // Only the nesting object's id is registered. Ids written inside the template are not carried
    // over, so the same template can be nested repeatedly without clashes.
    ReadId(json, path, nestedRoot);
    ReadProperties(json, path, nestedRoot);
    if (auto overrides = json.find("overrides"); overrides != json.end()) {
        const JsonPath overridesPath = path.Key("overrides");
        if (!overrides->is_array()) {
            file_.Fail(overridesPath,
                       "expected an array of overrides, got " + JsonFile::Describe(*overrides));
        }
        for (std::size_t i = 0; i < overrides->size(); ++i) {
            ReadOverride((*overrides)[i], overridesPath.Index(i), nestedRoot, name);
        }
    }
    ReadComponents(json, path, nestedRoot);
    ReadChildren(json, path, nestedRoot);
}

// Finds the target object, replaces the properties given, and, if a component is named, merges the
// given fields into it. Overrides run in the order written and act on the tree as it then stands,
// so after one renames an object, later paths must use the new name.
void ObjectTreeReader::ReadOverride(const Json& json, const JsonPath& path, int nestedRoot,
                                    const std::string& templateName) {
    file_.ExpectObject(json, path);
    file_.CheckKeys(
        json, path,
        {"path", "name", "tag", "layer", "active", "transform", "component", "index", "fields"});
    // Without a "path" the override applies to the template's root.
    int target = nestedRoot;
    if (auto objectPath = json.find("path"); objectPath != json.end()) {
        const JsonPath where = path.Key("path");
        const std::string text = ReadAs<std::string>(*objectPath, where);
        target = FindByPath(nestedRoot, text);
        if (target == AuthoredObject::kNoParent) {
            file_.Fail(where, "the template '" + templateName + "' has no object '" + text + "'");
        }
    }
    ReadProperties(json, path, target);
    auto componentName = json.find("component");
    if (componentName == json.end()) {
        // Both keys would have no effect without a component, so they are refused instead of being
        // ignored.
        if (json.contains("fields") || json.contains("index")) {
            file_.Fail(path, "\"fields\" and \"index\" need the \"component\" they belong to");
        }
        return;
    }
    const JsonPath componentPath = path.Key("component");
    const std::string typeName = ReadAs<std::string>(*componentName, componentPath);
    int index = 0;
    if (auto indexValue = json.find("index"); indexValue != json.end()) {
        index = ReadAs<int>(*indexValue, path.Key("index"));
    }
    AuthoredComponent* component = nullptr;
    int seen = 0;
    for (AuthoredComponent& candidate : tree_.objects[target].components) {
        // Counts only components of the named type, as seen++ runs only when the name matches. For
        // components A, B, A with type A and index 1, the first A raises seen to 1, B is skipped,
        // and the second A is chosen.
        if (candidate.type->Name() == typeName && seen++ == index) {
            component = &candidate;
            break;
        }
    }
    if (!component) {
        file_.Fail(componentPath,
                   "the object '" + tree_.objects[target].name + "' of template '" + templateName +
                       "' has no " + typeName +
                       (index > 0 ? " number " + std::to_string(index) + " (counting from 0)"
                                  : std::string()));
    }
    auto fields = json.find("fields");
    if (fields == json.end()) {
        file_.Fail(path, "an override of " + typeName + " needs its \"fields\"");
    }
    const JsonPath fieldsPath = path.Key("fields");
    AuthoredFields overridden = values_.ReadFields(*component->type, *fields, fieldsPath);
    // The override's values are added in full, even where they replace values already counted with
    // the template, so the total is an upper bound on what the tree holds.
    Admit(0, CountValues(overridden), fieldsPath);
    MergeFields(component->fields, std::move(overridden));
}

void ObjectTreeReader::ReadId(const Json& json, const JsonPath& path, int object) {
    auto id = json.find("id");
    if (id == json.end()) {
        return;
    }
    const JsonPath where = path.Key("id");
    const std::string text = ReadAs<std::string>(*id, where);
    // The empty test comes first, so an empty id is never stored. emplace leaves an existing entry
    // alone and reports false, which is how a repeated id is noticed.
    if (text.empty() || !ids_.emplace(text, object).second) {
        file_.Fail(where, text.empty() ? "an empty id" : "the id '" + text + "' is used twice");
    }
}

// Changes only what is written. For a plain object the absent keys keep the defaults of
// AuthoredObject; for a nested root or an override target they keep the template's values.
void ObjectTreeReader::ReadProperties(const Json& json, const JsonPath& path, int object) {
    // This reference stays valid because no object is appended while the properties are read.
    AuthoredObject& authored = tree_.objects[object];
    if (auto name = json.find("name"); name != json.end()) {
        authored.name = ReadAs<std::string>(*name, path.Key("name"));
    }
    if (auto tag = json.find("tag"); tag != json.end()) {
        authored.tag = ReadAs<std::string>(*tag, path.Key("tag"));
    }
    if (auto layer = json.find("layer"); layer != json.end()) {
        const JsonPath where = path.Key("layer");
        authored.layer = ReadAs<int>(*layer, where);
        if (authored.layer < 0 || authored.layer >= kLayerCount) {
            file_.Fail(where, "a layer is 0 to " + std::to_string(kLayerCount - 1) + ", got " +
                                  std::to_string(authored.layer));
        }
    }
    if (auto active = json.find("active"); active != json.end()) {
        authored.active = ReadAs<bool>(*active, path.Key("active"));
    }
    // Position, rotation and scale are independent, so overriding one leaves the other two as they
    // were.
    auto transform = json.find("transform");
    if (transform == json.end()) {
        return;
    }
    const JsonPath where = path.Key("transform");
    file_.ExpectObject(*transform, where);
    file_.CheckKeys(*transform, where, {"position", "rotation", "scale"});
    if (auto position = transform->find("position"); position != transform->end()) {
        authored.position = ReadAs<Vector3>(*position, where.Key("position"));
    }
    if (auto rotation = transform->find("rotation"); rotation != transform->end()) {
        authored.rotation = ReadAs<Quaternion>(*rotation, where.Key("rotation"));
    }
    if (auto scale = transform->find("scale"); scale != transform->end()) {
        authored.scale = ReadAs<Vector3>(*scale, where.Key("scale"));
    }
}

// Appends to the components the object already has. On a nested template's root these are
// additions even when the type is already present; changing an existing component takes an
// override.
void ObjectTreeReader::ReadComponents(const Json& json, const JsonPath& path, int object) {
    auto components = json.find("components");
    if (components == json.end()) {
        return;
    }
    const JsonPath listPath = path.Key("components");
    if (!components->is_array()) {
        file_.Fail(listPath,
                   "expected an array of components, got " + JsonFile::Describe(*components));
    }
    for (std::size_t i = 0; i < components->size(); ++i) {
        const Json& component = (*components)[i];
        const JsonPath where = listPath.Index(i);
        file_.ExpectObject(component, where);
        file_.CheckKeys(component, where, {"type", "fields"});
        if (!component.contains("type")) {
            file_.Fail(where, "a component needs its \"type\"");
        }
        const JsonPath typePath = where.Key("type");
        const std::string typeName = ReadAs<std::string>(component.at("type"), typePath);
        const ComponentType* type = context_.registry.FindComponent(typeName);
        if (!type) {
            file_.Fail(typePath, "unknown component type '" + typeName + "'");
        }
        // A component without "fields" is still added and simply has nothing to apply.
        AuthoredComponent authored{type, {}};
        if (auto fields = component.find("fields"); fields != component.end()) {
            const JsonPath fieldsPath = where.Key("fields");
            authored.fields = values_.ReadFields(*type, *fields, fieldsPath);
            // Unlike objects, values can be counted only after reading, so the check comes before
            // they join the tree.
            Admit(0, CountValues(authored.fields), fieldsPath);
        }
        tree_.objects[object].components.push_back(std::move(authored));
    }
}

void ObjectTreeReader::ReadChildren(const Json& json, const JsonPath& path, int object) {
    auto children = json.find("children");
    if (children == json.end()) {
        return;
    }
    const JsonPath listPath = path.Key("children");
    if (!children->is_array()) {
        file_.Fail(listPath, "expected an array of objects, got " + JsonFile::Describe(*children));
    }
    for (std::size_t i = 0; i < children->size(); ++i) {
        // Recursion goes one level deeper per nested "children" list, which the parser's nesting
        // limit keeps bounded.
        ReadObject((*children)[i], listPath.Index(i), object);
    }
}

template <class T>
T ObjectTreeReader::ReadAs(const Json& json, const JsonPath& path) const {
    // The registry's type for T must produce a value holding exactly T, or std::get throws.
    return std::get<T>(values_.Read(context_.registry.ValueTypeFor<T>(), json, path).data);
}

// Fails if the additions would pass a limit; reaching it exactly is allowed. Field values are
// added to the total here, but objects are not, because the caller appends them and the list's
// size is their count.
void ObjectTreeReader::Admit(std::size_t objects, std::size_t fieldValues, const JsonPath& path) {
    if (tree_.objects.size() + objects > kMaxObjectsPerLoad) {
        file_.Fail(path, "the " + DocumentKind() + " would hold more than " +
                             std::to_string(kMaxObjectsPerLoad) +
                             " objects, the limit for one load");
    }
    if (tree_.fieldValueCount + fieldValues > kMaxFieldValuesPerLoad) {
        file_.Fail(path, "the " + DocumentKind() + " would hold more than " +
                             std::to_string(kMaxFieldValuesPerLoad) +
                             " field values, the limit for one load");
    }
    tree_.fieldValueCount += fieldValues;
}

std::string ObjectTreeReader::DocumentKind() const {
    // Only ReadTemplate sets documentRoot_, so having no root index marks a scene.
    return documentRoot_ == AuthoredObject::kNoParent ? "scene" : "template";
}

// Follows child names separated by '/' and returns the object's index, or kNoParent when a step
// has no match. Names are compared as they are, without escapes. When siblings share a name, the
// first in the list is taken.
int ObjectTreeReader::FindByPath(int from, std::string_view path) const {
    // In a template "." is the root itself. In a scene it yields kNoParent, as there is no single
    // root to name.
    if (path == ".") {
        return from;
    }
    int current = from;
    // For "a/b" the steps are [0, 1) and [2, 3); start then becomes 4, past the size of 3, and the
    // loop ends. The clamp to path.size() turns "no further slash" into the end of the last name.
    for (std::size_t start = 0; start <= path.size();) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view name = path.substr(start, end - start);
        int next = AuthoredObject::kNoParent;
        for (std::size_t i = 0; i < tree_.objects.size() && next == AuthoredObject::kNoParent;
             ++i) {
            // Starting from kNoParent, this comparison matches the roots, which is how a scene
            // path finds its first object.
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

// Runs once after the whole document is read, so a reference may name an object written later, and
// a path sees the names left by overrides.
void ObjectTreeReader::ResolveReferences() {
    for (AuthoredObject& object : tree_.objects) {
        ForEachReference(object, [this](ObjectReference& reference) { Resolve(reference); });
    }
}

void ObjectTreeReader::Resolve(ObjectReference& reference) const {
    // Nothing is pending for a null reference or for one copied from a nested template, which was
    // resolved in its own document.
    if (reference.unresolved.empty()) {
        return;
    }
    const std::string& text = reference.unresolved;
    int target = AuthoredObject::kNoParent;
    // A leading '#' looks up an id of this document; other text is a path from the document's
    // root, also when the reference was written in an override.
    if (text.front() == '#') {
        auto id = ids_.find(text.substr(1));
        target = id != ids_.end() ? id->second : AuthoredObject::kNoParent;
    } else {
        target = FindByPath(documentRoot_, text);
    }
    if (target == AuthoredObject::kNoParent) {
        throw AssetError(*reference.where + ": dangling reference: no object '" + text +
                         "' in this " + DocumentKind());
    }
    reference.object = target;
    // Clearing the text marks the reference as done. When this tree is nested in another, that
    // reader only shifts the index and does not look the text up again.
    reference.unresolved.clear();
}

}  // namespace engine
