/*
 * Checks the box that encloses an object's renderers and those of its children, what can be left
 * out of it, and random points inside a box. The tests build small trees of unit cubes, each
 * reaching 0.5 to either side of its centre, and compare corners.
 */
#include <gtest/gtest.h>

#include "engine/loop/World.h"
#include "engine/math/Random.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "library/BoundsExt.h"

namespace {

using engine::Bounds;
using engine::Vector3;
using VarnLibrary::BoundsExt;

// A marker without data; given as a template argument, it leaves out the objects that carry it.
struct NoBounds : engine::Component {};

class BoundsExtTest : public ::testing::Test {
  protected:
    // A unit cube drawn at position, below parent when given.
    engine::GameObject* Cube(Vector3 position, engine::GameObject* parent = nullptr) {
        auto* cube = engine::GameObject::Create("Cube");
        if (parent) {
            cube->GetTransform()->SetParent(parent->GetTransform());
        }
        // Set after the parent, so the position is in world space: a child at 12 below a parent at
        // 10 stays at 12.
        cube->GetTransform()->SetPosition(position);
        cube->AddComponent<engine::MeshFilter>()->SetSharedMesh(
            engine::Mesh::Primitive(engine::PrimitiveType::Cube));
        cube->AddComponent<engine::MeshRenderer>();
        return cube;
    }

    engine::World world;
};

TEST_F(BoundsExtTest, EnclosesTheRenderersAwayFromTheOrigin) {
    auto* root = Cube({10.0f, 0.0f, 0.0f});
    Cube({12.0f, 0.0f, 0.0f}, root);

    const Bounds bounds = BoundsExt::GetBounds(root);
    // 10 - 0.5 and 12 + 0.5; a box begun at the origin would have 0 as its lowest x.
    EXPECT_EQ(bounds.Min(), Vector3(9.5f, -0.5f, -0.5f));
    EXPECT_EQ(bounds.Max(), Vector3(12.5f, 0.5f, 0.5f));
    EXPECT_EQ(BoundsExt::GetBounds(root->GetTransform()), bounds);
}

TEST_F(BoundsExtTest, LeavesOutMaskedLayersIgnoredComponentsAndInactiveObjects) {
    auto* root = engine::GameObject::Create("root");
    Cube({1.0f, 0.0f, 0.0f}, root);
    Cube({5.0f, 0.0f, 0.0f}, root)->SetLayer(3);
    Cube({-5.0f, 0.0f, 0.0f}, root)->AddComponent<NoBounds>();
    Cube({0.0f, 9.0f, 0.0f}, root)->SetActive(false);

    // The mask names the layers to leave out, here layer 3 with the cube at x = 5.
    const Bounds onlyFirst = BoundsExt::GetBounds<NoBounds>(root, 1 << 3);
    EXPECT_EQ(onlyFirst.Min(), Vector3(0.5f, -0.5f, -0.5f));
    EXPECT_EQ(onlyFirst.Max(), Vector3(1.5f, 0.5f, 0.5f));
    // Without the marker type the cube at -5 counts again.
    EXPECT_EQ(BoundsExt::GetBounds(root).Min(), Vector3(-5.5f, -0.5f, -0.5f))
        << "-1 leaves no layer out";
    EXPECT_EQ(BoundsExt::GetBounds(engine::GameObject::Create("empty")), Bounds())
        << "no renderer: an empty box at the origin";
}

TEST_F(BoundsExtTest, RandomPointsStayInside) {
    engine::Random::InitState(3);
    // A size of 0 along z makes the box flat, so each point has exactly the centre's z.
    const Bounds box({1.0f, 2.0f, 3.0f}, {2.0f, 4.0f, 0.0f});
    for (int draw = 0; draw < 100; ++draw) {
        const Vector3 point = BoundsExt::GetRandomPointInside(box);
        EXPECT_TRUE(box.Contains(point)) << point;
        EXPECT_EQ(point.z, 3.0f);
    }
}

}  // namespace
