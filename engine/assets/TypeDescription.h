#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/assets/DescribedType.h"
#include "engine/assets/FieldAccessor.h"
#include "engine/assets/TypeRegistry.h"

namespace engine {

// What a type's static Describe uses to list its fields, once, by authored name:
//
//   static void Describe(TypeDescription<Mover>& type) {
//       type.Field("speed", &Mover::speed)
//           .Property("size", &Mover::Size, &Mover::SetSize);
//   }
template <class T>
class TypeDescription {
  public:
    TypeDescription(TypeRegistry& registry, DescribedType& description)
        : registry_(registry), description_(description) {}

    // A data member of T (or of a base of T), written in place.
    template <class V, class C>
    requires std::is_base_of_v<C, T> TypeDescription& Field(std::string name, V C::*member) {
        description_.AddField({std::move(name), &registry_.ValueTypeFor<V>(),
                               std::make_shared<MemberAccessor<T, V>>(member)});
        return *this;
    }

    // A value read through the getter and written through the setter (member functions or any
    // callables taking T&); the getter's result type is the field's type.
    template <class Getter, class Setter>
    TypeDescription& Property(std::string name, Getter getter, Setter setter) {
        using V = std::remove_cvref_t<std::invoke_result_t<Getter&, T&>>;
        static_assert(std::is_invocable_v<Setter&, T&, V>,
                      "the setter must accept the getter's type");
        description_.AddField({std::move(name), &registry_.ValueTypeFor<V>(),
                               std::make_shared<PropertyAccessor<T, V, Getter, Setter>>(
                                   std::move(getter), std::move(setter))});
        return *this;
    }

    // The fields a base class describes in its own Describe.
    template <class Base>
    TypeDescription& Inherit() {
        static_assert(std::is_base_of_v<Base, T> && !std::is_same_v<Base, T>);
        DescribedType base(description_.Name(), typeid(Base));
        TypeDescription<Base> baseDescription(registry_, base);
        Base::Describe(baseDescription);
        for (const FieldInfo& field : base.Fields()) {
            description_.AddField({field.name, field.type,
                                   std::make_shared<UpcastAccessor<T, Base>>(field.accessor)});
        }
        return *this;
    }

  private:
    TypeRegistry& registry_;
    DescribedType& description_;
};

}  // namespace engine
