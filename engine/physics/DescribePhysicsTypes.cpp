/*
 * Tells a type registry which properties the physics components expose, each as a name with a
 * getter and a setter. DescribePhysicsTypes is the entry point: it registers the constraint names,
 * then hands one describing function per component to the registry. The three collider functions
 * start from a shared template that adds the common fields and returns the same description, so
 * their own fields follow in the same chain. As values go in through the setters, a change made
 * this way has the same side effects as one made in code.
 */
#include "engine/physics/DescribePhysicsTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine {
namespace {

// The fields every collider shares.
template <class T>
TypeDescription<T>& DescribeCollider(TypeDescription<T>& type) {
    // The member pointers name Collider, not T, which works because each T passed in derives from
    // it. SetCenter also raises the shape version, which makes the simulation read the shape
    // again; SetIsTrigger does not, and PhysicsWorld compares that flag itself.
    return type.Property("isTrigger", &Collider::IsTrigger, &Collider::SetIsTrigger)
        .Property("center", &Collider::Center, &Collider::SetCenter);
}

void DescribeBoxCollider(TypeDescription<BoxCollider>& type) {
    DescribeCollider(type).Property("size", &BoxCollider::Size, &BoxCollider::SetSize);
}

void DescribeSphereCollider(TypeDescription<SphereCollider>& type) {
    DescribeCollider(type).Property("radius", &SphereCollider::Radius, &SphereCollider::SetRadius);
}

void DescribeCapsuleCollider(TypeDescription<CapsuleCollider>& type) {
    // The direction is a plain axis number, 0 for x, 1 for y and 2 for z, as ColliderShape uses
    // it.
    DescribeCollider(type)
        .Property("radius", &CapsuleCollider::Radius, &CapsuleCollider::SetRadius)
        .Property("height", &CapsuleCollider::Height, &CapsuleCollider::SetHeight)
        .Property("direction", &CapsuleCollider::Direction, &CapsuleCollider::SetDirection);
}

void DescribeRigidbody(TypeDescription<Rigidbody>& type) {
    type.Property("mass", &Rigidbody::Mass, &Rigidbody::SetMass)
        .Property("drag", &Rigidbody::Drag, &Rigidbody::SetDrag)
        .Property("angularDrag", &Rigidbody::AngularDrag, &Rigidbody::SetAngularDrag)
        .Property("useGravity", &Rigidbody::UseGravity, &Rigidbody::SetUseGravity)
        .Property("isKinematic", &Rigidbody::IsKinematic, &Rigidbody::SetIsKinematic)
        .Property("constraints", &Rigidbody::Constraints, &Rigidbody::SetConstraints);
}

void DescribeNavMeshAgent(TypeDescription<NavMeshAgent>& type) {
    type.Property("radius", &NavMeshAgent::Radius, &NavMeshAgent::SetRadius);
}

}  // namespace

void DescribePhysicsTypes(TypeRegistry& registry) {
    using C = RigidbodyConstraints;
    // The combined values are listed beside the single axes, so a name such as FreezeAll can stand
    // for a whole set of flags.
    registry.RegisterEnum<RigidbodyConstraints>("RigidbodyConstraints",
                                                {{"None", C::None},
                                                 {"FreezePositionX", C::FreezePositionX},
                                                 {"FreezePositionY", C::FreezePositionY},
                                                 {"FreezePositionZ", C::FreezePositionZ},
                                                 {"FreezeRotationX", C::FreezeRotationX},
                                                 {"FreezeRotationY", C::FreezeRotationY},
                                                 {"FreezeRotationZ", C::FreezeRotationZ},
                                                 {"FreezePosition", C::FreezePosition},
                                                 {"FreezeRotation", C::FreezeRotation},
                                                 {"FreezeAll", C::FreezeAll}});

    // The string is the component's name in the registry, kept apart from the C++ type name, so
    // renaming the class leaves the registered name as it is.
    registry.RegisterComponent<BoxCollider>("BoxCollider", DescribeBoxCollider);
    registry.RegisterComponent<SphereCollider>("SphereCollider", DescribeSphereCollider);
    registry.RegisterComponent<CapsuleCollider>("CapsuleCollider", DescribeCapsuleCollider);
    registry.RegisterComponent<Rigidbody>("Rigidbody", DescribeRigidbody);
    registry.RegisterComponent<NavMeshAgent>("NavMeshAgent", DescribeNavMeshAgent);
}

}  // namespace engine
