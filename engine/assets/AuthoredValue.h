#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Asset;
struct AuthoredValue;
struct FieldInfo;

// A reference to an object of the same template or scene, by its index in the object list.
struct ObjectReference {
    static constexpr int kNone = -1;
    int object = kNone;
    // The authored path or "#id" until the reader resolves it; empty once resolved.
    std::string unresolved;
    // "file: /json/path", for messages about this reference; shared by the copies that
    // nesting the template makes.
    std::shared_ptr<const std::string> where;
};

struct AuthoredEnum {
    int value = 0;
};

struct AuthoredField;
using AuthoredFields = std::vector<AuthoredField>;
using AuthoredList = std::vector<AuthoredValue>;

// A value read from content and checked against its field's type, ready to be written into any
// number of instances. Null stands for an empty reference.
struct AuthoredValue {
    std::variant<std::nullptr_t, bool, int, float, std::string, Vector2, Vector3, Quaternion, Color,
                 AuthoredEnum, AuthoredList, AuthoredFields, ObjectReference,
                 std::shared_ptr<Asset>>
        data;
};

struct AuthoredField {
    const FieldInfo* field = nullptr;
    AuthoredValue value;
};

}  // namespace engine
