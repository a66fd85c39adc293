#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AuthoredValue.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class Asset;
class ComponentType;

// A component as content describes it: its type and the fields it sets.
struct AuthoredComponent {
    const ComponentType* type = nullptr;
    AuthoredFields fields;
};

// An object as content describes it; parent is an index into the tree's objects.
struct AuthoredObject {
    static constexpr int kNoParent = -1;
    std::string name = "GameObject";
    std::string tag = "Untagged";
    int layer = 0;
    bool active = true;
    Vector3 position;
    Quaternion rotation = Quaternion::Identity();
    Vector3 scale = Vector3::One();
    int parent = kNoParent;
    std::vector<AuthoredComponent> components;
};

// The objects of a template or scene, read and checked, in depth-first order (a parent comes
// before its children); references between them are indices into this list.
struct ObjectTree {
    std::vector<AuthoredObject> objects;
    // The authored values in all components' fields, list elements and struct members included;
    // nesting the tree copies them all.
    std::size_t fieldValueCount = 0;
    // The templates copied into this tree. They stay loaded while it does, as the assets its
    // fields name do, so the next tree nesting them (every stage nests the same obstacles)
    // finds them without reading their files again.
    std::vector<std::shared_ptr<const Asset>> nestedTemplates;
};

}  // namespace engine
