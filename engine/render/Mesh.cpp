/*
 * Builds one shared mesh per built-in shape on the first call to Primitive and hands out the same
 * pointers from then on. Each mesh carries only a name and local bounds centred on the origin; no
 * vertices are made here.
 */
#include "engine/render/Mesh.h"

#include <array>

namespace engine {
namespace {

// Must match the number of PrimitiveType values. Primitive casts 0 to 5 back to the enum, and a
// value without a case in MakePrimitive would yield a null mesh.
constexpr int kPrimitiveCount = 6;

std::shared_ptr<Mesh> MakePrimitive(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Sphere:
            return std::make_shared<Mesh>("Sphere", engine::Bounds({}, Vector3::One()));
        case PrimitiveType::Capsule:
            return std::make_shared<Mesh>("Capsule", engine::Bounds({}, {1.0f, 2.0f, 1.0f}));
        case PrimitiveType::Cylinder:
            return std::make_shared<Mesh>("Cylinder", engine::Bounds({}, {1.0f, 2.0f, 1.0f}));
        case PrimitiveType::Cube:
            return std::make_shared<Mesh>("Cube", engine::Bounds({}, Vector3::One()));
        case PrimitiveType::Plane:
            return std::make_shared<Mesh>("Plane", engine::Bounds({}, {10.0f, 0.0f, 10.0f}));
        case PrimitiveType::Quad:
            return std::make_shared<Mesh>("Quad", engine::Bounds({}, {1.0f, 1.0f, 0.0f}));
    }
    return nullptr;
}

}  // namespace

Mesh::Mesh(std::string name, engine::Bounds bounds) : name_(std::move(name)), bounds_(bounds) {}

std::shared_ptr<const Mesh> Mesh::Primitive(PrimitiveType type) {
    // Built once for the process: the meshes never change, so every world can share them.
    static const std::array<std::shared_ptr<const Mesh>, kPrimitiveCount> primitives = [] {
        std::array<std::shared_ptr<const Mesh>, kPrimitiveCount> built;
        for (int i = 0; i < kPrimitiveCount; ++i) {
            auto mesh = MakePrimitive(static_cast<PrimitiveType>(i));
            // Set while the mesh is still non-const; one made through the constructor has no
            // shape.
            mesh->shape_ = static_cast<PrimitiveType>(i);
            built[static_cast<std::size_t>(i)] = std::move(mesh);
        }
        return built;
    }();
    // The enum value is the index, so Cube reads entry 3.
    return primitives[static_cast<std::size_t>(type)];
}

}  // namespace engine
