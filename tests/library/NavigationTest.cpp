/*
 * Checks the random point searches and the agent position test of Navigation on a flat square
 * mesh. Each test gets the same mesh from the fixture, and OnSquare decides whether a returned
 * point lies on it. Random seeds are fixed where a result depends on the draw, so failures can be
 * repeated.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/loop/World.h"
#include "engine/math/Random.h"
#include "engine/physics/NavMesh.h"
#include "engine/physics/NavMeshAgent.h"
#include "library/Navigation.h"

namespace {

using engine::Vector3;
using VarnLibrary::Navigation;

class NavigationTest : public ::testing::Test {
  protected:
    NavigationTest() {
        // A walkable 4 x 4 square at ground level, corner at (10, 0, 10).
        engine::NavMesh::SetTriangulation(
            {{{10, 0, 10}, {14, 0, 10}, {14, 0, 14}, {10, 0, 14}}, {0, 1, 2, 0, 2, 3}, {0, 0}});
    }

    // The mesh is flat at height 0, so the height is compared exactly, and the edges count as
    // inside.
    static bool OnSquare(Vector3 point) {
        return point.y == 0.0f && point.x >= 10.0f && point.x <= 14.0f && point.z >= 10.0f &&
               point.z <= 14.0f;
    }

    engine::World world;
};

TEST_F(NavigationTest, ValidPointsLieOnTheMesh) {
    engine::Random::InitState(1);
    Vector3 position;
    ASSERT_TRUE(Navigation::TryGetValidPointInNavMesh(position));
    EXPECT_TRUE(OnSquare(position)) << position;
    EXPECT_TRUE(OnSquare(Navigation::GetValidPointInNavMesh()));

    // The start lies 1 above the mesh, and a radius of 3 reaches past the edges 2 away, so
    // candidates may miss the square but the result may not.
    const Vector3 reachable = Navigation::GetRandomReachablePointInRadius({12, 1, 12}, 3.0f);
    EXPECT_TRUE(OnSquare(reachable)) << reachable;
}

TEST_F(NavigationTest, RetryBudgetAndUnknownAreasFail) {
    engine::ScopedLogCapture log;
    // A retry budget of zero or less allows no attempt. "Jump" fails because both triangles belong
    // to area 0, and "Lava" is not a known area name.
    const struct {
        const char* area;
        int safeCount;
        bool found;
    } cases[] = {
        {"Walkable", 1, true}, {"Walkable", 0, false}, {"Walkable", -3, false},
        {"Jump", 30, false},   {"Lava", 30, false},
    };
    for (const auto& c : cases) {
        // A start value other than zero shows that a failed search overwrites the output with
        // zero.
        Vector3 position{1, 1, 1};
        EXPECT_EQ(Navigation::TryGetValidPointInNavMesh(position, c.area, c.safeCount), c.found)
            << c.area << " " << c.safeCount;
        if (!c.found) {
            EXPECT_EQ(position, Vector3::Zero());
        }
    }
    // The "Lava" row above may have logged already, so clearing ties the message to the call
    // below.
    log.Capture().Clear();
    EXPECT_EQ(Navigation::GetRandomReachablePointInRadius({12, 0, 12}, 1.0f, "Lava"),
              Vector3::Zero());
    EXPECT_TRUE(log.Contains("Navigation: no navigation area is named \"Lava\""));
}

TEST_F(NavigationTest, ReachablePointRetriesWithFreshCandidates) {
    // Candidates up to 40 away from the origin mostly miss a mesh 14 away within the sample
    // distance of 10; find a seed whose first candidate misses.
    const Vector3 origin{0, 0, 0};
    for (std::uint32_t seed = 0; seed < 200; ++seed) {
        engine::Random::InitState(seed);
        engine::NavMeshHit hit;
        // This must draw its candidate just as the search does, with the same radius, sample
        // distance and area mask, or the seed found here proves nothing.
        if (engine::NavMesh::SamplePosition(origin + engine::Random::InsideUnitSphere() * 40.0f,
                                            hit, 10.0f, 1)) {
            continue;
        }
        // Seeding again makes the search draw the same missing candidate first, so success needs
        // at least one retry.
        engine::Random::InitState(seed);
        Vector3 position;
        EXPECT_TRUE(Navigation::TryGetRandomReachablePointInRadius(origin, 40.0f, position,
                                                                   "Walkable", 200));
        EXPECT_TRUE(OnSquare(position)) << position;
        return;
    }
    FAIL() << "no seed with a missing first candidate";
}

TEST_F(NavigationTest, AgentIsOnTheMeshWithinItsRadius) {
    auto* agent = engine::GameObject::Create("Agent")->AddComponent<engine::NavMeshAgent>();
    agent->SetRadius(0.5f);
    // With a radius of 0.5, a height of 0.3 passes and 2.0 does not. The mesh ends at x = 14, so
    // 14.4 is 0.4 away and passes, while 15.0 is 1.0 away and fails.
    const struct {
        Vector3 position;
        bool valid;
    } cases[] = {
        {{12, 0.3f, 12}, true},
        {{12, 2.0f, 12}, false},
        {{14.4f, 0, 12}, true},
        {{15.0f, 0, 12}, false},
    };
    for (const auto& c : cases) {
        agent->GetTransform()->SetPosition(c.position);
        EXPECT_EQ(Navigation::IsOnValidPosition(agent), c.valid) << c.position;
    }
}

}  // namespace
