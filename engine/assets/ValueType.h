#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/assets/DescribedType.h"
#include "engine/assets/FieldKind.h"

namespace engine {

class Asset;
class GameObject;
class Object;

// How the asset reader stores one kind of value. Storage pointers always point at a value of
// Type(); the kinds that need typed work (enums, lists, references) carry it as functions made
// by the registry, so the reader itself stays untyped.
class ValueType {
  public:
    ValueType(FieldKind kind, std::type_index type) : kind_(kind), type_(type) {}
    virtual ~ValueType() = default;
    ValueType(const ValueType&) = delete;
    ValueType& operator=(const ValueType&) = delete;

    FieldKind Kind() const { return kind_; }
    std::type_index Type() const { return type_; }

  private:
    FieldKind kind_;
    std::type_index type_;
};

// An enum authored by the names of its values.
class EnumType final : public ValueType {
  public:
    using Entries = std::vector<std::pair<std::string, int>>;
    using SetFunction = void (*)(void* storage, int value);

    EnumType(std::type_index type, Entries entries, SetFunction set)
        : ValueType(FieldKind::Enum, type), entries_(std::move(entries)), set_(set) {}

    const Entries& EntryNames() const { return entries_; }
    std::optional<int> ValueOf(std::string_view name) const {
        for (const auto& [entry, value] : entries_) {
            if (entry == name) {
                return value;
            }
        }
        return std::nullopt;
    }
    void Set(void* storage, int value) const { set_(storage, value); }

  private:
    Entries entries_;
    SetFunction set_;
};

// A std::vector of values of one element type.
class ListType final : public ValueType {
  public:
    using ResizeFunction = void (*)(void* storage, std::size_t size);
    using AtFunction = void* (*)(void* storage, std::size_t index);

    ListType(std::type_index type, const ValueType& element, ResizeFunction resize, AtFunction at)
        : ValueType(FieldKind::List, type), element_(element), resize_(resize), at_(at) {}

    const ValueType& Element() const { return element_; }
    void Resize(void* storage, std::size_t size) const { resize_(storage, size); }
    void* At(void* storage, std::size_t index) const { return at_(storage, index); }

  private:
    const ValueType& element_;
    ResizeFunction resize_;
    AtFunction at_;
};

// A plain struct described field by field, authored as a JSON object.
class StructType final : public ValueType {
  public:
    StructType(std::string name, std::type_index type)
        : ValueType(FieldKind::Struct, type), description_(std::move(name), type) {}

    const DescribedType& Description() const { return description_; }
    DescribedType& Description() { return description_; }

  private:
    DescribedType description_;
};

// A Handle to a game object or to a component of the target type.
class ObjectReferenceType final : public ValueType {
  public:
    // The game object itself, or its first component of the target type, or null.
    using ResolveFunction = Object* (*)(GameObject& object);
    using SetFunction = void (*)(void* storage, Object* target);

    ObjectReferenceType(std::type_index type, std::type_index target, ResolveFunction resolve,
                        SetFunction set)
        : ValueType(FieldKind::ObjectReference, type),
          target_(target),
          resolve_(resolve),
          set_(set) {}

    std::type_index Target() const { return target_; }
    Object* Resolve(GameObject& object) const { return resolve_(object); }
    void Set(void* storage, Object* target) const { set_(storage, target); }

  private:
    std::type_index target_;
    ResolveFunction resolve_;
    SetFunction set_;
};

// A std::shared_ptr to an asset of the target type, named by its resource name.
class AssetReferenceType final : public ValueType {
  public:
    using AcceptsFunction = bool (*)(const Asset& asset);
    using SetFunction = void (*)(void* storage, std::shared_ptr<Asset> asset);

    AssetReferenceType(std::type_index type, std::type_index target, AcceptsFunction accepts,
                       SetFunction set)
        : ValueType(FieldKind::AssetReference, type),
          target_(target),
          accepts_(accepts),
          set_(set) {}

    std::type_index Target() const { return target_; }
    AcceptsFunction Accepts() const { return accepts_; }
    void Set(void* storage, std::shared_ptr<Asset> asset) const { set_(storage, std::move(asset)); }

  private:
    std::type_index target_;
    AcceptsFunction accepts_;
    SetFunction set_;
};

}  // namespace engine
