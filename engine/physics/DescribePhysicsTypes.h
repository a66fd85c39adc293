#pragma once

namespace engine {

class TypeRegistry;

// Describes the colliders, Rigidbody and NavMeshAgent to the registry.
void DescribePhysicsTypes(TypeRegistry& registry);

}  // namespace engine
