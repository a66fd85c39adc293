#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/assets/JsonFile.h"
#include "engine/assets/ObjectTree.h"
#include "engine/assets/ValueReader.h"

namespace engine {

struct ReadContext;

// Reads the objects of a template ({"root": object}) or a scene ({"objects": [objects]}):
// plain objects, nested templates with their overrides, and the references between objects,
// which it resolves to indices once the whole file is read.
class ObjectTreeReader {
  public:
    explicit ObjectTreeReader(ReadContext& context);

    ObjectTree ReadTemplate();
    ObjectTree ReadScene();

  private:
    void ReadObject(const Json& json, const JsonPath& path, int parent);
    void ReadNestedTemplate(const Json& json, const JsonPath& path, int parent);
    void ReadId(const Json& json, const JsonPath& path, int object);
    // name, tag, layer, active and the parts of transform that json holds.
    void ReadProperties(const Json& json, const JsonPath& path, int object);
    void ReadComponents(const Json& json, const JsonPath& path, int object);
    void ReadChildren(const Json& json, const JsonPath& path, int object);
    void ReadOverride(const Json& json, const JsonPath& path, int nestedRoot,
                      const std::string& templateName);
    template <class T>
    T ReadAs(const Json& json, const JsonPath& path) const;
    // Counts objects and field values about to join the tree; fails before they are added when
    // the load would pass its limits, so a fan-out of nested templates never gets built.
    void Admit(std::size_t objects, std::size_t fieldValues, const JsonPath& path);
    std::string DocumentKind() const;

    // The object at a '/'-separated path of names below from (AuthoredObject::kNoParent: below
    // the document itself, i.e. starting with a scene's root name); "." is from itself.
    int FindByPath(int from, std::string_view path) const;
    void ResolveReferences();
    void Resolve(ObjectReference& reference) const;

    ReadContext& context_;
    const JsonFile& file_;
    ValueReader values_;
    ObjectTree tree_;
    // Where references paths start: the template's root, or the scene itself.
    int documentRoot_ = AuthoredObject::kNoParent;
    std::unordered_map<std::string, int> ids_;
};

}  // namespace engine
