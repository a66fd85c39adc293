#include <gtest/gtest.h>

#include <string>

#include <glm/geometric.hpp>

#include "engine/render/Mesh.h"
#include "frontend/draw/PrimitiveMeshes.h"

namespace frontend {
namespace {

using engine::PrimitiveType;

struct Extent {
    glm::vec3 low{1e9f};
    glm::vec3 high{-1e9f};
};

Extent ExtentOf(const MeshData& mesh) {
    Extent extent;
    for (const Vertex& vertex : mesh.vertices) {
        extent.low = glm::min(extent.low, vertex.position);
        extent.high = glm::max(extent.high, vertex.position);
    }
    return extent;
}

// Every shape fills the bounds the engine gives it, and every triangle faces outwards with the
// engine's clockwise winding: the renderer culls the other side, so a shape wound the wrong
// way would be drawn inside out.
TEST(PrimitiveMeshes, FillTheEngineBoundsAndFaceOutwards) {
    struct Case {
        PrimitiveType type;
        bool closed;
    };
    for (const Case test : {Case{PrimitiveType::Sphere, true}, Case{PrimitiveType::Capsule, true},
                            Case{PrimitiveType::Cylinder, true}, Case{PrimitiveType::Cube, true},
                            Case{PrimitiveType::Plane, false}, Case{PrimitiveType::Quad, false}}) {
        for (const MeshDetail detail : {MeshDetail::High, MeshDetail::Medium, MeshDetail::Low}) {
            const engine::Mesh& engineMesh = *engine::Mesh::Primitive(test.type);
            SCOPED_TRACE(engineMesh.Name() + " detail " + std::to_string(static_cast<int>(detail)));
            const MeshData mesh = BuildPrimitive(test.type, detail);
            ASSERT_FALSE(mesh.indices.empty());
            ASSERT_EQ(mesh.indices.size() % 3, 0u);

            const Extent extent = ExtentOf(mesh);
            const engine::Bounds bounds = engineMesh.Bounds();
            for (int axis = 0; axis < 3; ++axis) {
                EXPECT_NEAR(extent.low[axis], bounds.Min()[axis], 1e-4f);
                EXPECT_NEAR(extent.high[axis], bounds.Max()[axis], 1e-4f);
            }
            for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
                ASSERT_LT(std::max({mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]}),
                          mesh.vertices.size());
                const Vertex& a = mesh.vertices[mesh.indices[i]];
                const Vertex& b = mesh.vertices[mesh.indices[i + 1]];
                const Vertex& c = mesh.vertices[mesh.indices[i + 2]];
                const glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
                ASSERT_GT(glm::dot(face, a.normal + b.normal + c.normal), 0.0f)
                    << "triangle " << i / 3;
                if (test.closed) {
                    const glm::vec3 centre = (a.position + b.position + c.position) / 3.0f;
                    ASSERT_GT(glm::dot(face, centre), 0.0f) << "triangle " << i / 3 << " faces in";
                }
            }
            for (const Vertex& vertex : mesh.vertices) {
                ASSERT_NEAR(glm::length(vertex.normal), 1.0f, 1e-4f);
            }
        }
    }
}

// The cut follows the radius of an object's curves on screen, so a thin limb that is long on
// screen is cut as coarsely as a small ball, and a flat disc as finely as its width needs.
TEST(PrimitiveMeshes, DetailFollowsTheCurvesRadiusOnScreen) {
    struct Case {
        const char* what;
        PrimitiveType type;
        glm::vec3 scale;
        float pixelsPerUnit;
        MeshDetail detail;
    };
    using glm::vec3;
    using enum PrimitiveType;
    using enum MeshDetail;
    for (const Case test : {
             Case{"small ball", Sphere, vec3(0.3f), 100.0f, Low},
             Case{"ball", Sphere, vec3(0.3f), 200.0f, Medium},
             Case{"near ball", Sphere, vec3(0.3f), 300.0f, High},
             Case{"flat snow bank", Sphere, vec3(3.0f, 0.6f, 2.2f), 20.0f, Medium},
             Case{"thin limb", Capsule, vec3(0.17f, 0.3f, 0.17f), 100.0f, Low},
             Case{"tall thin post", Cylinder, vec3(0.2f, 5.0f, 0.2f), 100.0f, Low},
             Case{"wide disc", Cylinder, vec3(2.6f, 0.02f, 2.6f), 40.0f, High},
             Case{"cube", Cube, vec3(0.01f), 1.0f, High},
         }) {
        EXPECT_EQ(DetailFor(test.type, test.scale, test.pixelsPerUnit), test.detail) << test.what;
    }
}

TEST(PrimitiveMeshes, PlaneFacesUpAndQuadFacesTheViewer) {
    for (const Vertex& vertex : BuildPrimitive(PrimitiveType::Plane).vertices) {
        EXPECT_EQ(vertex.normal, glm::vec3(0.0f, 1.0f, 0.0f));
    }
    // A quad faces -z: a camera looking along +z sees its front.
    for (const Vertex& vertex : BuildPrimitive(PrimitiveType::Quad).vertices) {
        EXPECT_EQ(vertex.normal, glm::vec3(0.0f, 0.0f, -1.0f));
    }
}

TEST(PrimitiveMeshes, BoxOfBoundsStandsInForMeshesWithoutVertexData) {
    const Extent extent = ExtentOf(BuildBox({1.0f, 2.0f, 3.0f}, {2.0f, 4.0f, 6.0f}));
    EXPECT_EQ(extent.low, glm::vec3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(extent.high, glm::vec3(2.0f, 4.0f, 6.0f));
}

}  // namespace
}  // namespace frontend
