/*
 * Checks nearest-point sampling, area names and mesh validation of the static NavMesh. The fixture
 * installs a known mesh of two squares before each test, and the parameterised suites run one body
 * over tables of sample queries and of damaged meshes. The damaged ones are all made from that
 * same valid mesh, so a refusal can be told apart from a replacement by reading the triangulation
 * back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/log/Log.h"
#include "engine/loop/World.h"
#include "engine/physics/NavMesh.h"
#include "tests/engine/math/MathAssertions.h"

namespace engine::test {
namespace {

// Doubles as the area's index in the mesh and as its bit position in an area mask, 1 << 2.
constexpr int kJumpArea = 2;

// Two squares side by side: a walkable one on x in [0, 10] and a jump area on x in [10, 20],
// both at height 0 and z in [0, 10].
NavMeshTriangulation TwoSquares() {
    NavMeshTriangulation mesh;
    mesh.vertices = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}, {20, 0, 0}, {20, 0, 10}};
    // Each three indices form a triangle, two per square, and areas holds one entry per triangle.
    // Vertices 1 and 2 are used by both squares, which joins them along x = 10.
    mesh.indices = {0, 1, 2, 0, 2, 3, 1, 4, 5, 1, 5, 2};
    mesh.areas = {0, 0, kJumpArea, kJumpArea};
    return mesh;
}

class NavMeshSampling : public testing::Test {
  protected:
    // The world member is already built when this runs, so the mesh is installed while a world is
    // current.
    void SetUp() override { ASSERT_TRUE(NavMesh::SetTriangulation(TwoSquares())); }

    World world;
    NavMeshHit hit;
};

// One query and its outcome. Bit n of areaMask admits area n, and expected is compared only when
// found is true.
struct SampleCase {
    const char* name;
    Vector3 source;
    float maxDistance;
    int areaMask;
    bool found;
    Vector3 expected;

    // GoogleTest finds this by argument lookup and prints the case name instead of the raw bytes.
    friend void PrintTo(const SampleCase& c, std::ostream* out) { *out << c.name; }
};

class NavMeshSamples : public NavMeshSampling, public testing::WithParamInterface<SampleCase> {};

TEST_P(NavMeshSamples, FindTheNearestPointWithinTheDistance) {
    const SampleCase& sample = GetParam();
    EXPECT_EQ(NavMesh::SamplePosition(sample.source, hit, sample.maxDistance, sample.areaMask),
              sample.found);
    EXPECT_EQ(hit.hit, sample.found);
    if (sample.found) {
        EXPECT_TRUE(VectorNear(hit.position, sample.expected));
        // The distance is measured in 3D from the source, height included.
        EXPECT_NEAR(hit.distance, Vector3::Distance(sample.source, sample.expected), 1e-4f);
    }
}

// NearACorner is sqrt(3), about 1.73, from the mesh and so within 2, while TooFar is 3 away with a
// limit of 2.5. With only one area in the mask, the nearest point moves to the shared edge at x =
// 10, 5 units away.
INSTANTIATE_TEST_SUITE_P(
    Physics, NavMeshSamples,
    testing::Values(
        SampleCase{"Above", {3, 2, 4}, 5.0f, NavMesh::AllAreas(), true, {3, 0, 4}},
        SampleCase{"BeyondAnEdge", {-3, 0, 5}, 5.0f, NavMesh::AllAreas(), true, {0, 0, 5}},
        SampleCase{"NearACorner", {-1, 1, -1}, 2.0f, NavMesh::AllAreas(), true, {0, 0, 0}},
        SampleCase{"TooFar", {-3, 0, 5}, 2.5f, NavMesh::AllAreas(), false, {}},
        SampleCase{"OnlyWalkable", {15, 0, 5}, 10.0f, 1 << 0, true, {10, 0, 5}},
        SampleCase{"OnlyJump", {5, 0, 5}, 10.0f, 1 << kJumpArea, true, {10, 0, 5}},
        SampleCase{"NoAreaInTheMask", {5, 0, 5}, 10.0f, 1 << 5, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NavMeshSampling, AFailedSampleIsInfinitelyFar) {
    ASSERT_FALSE(NavMesh::SamplePosition({100, 0, 0}, hit, 1.0f, NavMesh::AllAreas()));
    // A miss overwrites the hit with infinities, so it cannot be mistaken for a point at the
    // origin.
    EXPECT_TRUE(std::isinf(hit.distance));
    EXPECT_TRUE(std::isinf(hit.position.x));
}

TEST_F(NavMeshSampling, TriangulationGivesTheMeshBack) {
    const NavMeshTriangulation mesh = NavMesh::CalculateTriangulation();
    EXPECT_EQ(mesh.vertices.size(), 6u);
    EXPECT_EQ(mesh.indices, TwoSquares().indices);
    EXPECT_EQ(mesh.areas, TwoSquares().areas);
}

TEST_F(NavMeshSampling, AreasAreFoundByName) {
    EXPECT_EQ(NavMesh::GetAreaFromName("Walkable"), 0);
    EXPECT_EQ(NavMesh::GetAreaFromName("Jump"), kJumpArea);
    // An unknown name gives -1, which must not be used as a shift for a mask.
    EXPECT_EQ(NavMesh::GetAreaFromName("Ice"), -1);
    EXPECT_EQ(NavMesh::GetAreaFromName(""), -1);
    NavMesh::SetAreaName(7, "Ice");
    EXPECT_EQ(NavMesh::GetAreaFromName("Ice"), 7);
}

struct BrokenMesh {
    const char* name;
    NavMeshTriangulation mesh;
    // Text that the logged message must contain to identify the fault.
    const char* fault;

    friend void PrintTo(const BrokenMesh& c, std::ostream* out) { *out << c.name; }
};

class NavMeshRefusals : public NavMeshSampling, public testing::WithParamInterface<BrokenMesh> {};

TEST_P(NavMeshRefusals, NameTheFaultAndKeepTheCurrentMesh) {
    auto capture = std::make_shared<CaptureSink>();
    const auto previous = Log::Sink();
    Log::SetSink(capture);

    EXPECT_FALSE(NavMesh::SetTriangulation(GetParam().mesh, "Stages/Rink"));
    // The old sink goes back before the assertions, because a failing ASSERT returns at once and
    // would leave the capture in place for later tests.
    Log::SetSink(previous);

    ASSERT_EQ(capture->Entries().size(), 1u);
    const std::string& message = capture->Entries()[0].message;
    EXPECT_NE(message.find("Stages/Rink"), std::string::npos) << message;
    EXPECT_NE(message.find(GetParam().fault), std::string::npos) << message;
    // A refused mesh must leave the fixture's mesh installed.
    EXPECT_EQ(NavMesh::CalculateTriangulation().indices, TwoSquares().indices);
}

// Applies one change to a fresh copy of the valid mesh. The lambdas passed in capture nothing, so
// they convert to this plain function pointer.
NavMeshTriangulation Broken(void (*breakIt)(NavMeshTriangulation&)) {
    NavMeshTriangulation mesh = TwoSquares();
    breakIt(mesh);
    return mesh;
}

// Each row breaks one rule: 11 indices do not divide by 3, index 6 is past the last vertex 5, 3
// areas cannot cover 4 triangles, and area 32 has no bit in a 32-bit mask.
INSTANTIATE_TEST_SUITE_P(
    Physics, NavMeshRefusals,
    testing::Values(
        BrokenMesh{"PartTriangle", Broken([](auto& m) { m.indices.pop_back(); }),
                   "whole triangles"},
        BrokenMesh{"IndexOutOfRange", Broken([](auto& m) { m.indices[4] = 6; }), "index 4"},
        BrokenMesh{"MissingArea", Broken([](auto& m) { m.areas.pop_back(); }), "3 areas"},
        BrokenMesh{"AreaOutOfRange", Broken([](auto& m) { m.areas[1] = 32; }), "area 32"},
        BrokenMesh{"NotANumber", Broken([](auto& m) { m.vertices[2].y = NAN; }), "vertex 2"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::test
