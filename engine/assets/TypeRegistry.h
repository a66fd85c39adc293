#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetType.h"
#include "engine/assets/ComponentType.h"
#include "engine/assets/ValueType.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace engine {

template <class T>
class TypeDescription;

namespace detail {

template <class V>
constexpr bool IsPrimitiveField =
    std::is_same_v<V, bool> || std::is_same_v<V, int> || std::is_same_v<V, float> ||
    std::is_same_v<V, std::string> || std::is_same_v<V, Vector2> || std::is_same_v<V, Vector3> ||
    std::is_same_v<V, Quaternion> || std::is_same_v<V, Color>;

template <class V>
struct ListTraits : std::false_type {};
template <class E>
struct ListTraits<std::vector<E>> : std::true_type {
    using Element = E;
};

template <class V>
struct HandleTraits : std::false_type {};
template <class T>
struct HandleTraits<Handle<T>> : std::true_type {
    using Target = T;
};

template <class V>
struct AssetPointerTraits : std::false_type {};
template <class T>
struct AssetPointerTraits<std::shared_ptr<T>> : std::is_base_of<Asset, T> {
    using Target = T;
};

template <class T>
concept HasDescribe = requires(TypeDescription<T>& type) {
    T::Describe(type);
};
template <class T>
concept HasAnyDescribe = requires {
    &T::Describe;
};

template <class>
constexpr bool UnsupportedField = false;

}  // namespace detail

// Every component, config asset, struct and enum the content may name, with its fields.
// There is one registry per world (World::Service), filled at start-up by explicit calls
// (RegisterEngineTypes, then the game's own registration) and only read afterwards. Types
// describe their fields in a static member `static void Describe(TypeDescription<T>& type)`.
// Registration mistakes (a name used twice, a field type not registered yet) are programming
// errors and throw std::logic_error at start-up.
class TypeRegistry {
  public:
    TypeRegistry();
    ~TypeRegistry();
    TypeRegistry(const TypeRegistry&) = delete;
    TypeRegistry& operator=(const TypeRegistry&) = delete;

    // The registry of the current thread's world.
    static TypeRegistry& Current();

    template <class T>
    void RegisterComponent(std::string name);
    template <class T>
    void RegisterAsset(std::string name);
    // Structs and enums must be registered before the types whose fields use them.
    template <class T>
    void RegisterStruct(std::string name);
    // The same for types described from outside, by describe(TypeDescription<T>&): the engine
    // describes its components this way, beside each module, through their public accessors.
    template <class T, class Describer>
    void RegisterComponent(std::string name, Describer describe);
    template <class T, class Describer>
    void RegisterAsset(std::string name, Describer describe);
    template <class T, class Describer>
    void RegisterStruct(std::string name, Describer describe);
    template <class E>
    void RegisterEnum(std::string name, std::vector<std::pair<std::string, E>> entries);
    // Adds fields to a component, asset or struct registered earlier, described by
    // describe(TypeDescription<T>&): a field whose type belongs to a module above the owner's
    // is described by that module (core's level selection lists gameplay's level databases).
    template <class T, class Describer>
    void Extend(Describer describe);

    const ComponentType* FindComponent(std::string_view name) const;
    const AssetType* FindAsset(std::string_view name) const;
    // The name content authors know a type by: its registered name, or the C++ name.
    std::string NameOf(std::type_index type) const;

    // How a field of type V is stored; used by TypeDescription.
    template <class V>
    const ValueType& ValueTypeFor();

  private:
    void ClaimName(const std::string& name, std::type_index type);
    const ValueType* FindValueType(std::type_index type) const;
    // The description of a registered component, asset or struct type; throws otherwise.
    DescribedType& DescriptionOf(std::type_index type);
    const ValueType& AddValueType(std::unique_ptr<ValueType> type);
    [[noreturn]] void ThrowUnregistered(std::type_index type) const;
    // Describes T by its own static Describe, if it has one.
    template <class T>
    static void OwnDescription(TypeDescription<T>& type);
    template <class T, class Describer>
    void DescribeInto(DescribedType& description, Describer& describe);

    std::vector<std::unique_ptr<ComponentType>> components_;
    std::vector<std::unique_ptr<AssetType>> assets_;
    std::unordered_map<std::type_index, std::unique_ptr<ValueType>> valueTypes_;
    std::unordered_map<std::type_index, std::string> names_;
};

template <class T>
void TypeRegistry::OwnDescription(TypeDescription<T>& type) {
    if constexpr (detail::HasDescribe<T>) {
        T::Describe(type);
    } else {
        static_assert(!detail::HasAnyDescribe<T>,
                      "This type only inherits Describe from a base: give it its own "
                      "Describe(TypeDescription<T>&) that calls type.Inherit<Base>()");
        (void)type;
    }
}

template <class T, class Describer>
void TypeRegistry::DescribeInto(DescribedType& description, Describer& describe) {
    static_assert(std::is_invocable_v<Describer&, TypeDescription<T>&>,
                  "describe must take a TypeDescription<T>&");
    TypeDescription<T> type(*this, description);
    describe(type);
}

template <class T>
void TypeRegistry::RegisterComponent(std::string name) {
    RegisterComponent<T>(std::move(name), OwnDescription<T>);
}

template <class T, class Describer>
void TypeRegistry::RegisterComponent(std::string name, Describer describe) {
    static_assert(std::is_base_of_v<Component, T>, "RegisterComponent needs a Component type");
    ClaimName(name, typeid(T));
    auto type = std::make_unique<ComponentType>(
        std::move(name), typeid(T),
        [](GameObject& object) -> Component* { return object.AddComponent<T>(); },
        [](Component* component) -> void* { return static_cast<T*>(component); });
    DescribeInto<T>(*type, describe);
    components_.push_back(std::move(type));
}

template <class T>
void TypeRegistry::RegisterAsset(std::string name) {
    RegisterAsset<T>(std::move(name), OwnDescription<T>);
}

template <class T, class Describer>
void TypeRegistry::RegisterAsset(std::string name, Describer describe) {
    static_assert(std::is_base_of_v<Asset, T>, "RegisterAsset needs an Asset type");
    ClaimName(name, typeid(T));
    auto type = std::make_unique<AssetType>(
        std::move(name), typeid(T),
        []() -> std::shared_ptr<Asset> { return std::make_shared<T>(); },
        [](Asset* asset) -> void* { return static_cast<T*>(asset); });
    DescribeInto<T>(*type, describe);
    assets_.push_back(std::move(type));
}

template <class T>
void TypeRegistry::RegisterStruct(std::string name) {
    static_assert(detail::HasDescribe<T>, "RegisterStruct needs a type with a static Describe");
    RegisterStruct<T>(std::move(name), OwnDescription<T>);
}

template <class T, class Describer>
void TypeRegistry::RegisterStruct(std::string name, Describer describe) {
    ClaimName(name, typeid(T));
    auto type = std::make_unique<StructType>(std::move(name), typeid(T));
    DescribeInto<T>(type->Description(), describe);
    AddValueType(std::move(type));
}

template <class E>
void TypeRegistry::RegisterEnum(std::string name, std::vector<std::pair<std::string, E>> entries) {
    static_assert(std::is_enum_v<E>, "RegisterEnum needs an enum type");
    ClaimName(name, typeid(E));
    EnumType::Entries values;
    for (auto& [entry, value] : entries) {
        values.emplace_back(std::move(entry), static_cast<int>(value));
    }
    AddValueType(std::make_unique<EnumType>(
        typeid(E), std::move(values),
        [](void* storage, int value) { *static_cast<E*>(storage) = static_cast<E>(value); }));
}

template <class T, class Describer>
void TypeRegistry::Extend(Describer describe) {
    DescribeInto<T>(DescriptionOf(typeid(T)), describe);
}

template <class V>
const ValueType& TypeRegistry::ValueTypeFor() {
    if (const ValueType* known = FindValueType(typeid(V))) {
        return *known;
    }
    if constexpr (detail::ListTraits<V>::value) {
        using Element = typename detail::ListTraits<V>::Element;
        static_assert(!std::is_same_v<Element, bool>, "std::vector<bool> cannot be a field");
        const ValueType& element = ValueTypeFor<Element>();
        return AddValueType(std::make_unique<ListType>(
            typeid(V), element,
            [](void* storage, std::size_t size) { static_cast<V*>(storage)->resize(size); },
            [](void* storage, std::size_t index) -> void* {
                return &(*static_cast<V*>(storage))[index];
            }));
    } else if constexpr (detail::HandleTraits<V>::value) {
        using Target = typename detail::HandleTraits<V>::Target;
        static_assert(std::is_base_of_v<Object, Target>, "a Handle field must target an Object");
        return AddValueType(std::make_unique<ObjectReferenceType>(
            typeid(V), typeid(Target),
            [](GameObject& object) -> Object* {
                if constexpr (std::is_same_v<Target, GameObject>) {
                    return &object;
                } else if constexpr (std::is_same_v<Target, Transform>) {
                    return object.GetTransform();
                } else {
                    return object.GetComponent<Target>();
                }
            },
            [](void* storage, Object* target) {
                *static_cast<V*>(storage) = Handle<Target>(static_cast<Target*>(target));
            }));
    } else if constexpr (detail::AssetPointerTraits<V>::value) {
        using Target = typename detail::AssetPointerTraits<V>::Target;
        return AddValueType(std::make_unique<AssetReferenceType>(
            typeid(V), typeid(Target), IsAssetOf<Target>,
            [](void* storage, std::shared_ptr<Asset> asset) {
                *static_cast<V*>(storage) = std::dynamic_pointer_cast<Target>(std::move(asset));
            }));
    } else if constexpr (detail::IsPrimitiveField<V> || std::is_enum_v<V> || std::is_class_v<V>) {
        // Enums and structs are registered by name; a struct may be described from outside.
        ThrowUnregistered(typeid(V));
    } else {
        static_assert(detail::UnsupportedField<V>,
                      "Unsupported field type: use bool, int, float, std::string, a registered "
                      "enum or struct, Vector2, Vector3, Quaternion, Color, std::vector, "
                      "Handle<T> or std::shared_ptr<T> of an Asset type");
    }
}

}  // namespace engine

#include "engine/assets/TypeDescription.h"
