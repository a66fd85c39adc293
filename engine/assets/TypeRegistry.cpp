/*
 * Keeps the lookup tables that link C++ types to authored names and field storage. The constructor
 * seeds the built-in types, and the registration templates in the header then claim a name through
 * ClaimName before they describe a type and store it. Lookups by name scan the component and asset
 * lists, while lookups by C++ type use the maps. Mistakes in registration throw std::logic_error.
 */
#include "engine/assets/TypeRegistry.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/assets/Template.h"
#include "engine/assets/TextAsset.h"
#include "engine/loop/World.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

// __cxa_demangle returns a malloc'd buffer, so the text is copied into result before the free. On
// failure the raw name is used, and freeing null does nothing.
std::string Demangled(const char* name) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    std::string result = status == 0 && demangled ? demangled : name;
    std::free(demangled);
    return result;
}

template <class Type>
const Type* FindNamed(const std::vector<std::unique_ptr<Type>>& types, std::string_view name) {
    for (const auto& type : types) {
        if (type->Name() == name) {
            return type.get();
        }
    }
    return nullptr;
}

}  // namespace

// Primitives need their ValueType here because ValueTypeFor throws for any primitive it can't
// find.
TypeRegistry::TypeRegistry() {
    const std::pair<FieldKind, std::type_index> primitives[] = {
        {FieldKind::Bool, typeid(bool)},
        {FieldKind::Int, typeid(int)},
        {FieldKind::Float, typeid(float)},
        {FieldKind::String, typeid(std::string)},
        {FieldKind::Vector2, typeid(Vector2)},
        {FieldKind::Vector3, typeid(Vector3)},
        {FieldKind::Quaternion, typeid(Quaternion)},
        {FieldKind::Color, typeid(Color)},
    };
    for (const auto& [kind, type] : primitives) {
        AddValueType(std::make_unique<ValueType>(kind, type));
    }
    // GameObject, Transform and the asset types below get a name only, for messages. The names
    // count as taken, so registering a component as "Transform" throws.
    names_ = {
        {typeid(bool), "bool"},
        {typeid(int), "int"},
        {typeid(float), "float"},
        {typeid(std::string), "string"},
        {typeid(Vector2), "Vector2"},
        {typeid(Vector3), "Vector3"},
        {typeid(Quaternion), "Quaternion"},
        {typeid(Color), "Color"},
        {typeid(GameObject), "GameObject"},
        {typeid(Transform), "Transform"},
        {typeid(Asset), "Asset"},
        {typeid(Template), "Template"},
        {typeid(TextAsset), "TextAsset"},
    };
}

TypeRegistry::~TypeRegistry() = default;

TypeRegistry& TypeRegistry::Current() {
    return World::Current().Service<TypeRegistry>();
}

const ComponentType* TypeRegistry::FindComponent(std::string_view name) const {
    return FindNamed(components_, name);
}

const AssetType* TypeRegistry::FindAsset(std::string_view name) const {
    return FindNamed(assets_, name);
}

std::string TypeRegistry::NameOf(std::type_index type) const {
    auto found = names_.find(type);
    return found != names_.end() ? found->second : Demangled(type.name());
}

// Both directions must be unique: one name per type, and one type per name. The map is keyed by
// type, so the second check has to scan it.
void TypeRegistry::ClaimName(const std::string& name, std::type_index type) {
    if (names_.contains(type)) {
        throw std::logic_error("Type " + Demangled(type.name()) + " is registered twice (as " +
                               names_.at(type) + " and " + name + ")");
    }
    for (const auto& [other, otherName] : names_) {
        if (otherName == name) {
            throw std::logic_error("The type name '" + name + "' is registered twice");
        }
    }
    names_.emplace(type, name);
}

const ValueType* TypeRegistry::FindValueType(std::type_index type) const {
    auto found = valueTypes_.find(type);
    return found != valueTypes_.end() ? found->second.get() : nullptr;
}

DescribedType& TypeRegistry::DescriptionOf(std::type_index type) {
    for (const auto& component : components_) {
        if (component->Type() == type) {
            return *component;
        }
    }
    for (const auto& asset : assets_) {
        if (asset->Type() == type) {
            return *asset;
        }
    }
    // Only structs among the value types have fields to extend. Enums, lists and primitives fail
    // the cast and fall through to the throw.
    if (auto found = valueTypes_.find(type); found != valueTypes_.end()) {
        if (auto* structType = dynamic_cast<StructType*>(found->second.get())) {
            return structType->Description();
        }
    }
    throw std::logic_error("Type " + Demangled(type.name()) +
                           " is extended before it is registered as a component, asset or "
                           "struct");
}

const ValueType& TypeRegistry::AddValueType(std::unique_ptr<ValueType> type) {
    // Taken before the move empties type. The object stays at its heap address when the map
    // rehashes, so fields can keep pointers to it.
    const ValueType& added = *type;
    valueTypes_.emplace(type->Type(), std::move(type));
    return added;
}

void TypeRegistry::ThrowUnregistered(std::type_index type) const {
    throw std::logic_error("Type " + Demangled(type.name()) +
                           " is used by a field before it is registered (register enums and "
                           "structs before the types that use them)");
}

}  // namespace engine
