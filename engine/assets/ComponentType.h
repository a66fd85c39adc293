#pragma once

#include "engine/assets/DescribedType.h"

namespace engine {

class Component;
class GameObject;

// A component type the asset reader can add to a game object by name.
class ComponentType final : public DescribedType {
  public:
    using AddFunction = Component* (*)(GameObject& object);
    // The component as a pointer to its exact type, which the field accessors expect.
    using OwnerFunction = void* (*)(Component* component);

    ComponentType(std::string name, std::type_index type, AddFunction add, OwnerFunction owner)
        : DescribedType(std::move(name), type), add_(add), owner_(owner) {}

    Component* AddTo(GameObject& object) const { return add_(object); }
    void* FieldOwner(Component* component) const { return owner_(component); }

  private:
    AddFunction add_;
    OwnerFunction owner_;
};

}  // namespace engine
