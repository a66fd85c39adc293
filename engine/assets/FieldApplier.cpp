/*
 * Copies authored values into live fields by walking a value and its described type side by side.
 * ApplyFields hands each field's accessor a ValueWriter; the accessor calls back with the address
 * to fill, and Apply stores the value there according to its kind. Lists and structs recurse, so
 * nested data takes the same path. A value must hold the variant alternative its type's kind calls
 * for, since std::get throws on a mismatch.
 */
#include "engine/assets/FieldApplier.h"

#include "engine/assets/FieldInfo.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/assets/ValueType.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

void Apply(const ValueType& type, void* storage, const AuthoredValue& value,
           std::span<GameObject* const> objects);

void ApplyObjectReference(const ObjectReferenceType& type, void* storage,
                          const ObjectReference& reference, std::span<GameObject* const> objects) {
    // The index read from content selects the live object at the same position, so objects must
    // follow the order of the tree the values came from.
    GameObject* object =
        reference.object == ObjectReference::kNone ? nullptr : objects[reference.object];
    Object* target = object ? type.Resolve(*object) : nullptr;
    // An authored null reference has no object and passes without a message; only an object that
    // lacks the wanted component is logged.
    if (object && !target) {
        Log::Error(*reference.where + ": the object '" + object->Name() + "' has no " +
                       TypeRegistry::Current().NameOf(type.Target()),
                   object->Name());
    }
    // The null case is stored too, so a default target in the field does not survive a reference
    // that is authored empty or fails here.
    type.Set(storage, target);
}

class ValueWriter final : public FieldWriter {
  public:
    ValueWriter(const ValueType& type, const AuthoredValue& value,
                std::span<GameObject* const> objects)
        : type_(type), value_(value), objects_(objects) {}

    void Write(void* storage) override { Apply(type_, storage, value_, objects_); }

  private:
    // Type and value are held by reference, which suffices because a writer lives on the stack for
    // a single Update call.
    const ValueType& type_;
    const AuthoredValue& value_;
    std::span<GameObject* const> objects_;
};

template <class T>
void Store(void* storage, const AuthoredValue& value) {
    *static_cast<T*>(storage) = std::get<T>(value.data);
}

void Apply(const ValueType& type, void* storage, const AuthoredValue& value,
           std::span<GameObject* const> objects) {
    switch (type.Kind()) {
        case FieldKind::Bool:
            return Store<bool>(storage, value);
        case FieldKind::Int:
            return Store<int>(storage, value);
        case FieldKind::Float:
            return Store<float>(storage, value);
        case FieldKind::String:
            return Store<std::string>(storage, value);
        case FieldKind::Vector2:
            return Store<Vector2>(storage, value);
        case FieldKind::Vector3:
            return Store<Vector3>(storage, value);
        case FieldKind::Quaternion:
            return Store<Quaternion>(storage, value);
        case FieldKind::Color:
            return Store<Color>(storage, value);
        case FieldKind::Enum:
            return static_cast<const EnumType&>(type).Set(storage,
                                                          std::get<AuthoredEnum>(value.data).value);
        case FieldKind::List: {
            const auto& listType = static_cast<const ListType&>(type);
            const auto& items = std::get<AuthoredList>(value.data);
            // The size is set before any element is addressed, since At needs existing storage.
            // Two authored items leave a list of two, whatever length it had before.
            listType.Resize(storage, items.size());
            for (std::size_t i = 0; i < items.size(); ++i) {
                Apply(listType.Element(), listType.At(storage, i), items[i], objects);
            }
            return;
        }
        case FieldKind::Struct:
            // The struct's own storage becomes the owner for its members, so members the content
            // leaves out keep their current values.
            return ApplyFields(std::get<AuthoredFields>(value.data), storage, objects);
        case FieldKind::ObjectReference:
            return ApplyObjectReference(static_cast<const ObjectReferenceType&>(type), storage,
                                        std::get<ObjectReference>(value.data), objects);
        case FieldKind::AssetReference:
            return static_cast<const AssetReferenceType&>(type).Set(
                storage, std::get<std::shared_ptr<Asset>>(value.data));
    }
}

}  // namespace

void ApplyFields(const AuthoredFields& fields, void* owner, std::span<GameObject* const> objects) {
    // Fields are written in list order. For a property, the setter of one field has therefore run
    // before the getter of the next is called.
    for (const AuthoredField& field : fields) {
        ValueWriter writer(*field.field->type, field.value, objects);
        field.field->accessor->Update(owner, writer);
    }
}

}  // namespace engine
