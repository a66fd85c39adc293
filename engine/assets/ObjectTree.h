#pragma once

#include <string>
#include <vector>

#include "engine/assets/AuthoredValue.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class ComponentType;

struct ComponentSpec {
    const ComponentType* type = nullptr;
    AuthoredFields fields;
};

struct ObjectSpec {
    static constexpr int kNoParent = -1;
    std::string name = "GameObject";
    std::string tag = "Untagged";
    int layer = 0;
    bool active = true;
    Vector3 position;
    Quaternion rotation = Quaternion::Identity();
    Vector3 scale = Vector3::One();
    int parent = kNoParent;
    std::vector<ComponentSpec> components;
};

// The objects of a template or scene, read and checked, in depth-first order (a parent comes
// before its children); references between them are indices into this list.
struct ObjectTree {
    // The file it was read from, for messages.
    std::string source;
    std::vector<ObjectSpec> objects;
};

}  // namespace engine
