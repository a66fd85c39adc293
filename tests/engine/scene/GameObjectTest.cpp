/*
 * Tests for finding components, destroying objects and loading scenes, run against a real World.
 * Objects are made through static calls that name no world, so each test declares its World first
 * and the calls act on that one. Work put off to a later frame, such as Destroy and LoadScene, is
 * carried out by world.Step, while DestroyImmediate and LoadSceneNow show their effect without a
 * step. Handles are used where a test must look at an object after it may be gone.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/loop/World.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Objects.h"

namespace engine {
namespace {

// Special derives from Marker so that a query for the base can find it; Other is unrelated, so a
// query for it must not match either of them.
struct Marker : Component {};
struct Special : Marker {};
struct Other : Component {};

GameObject* ChildOf(GameObject* parent, const std::string& name) {
    auto* child = GameObject::Create(name);
    child->GetTransform()->SetParent(parent->GetTransform());
    return child;
}

TEST(GameObject, ComponentQueriesFollowHierarchyAndActivity) {
    World world;
    auto* root = GameObject::Create("root");
    auto* a = ChildOf(root, "a");
    auto* b = ChildOf(root, "b");
    auto* deep = ChildOf(a, "deep");
    auto* onRoot = root->AddComponent<Marker>();
    auto* onA = a->AddComponent<Special>();
    auto* onB = b->AddComponent<Marker>();
    auto* onDeep = deep->AddComponent<Marker>();
    // From here the marker on b counts only in queries that pass true, which is why the totals
    // below are 3 and 4.
    b->SetActive(false);

    EXPECT_EQ(root->GetComponent<Marker>(), onRoot);
    EXPECT_EQ(a->GetComponent<Marker>(), onA) << "derived types match a base query";
    EXPECT_EQ(root->GetComponent<Other>(), nullptr);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(), (std::vector<Marker*>{onRoot, onA, onDeep}));
    // The order is part of the check: a's whole subtree comes before b, so onDeep precedes onB. A
    // search level by level would swap the two.
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(true),
              (std::vector<Marker*>{onRoot, onA, onDeep, onB}));
    // The object deep carries only a plain Marker, so the search has to climb to a.
    EXPECT_EQ(deep->GetComponentInParent<Special>(), onA);
    EXPECT_EQ(FindObjectsOfType<Marker>().size(), 3u);
    EXPECT_EQ(FindObjectsOfType<Marker>(true).size(), 4u);
    EXPECT_EQ(FindObjectOfType<Special>(), onA);
}

TEST(GameObject, DestroyedObjectsReadEmptyThroughHandles) {
    World world;
    auto* parent = GameObject::Create("parent");
    auto* child = ChildOf(parent, "child");
    auto* marker = child->AddComponent<Marker>();
    // The handles are taken while the objects live, because the raw pointers must not be followed
    // after the destroy.
    Handle<GameObject> parentHandle(parent);
    Handle<GameObject> childHandle(child);
    Handle<Marker> markerHandle(marker);

    DestroyImmediate(parent);
    EXPECT_FALSE(parentHandle);
    EXPECT_FALSE(childHandle) << "children go with their parent";
    EXPECT_FALSE(markerHandle);
    world.Step(0.02f);
    EXPECT_TRUE(world.Objects().empty());
}

TEST(GameObject, DestroyingOneComponentKeepsTheObject) {
    World world;
    auto* object = GameObject::Create("object");
    auto* marker = object->AddComponent<Marker>();
    auto* other = object->AddComponent<Other>();
    Destroy(marker);
    EXPECT_EQ(object->GetComponent<Marker>(), marker) << "gone only at the end of the frame";
    world.Step(0.02f);
    EXPECT_EQ(object->GetComponent<Marker>(), nullptr);
    EXPECT_EQ(object->GetComponent<Other>(), other);

    ScopedLogCapture log;
    // An object cannot lose its transform: the call leaves the object alive and logs one message.
    DestroyImmediate(object->GetTransform());
    EXPECT_TRUE(object->IsAlive());
    EXPECT_EQ(log.Messages().size(), 1u);
}

TEST(GameObject, DelayedDestroyWaitsForGameTime) {
    World world;
    Handle<GameObject> object(GameObject::Create("object"));
    Destroy(object.Get(), 0.5f);
    // 24 steps of 0.02 reach 0.48 s, just short of the 0.5 s delay; the one after the loop reaches
    // 0.50.
    for (int i = 0; i < 24; ++i) {
        world.Step(0.02f);
    }
    EXPECT_TRUE(object);
    world.Step(0.02f);
    EXPECT_FALSE(object);
}

TEST(SceneLoading, ReplacesSceneAtNextFrameKeepingPersistentObjects) {
    World world;
    std::vector<std::string> loads;
    // The loader stands in for scene content: it records the name and creates one object named
    // after it, so the test can tell which scene an object came from.
    world.SetSceneLoader([&](const std::string& name) {
        loads.push_back(name);
        GameObject::Create("from " + name);
        return true;
    });
    ASSERT_TRUE(world.LoadSceneNow("First"));
    auto* keeper = GameObject::Create("keeper");
    // Without this mark the keeper would go with the first scene, as "from First" does.
    DontDestroyOnLoad(keeper);
    Handle<GameObject> firstObject(world.Find("from First"));

    SceneManager::LoadScene("Second");
    EXPECT_TRUE(firstObject) << "the load waits for the next frame";
    world.Step(0.02f);

    EXPECT_FALSE(firstObject);
    EXPECT_NE(world.Find("from Second"), nullptr);
    EXPECT_NE(world.Find("keeper"), nullptr);
    EXPECT_EQ(loads, (std::vector<std::string>{"First", "Second"}));
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Second");
}

}  // namespace
}  // namespace engine
