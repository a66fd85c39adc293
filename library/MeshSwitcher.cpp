/*
 * Picks a random mesh when the component starts and, if asked, a random turn; the two choices are
 * independent. For the type description the mesh list is exposed as primitive shapes, so a getter
 * and a setter translate between shape values and mesh pointers.
 */
#include "library/MeshSwitcher.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/Transform.h"
#include "library/Collections.h"

namespace VarnLibrary {

void MeshSwitcher::Describe(engine::TypeDescription<MeshSwitcher>& type) {
    // Content lists built-in shapes, as a mesh filter names its mesh.
    type.Field("useRandomRot", &MeshSwitcher::useRandomRot)
        .Property(
            "meshes",
            [](const MeshSwitcher& switcher) {
                std::vector<engine::PrimitiveType> shapes;
                for (const auto& mesh : switcher.meshes) {
                    // A null entry or a mesh without a shape is given as Cube, which keeps the
                    // list's length and order.
                    shapes.push_back(mesh && mesh->Shape() ? *mesh->Shape()
                                                           : engine::PrimitiveType::Cube);
                }
                return shapes;
            },
            [](MeshSwitcher& switcher, const std::vector<engine::PrimitiveType>& shapes) {
                // Setting replaces the list, so applying the same data twice does not double it.
                switcher.meshes.clear();
                for (const engine::PrimitiveType shape : shapes) {
                    switcher.meshes.push_back(engine::Mesh::Primitive(shape));
                }
            })
        .Field("randomRotations", &MeshSwitcher::randomRotations);
}

void MeshSwitcher::Start() {
    engine::MeshFilter* filter = GetComponent<engine::MeshFilter>();
    // This case only warns and does not return, so an object without a usable mesh can still be
    // turned below.
    if (!filter || meshes.empty()) {
        engine::Log::Warning("MeshSwitcher on '" + Name() +
                                 "' needs a MeshFilter and at least one mesh; the mesh stays",
                             Name());
    } else {
        filter->SetSharedMesh(Collections::RandomItem(meshes));
    }
    if (!useRandomRot) {
        return;
    }
    if (randomRotations.empty()) {
        engine::Log::Warning("MeshSwitcher on '" + Name() +
                                 "' has useRandomRot but no randomRotations; it is not turned",
                             Name());
        return;
    }
    GetTransform()->Rotate(Collections::RandomItem(randomRotations), engine::Space::Self);
}

}  // namespace VarnLibrary
