/*
 * Converts JSON into AuthoredValue objects, steered by the ValueType each field declares. Read
 * switches on the type's kind and hands the longer cases to helpers; lists call Read again for
 * each element, and structs go through ReadFields, which calls Read for each key. The JsonPath
 * grows with each step down, so a failure points at the exact element. Failures go through
 * context_.file.Fail and don't return, which is why code after a check can rely on it.
 */
#include "engine/assets/ValueReader.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/assets/ReadContext.h"
#include "engine/assets/ResourceCache.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/assets/ValueType.h"

namespace engine {

// The JSON must already have the right form, as almost nothing is coerced: 5.0 is refused for an
// int, and 1 is refused for a bool. A float does accept an integer such as 2.
AuthoredValue ValueReader::Read(const ValueType& type, const Json& json,
                                const JsonPath& path) const {
    switch (type.Kind()) {
        case FieldKind::Bool:
            if (!json.is_boolean()) {
                FailExpected(type, json, path);
            }
            return {json.get<bool>()};
        case FieldKind::Int: {
            if (!json.is_number_integer()) {
                FailExpected(type, json, path);
            }
            // The parser stores non-negative integers as unsigned and negative ones as signed, so
            // each form needs only one bound. 3000000000 fails against the int maximum and
            // -3000000000 against the minimum, while -1 is never read as a huge unsigned number.
            if (json.is_number_unsigned()
                    ? json.get<std::uint64_t>() > std::numeric_limits<int>::max()
                    : json.get<std::int64_t>() < std::numeric_limits<int>::min()) {
                context_.file.Fail(path, "the integer " + json.dump() + " is out of range");
            }
            return {json.get<int>()};
        }
        case FieldKind::Float:
            if (!json.is_number()) {
                FailExpected(type, json, path);
            }
            return {ReadFloat(json, path)};
        case FieldKind::String:
            if (!json.is_string()) {
                FailExpected(type, json, path);
            }
            return {json.get<std::string>()};
        case FieldKind::Enum: {
            const auto& enumType = static_cast<const EnumType&>(type);
            // A value that isn't a string becomes nullopt, so it fails with the same list of valid
            // names as an unknown entry.
            const auto value =
                json.is_string() ? enumType.ValueOf(json.get<std::string>()) : std::nullopt;
            if (!value) {
                FailExpected(type, json, path);
            }
            return {AuthoredEnum{*value}};
        }
        case FieldKind::Vector2: {
            const auto n = Numbers(type, json, path, 2);
            return {Vector2(n[0], n[1])};
        }
        case FieldKind::Vector3: {
            const auto n = Numbers(type, json, path, 3);
            return {Vector3(n[0], n[1], n[2])};
        }
        // Rotations are authored as three Euler angles in degrees, not as four quaternion
        // components, so an array of four numbers is refused.
        case FieldKind::Quaternion: {
            const auto n = Numbers(type, json, path, 3);
            return {Quaternion::Euler(n[0], n[1], n[2])};
        }
        case FieldKind::Color:
            return ReadColor(type, json, path);
        case FieldKind::List: {
            if (!json.is_array()) {
                FailExpected(type, json, path);
            }
            const ValueType& element = static_cast<const ListType&>(type).Element();
            AuthoredList list;
            list.reserve(json.size());
            // Elements go back through Read, so lists of structs or of lists work too. One bad
            // element fails the whole list, and an empty array gives an empty list.
            for (std::size_t i = 0; i < json.size(); ++i) {
                list.push_back(Read(element, json[i], path.Index(i)));
            }
            return {std::move(list)};
        }
        case FieldKind::Struct:
            // ReadFields checks for an object as well, but failing here names the struct type that
            // was expected.
            if (!json.is_object()) {
                FailExpected(type, json, path);
            }
            return {ReadFields(static_cast<const StructType&>(type).Description(), json, path)};
        case FieldKind::ObjectReference:
            if (!json.is_null() && !json.is_string()) {
                FailExpected(type, json, path);
            }
            return ReadObjectReference(json, path);
        case FieldKind::AssetReference:
            if (!json.is_null() && !json.is_string()) {
                FailExpected(type, json, path);
            }
            return ReadAssetReference(static_cast<const AssetReferenceType&>(type), json, path);
    }
    // Reached only for a kind the switch doesn't list. FailExpected is [[noreturn]], so no value
    // is needed after it.
    FailExpected(type, json, path);
}

// The result holds just the fields the JSON names; a field left out gets no entry. Each entry
// keeps the FieldInfo pointer from the type's description rather than a copy.
AuthoredFields ValueReader::ReadFields(const DescribedType& type, const Json& json,
                                       const JsonPath& path) const {
    context_.file.ExpectObject(json, path);
    AuthoredFields fields;
    fields.reserve(json.size());
    for (const auto& [name, value] : json.items()) {
        const FieldInfo* field = type.FindField(name);
        if (!field) {
            // Lists the valid names to make a typo easy to spot, as in "unknown field 'sped' of
            // Mover (fields: speed, size)".
            std::string known;
            for (const FieldInfo& candidate : type.Fields()) {
                known += (known.empty() ? "" : ", ") + candidate.name;
            }
            context_.file.Fail(path.Key(name), "unknown field '" + name + "' of " + type.Name() +
                                                   (known.empty() ? " (it has no fields)"
                                                                  : " (fields: " + known + ")"));
        }
        fields.push_back({field, Read(*field->type, value, path.Key(name))});
    }
    return fields;
}

void ValueReader::FailExpected(const ValueType& type, const Json& json,
                               const JsonPath& path) const {
    context_.file.Fail(path, "expected " + Expected(type) + ", got " + JsonFile::Describe(json));
}

// Describes the authored form, not the C++ type, so a change to what Read accepts needs a matching
// change here. Lists recurse into their element: a list of Vector3 gives "an array of a Vector3
// [x, y, z]".
std::string ValueReader::Expected(const ValueType& type) const {
    const TypeRegistry& registry = context_.registry;
    switch (type.Kind()) {
        case FieldKind::Bool:
            return "a boolean";
        case FieldKind::Int:
            return "an integer";
        case FieldKind::Float:
            return "a number";
        case FieldKind::String:
            return "a string";
        case FieldKind::Enum: {
            // Spells out each entry, giving text such as "a Direction name (Up, Down)".
            std::string names;
            for (const auto& [name, value] : static_cast<const EnumType&>(type).EntryNames()) {
                names += (names.empty() ? "" : ", ") + name;
            }
            return "a " + registry.NameOf(type.Type()) + " name (" + names + ")";
        }
        case FieldKind::Vector2:
            return "a Vector2 [x, y]";
        case FieldKind::Vector3:
            return "a Vector3 [x, y, z]";
        case FieldKind::Quaternion:
            return "a rotation in Euler degrees [x, y, z]";
        case FieldKind::Color:
            return "a color [r, g, b], [r, g, b, a] or \"#RRGGBB\"";
        case FieldKind::List:
            return "an array of " + Expected(static_cast<const ListType&>(type).Element());
        case FieldKind::Struct:
            return "a " + registry.NameOf(type.Type()) + " object";
        case FieldKind::ObjectReference:
            return "a reference to a " +
                   registry.NameOf(static_cast<const ObjectReferenceType&>(type).Target()) +
                   " (an object path or \"#id\")";
        case FieldKind::AssetReference:
            return "the resource name of a " +
                   registry.NameOf(static_cast<const AssetReferenceType&>(type).Target());
    }
    return "a value";
}

// A wrong length is reported against the whole array, a wrong element against its own index. For a
// Vector3, [1, 2] fails at the array's path, while [1, "a", 3] fails at index 1. On success the
// result has exactly count items, so callers index it without checking.
std::vector<float> ValueReader::Numbers(const ValueType& type, const Json& json,
                                        const JsonPath& path, std::size_t count) const {
    if (!json.is_array() || json.size() != count) {
        FailExpected(type, json, path);
    }
    std::vector<float> numbers;
    for (std::size_t i = 0; i < count; ++i) {
        const JsonPath element = path.Index(i);
        if (!json[i].is_number()) {
            context_.file.Fail(element, "expected a number, got " + JsonFile::Describe(json[i]));
        }
        numbers.push_back(ReadFloat(json[i], element));
    }
    return numbers;
}

float ValueReader::ReadFloat(const Json& json, const JsonPath& path) const {
    // Converting a double beyond the float range is undefined behaviour, and an infinite speed
    // or position would poison every computation it reaches.
    const double value = json.get<double>();
    // The comparison is made in double, before narrowing. 1e39 is a finite double but exceeds the
    // float maximum of about 3.4e38, so it fails here.
    if (!std::isfinite(value) || std::abs(value) > std::numeric_limits<float>::max()) {
        context_.file.Fail(path, "the number " + json.dump() + " is out of the range of a float");
    }
    // Precision may still be lost silently: 16777217 becomes 16777216.
    return static_cast<float>(value);
}

AuthoredValue ValueReader::ReadColor(const ValueType& type, const Json& json,
                                     const JsonPath& path) const {
    // A string is tried as a hex color, and one that FromHex refuses gets the same message as any
    // other wrong form.
    if (json.is_string()) {
        const std::optional<Color> color = Color::FromHex(json.get<std::string>());
        if (!color) {
            FailExpected(type, json, path);
        }
        return {*color};
    }
    if (!json.is_array() || (json.size() != 3 && json.size() != 4)) {
        FailExpected(type, json, path);
    }
    // The length was checked above, so passing json.size() leaves Numbers to check just the
    // elements. Without a fourth number alpha is 1, so [1, 0.5, 0] becomes (1, 0.5, 0, 1).
    // Components aren't limited to 0..1 here.
    const auto n = Numbers(type, json, path, json.size());
    return {Color(n[0], n[1], n[2], n.size() == 4 ? n[3] : 1.0f)};
}

AuthoredValue ValueReader::ReadObjectReference(const Json& json, const JsonPath& path) const {
    // Null is handled before the check on objectReferences, so it is valid even in files that
    // can't refer to objects.
    if (json.is_null()) {
        return {ObjectReference{}};
    }
    if (!context_.objectReferences) {
        context_.file.Fail(path, "object references are only possible in templates and scenes");
    }
    std::string reference = json.get<std::string>();
    // A lone "#" is an id reference with no id, so it is refused like an empty path.
    if (reference.empty() || reference == "#") {
        context_.file.Fail(path, "an empty object reference (use null for none)");
    }
    // The target stays kNone, as only the text is known at this point. The file location is stored
    // with the reference because the value has no JsonPath of its own.
    return {ObjectReference{ObjectReference::kNone, std::move(reference),
                            std::make_shared<const std::string>(context_.file.Where(path))}};
}

AuthoredValue ValueReader::ReadAssetReference(const AssetReferenceType& type, const Json& json,
                                              const JsonPath& path) const {
    // Gives an empty pointer of type shared_ptr<Asset>, so the value keeps the same held type as a
    // loaded reference.
    if (json.is_null()) {
        return {std::shared_ptr<Asset>()};
    }
    const std::string name = json.get<std::string>();
    // Loads at once through the cache, passing the field's target type and its accept check. If
    // that fails, the inner error is appended to this field's path, so the message shows both
    // where the name was written and why it couldn't be loaded.
    LoadResult<Asset> loaded = context_.cache.Load(name, type.Target(), type.Accepts());
    if (!loaded) {
        context_.file.Fail(path, "cannot load '" + name + "': " + loaded.error);
    }
    return {std::move(loaded.asset)};
}

}  // namespace engine
