/*
 * Loads scene files into a world and checks the objects that come out. The fixture registers the
 * component types, installs the scene file loader in the world and writes a template and a scene
 * that uses it. Tests then load by name, either through SceneManager followed by a world step or
 * at once with LoadSceneNow, and inspect the roots, their references and the log.
 */
#include <gtest/gtest.h>

#include "engine/assets/SceneFiles.h"
#include "engine/assets/TypeDescription.h"
#include "engine/log/Log.h"
#include "engine/loop/World.h"
#include "engine/runtime/RegisterEngineTypes.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Transform.h"
#include "tests/engine/assets/ContentFolder.h"

namespace engine {
namespace {

// Its single reference shows whether a path written under one root can reach an object under
// another.
struct Chaser : Component {
    Handle<GameObject> target;
    static void Describe(TypeDescription<Chaser>& type) { type.Field("target", &Chaser::target); }
};

// Finds another root's chaser when it wakes, as start-up managers do.
struct Finder : Component {
    bool found = false;
    void Awake() override { found = FindObjectOfType<Chaser>() != nullptr; }
};

class SceneLoading : public ::testing::Test {
  protected:
    SceneLoading() {
        RegisterEngineTypes(TypeRegistry::Current());
        TypeRegistry::Current().RegisterComponent<Chaser>("Chaser");
        TypeRegistry::Current().RegisterComponent<Finder>("Finder");
        // Without this the world would have no link to the files under Scenes/, so it precedes
        // every load.
        SceneFiles::Install(world);
        content.Write("Resources/Props/Cone.json",
                      R"({"root": {"name": "Cone", "children": [{"name": "Tip"}]}})");
        // Player refers to Camera/Lens, which is listed after it, so references can be resolved
        // only once all roots are known. The third root is a template instance that gains a
        // component here, pointing back out of the template at the scene's Player.
        content.Write("Scenes/Level.json", R"({"objects": [
            {"name": "Player", "components": [{"type": "Chaser", "fields": {"target": "Camera/Lens"}}]},
            {"name": "Camera", "children": [{"name": "Lens"}]},
            {"template": "Props/Cone", "components": [{"type": "Chaser", "fields": {"target": "Player"}}]}
        ]})");
    }

    World world;
    test::ContentFolder content;
};

TEST_F(SceneLoading, SceneManagerLoadsSceneFilesByName) {
    SceneManager::LoadScene("Level");
    world.Step(1.0f / 60.0f);

    EXPECT_EQ(SceneManager::ActiveSceneName(), "Level");
    ASSERT_EQ(world.RootObjects().size(), 3u);
    GameObject* player = world.Find("Player");
    GameObject* cone = world.Find("Cone");
    ASSERT_TRUE(player && cone);
    EXPECT_EQ(player->GetComponent<Chaser>()->target.Get(), world.Find("Lens"))
        << "references cross root objects";
    EXPECT_EQ(cone->GetComponent<Chaser>()->target.Get(), player);
    EXPECT_TRUE(cone->GetTransform()->Find("Tip"));

    // Loading the same scene again would leave six roots if the first three were kept.
    SceneManager::LoadScene("Level");
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(world.RootObjects().size(), 3u) << "the old scene is replaced";
}

TEST_F(SceneLoading, EveryRootIsActiveBeforeTheFirstAwake) {
    // Manager is listed before the object it looks for. If each root woke as soon as it was built,
    // the search would run too early and found would stay false.
    content.Write("Scenes/Boot.json", R"({"objects": [
        {"name": "Manager", "components": [{"type": "Finder"}]},
        {"name": "Later", "components": [{"type": "Chaser"}]}
    ]})");
    ASSERT_TRUE(world.LoadSceneNow("Boot"));
    EXPECT_TRUE(world.Find("Manager")->GetComponent<Finder>()->found);
}

TEST_F(SceneLoading, BrokenOrMissingSceneBuildsNothingAndSaysWhere) {
    content.Write("Scenes/Broken.json", R"({"objects": [
        {"name": "Player"},
        {"name": "Camera", "components": [{"type": "Chaser", "fields": {"target": "Nobody"}}]}
    ]})");
    ScopedLogCapture log;
    // The fault is in the second object while the first is valid, so an empty world shows that
    // nothing is built until the whole file has been checked.
    EXPECT_FALSE(world.LoadSceneNow("Broken"));
    EXPECT_TRUE(world.RootObjects().empty());
    EXPECT_FALSE(world.LoadSceneNow("Nowhere"));

    const auto messages = log.Messages();
    // Two failed loads give one message each, in call order, which the indexes below depend on.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_NE(messages[0].find("Scenes/Broken.json: /objects/1/components/0/fields/target: "
                               "dangling reference: no object 'Nobody' in this scene"),
              std::string::npos)
        << messages[0];
    EXPECT_NE(messages[1].find("Scenes/Nowhere.json: no such file"), std::string::npos)
        << messages[1];
}

}  // namespace
}  // namespace engine
