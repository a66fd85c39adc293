/*
 * Exercises a handle that stores an asset path and loads the asset on demand. The fixture writes
 * three text files into a content folder, and the tests build handles with ItemAt, whose paths may
 * still carry a leading project folder and an extension. Load gives the asset at once, while
 * LoadAsync needs a world frame before its callback runs if nothing is loaded yet. Both leave the
 * asset in the handle, where the conversion to shared_ptr can see it and Unload drops it again.
 * The last test reads handles as fields of a JSON asset instead of building them in code.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetFolders.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/loop/World.h"
#include "engine/runtime/RegisterEngineTypes.h"
#include "library/ResourcesItem.h"
#include "tests/engine/assets/ContentFolder.h"

namespace {

using engine::TextAsset;
using VarnLibrary::ResourcesItem;

// A plain handle type, as the game's catalogues declare them.
class DynamicText : public ResourcesItem<TextAsset> {};
class DynamicProp : public ResourcesItem<engine::Template> {};

// Holds one handle and a list of handles, so that reading it covers both a nested object and an
// array of objects. The names given in Describe are the keys used under "fields" in Shelf.json,
// and the two have to stay in step.
struct PropShelf : engine::Asset {
    DynamicProp prop;
    std::vector<DynamicText> notes;

    static void Describe(engine::TypeDescription<PropShelf>& type) {
        type.Field("prop", &PropShelf::prop).Field("notes", &PropShelf::notes);
    }
};

// Sets only the path. Nothing is read from disk until Load or LoadAsync is called on the result.
DynamicText ItemAt(std::string path) {
    DynamicText item;
    item.path = std::move(path);
    return item;
}

class ResourcesItemTest : public ::testing::Test {
  protected:
    // The three files differ in what can go wrong when a path is cut: a plain subfolder, a folder
    // with a dot in its name, and a folder whose name merely ends in "Resources".
    ResourcesItemTest() {
        content.Write("Resources/Stages/Track1.txt", "track one");
        content.Write("Resources/Old.v1/Ice.txt", "ice");
        content.Write("Resources/MyResources/Deep.txt", "deep");
    }

    // Takes a path below the Resources folder with its extension, unlike the names passed to
    // Resources::Load.
    void Remove(const std::string& resourceFile) {
        std::filesystem::remove(engine::AssetFolders::Resources() / resourceFile);
    }

    static constexpr float kFrame = 1.0f / 60.0f;
    engine::World world;
    engine::test::ContentFolder content;
};

TEST_F(ResourcesItemTest, LoadsOnceAndKeepsTheAsset) {
    DynamicText item = ItemAt("Assets/Resources/Stages/Track1.txt");
    EXPECT_EQ(static_cast<std::shared_ptr<TextAsset>>(item), nullptr) << "conversion never loads";

    const std::shared_ptr<TextAsset> first = item.Load();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Text(), "track one");
    // With the file gone, a second read could not succeed, so the same pointer from the next Load
    // can only come from the handle itself.
    Remove("Stages/Track1.txt");
    EXPECT_EQ(item.Load(), first) << "a second load would have found no file";
    EXPECT_EQ(static_cast<std::shared_ptr<TextAsset>>(item), first);
}

// The load name starts after a folder called exactly "Resources" and ends before the extension:
// "Assets/Art/Resources/Stages/Track1.prefab" gives "Stages/Track1". A path without such a folder
// is used whole. "MyResources/Deep" must survive intact, as cutting at the last "Resources/" would
// leave just "Deep", and the dot in "Old.v1/Ice" belongs to a folder, so it starts no extension.
// The extension in the path need not match the file, which is why ".prefab" still finds a ".txt".
TEST_F(ResourcesItemTest, LoadNameIsThePathBelowResourcesWithoutExtension) {
    const struct {
        const char* path;
        const char* text;
    } cases[] = {
        {"Assets/Resources/Stages/Track1.txt", "track one"},
        {"Assets/Art/Resources/Stages/Track1.prefab", "track one"},
        {"Assets\\Resources\\Stages\\Track1.prefab", "track one"},
        {"Assets/Resources/Stages/Track1", "track one"},
        {"Stages/Track1", "track one"},
        {"Assets/Resources/Old.v1/Ice", "ice"},
        {"Assets/Resources/MyResources/Deep.asset", "deep"},
    };
    for (const auto& c : cases) {
        // A new handle for each case, since an asset kept from the previous path would hide a
        // failed lookup.
        DynamicText item = ItemAt(c.path);
        const std::shared_ptr<TextAsset> loaded = item.Load();
        ASSERT_TRUE(loaded) << c.path;
        EXPECT_EQ(loaded->Text(), c.text) << c.path;
    }
}

// Name works on the text of the path alone: no file exists for Mia. Both kinds of slash separate
// folders, and a dot counts only after the last of them, so "Old.v1/Ice" gives "Ice".
TEST_F(ResourcesItemTest, NameIsTheFileNameWithoutExtension) {
    const struct {
        const char* path;
        const char* name;
    } cases[] = {
        {"Assets/Resources/Stages/Track1.prefab", "Track1"},
        {"Track1.prefab", "Track1"},
        {"Assets/Resources/Old.v1/Ice", "Ice"},
        {"Assets\\Resources\\Skaters\\Mia.prefab", "Mia"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ItemAt(c.path).Name(), c.name) << c.path;
    }
}

TEST_F(ResourcesItemTest, EmptyPathLoadsNothingAndNeverCallsBack) {
    engine::ScopedLogCapture log;
    DynamicText item;
    EXPECT_EQ(item.Load(), nullptr);
    int calls = 0;
    item.LoadAsync([&](std::shared_ptr<TextAsset>) { ++calls; });
    world.Step(kFrame);
    // A callback for a real asset comes on the first frame, so the second one leaves room for a
    // late call.
    world.Step(kFrame);
    EXPECT_EQ(calls, 0);
    // An empty path is a valid "no asset" state and logs nothing, in contrast to a path whose file
    // is missing.
    EXPECT_TRUE(log.Messages().empty());
}

TEST_F(ResourcesItemTest, MissingAssetLoadsEmptyWithAnErrorAndIsTriedAgain) {
    engine::ScopedLogCapture log;
    DynamicText item = ItemAt("Assets/Resources/Stages/Later.txt");
    EXPECT_EQ(item.Load(), nullptr);
    // Asserts rather than expects, because the next lines index the first entry.
    ASSERT_EQ(log.Capture().Entries().size(), 1u);
    EXPECT_EQ(log.Capture().Entries()[0].level, engine::LogLevel::Error);
    EXPECT_NE(log.Capture().Entries()[0].message.find("Stages/Later"), std::string::npos);

    // The same handle is used again after the file appears, so a failed load must not be
    // remembered as a result.
    content.Write("Resources/Stages/Later.txt", "later");
    const std::shared_ptr<TextAsset> loaded = item.Load();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Text(), "later");
}

TEST_F(ResourcesItemTest, LoadAsyncCallsBackAtOnceWhenLoadedElseOnTheNextFrame) {
    DynamicText item = ItemAt("Assets/Resources/Stages/Track1.txt");
    std::vector<std::shared_ptr<TextAsset>> received;
    auto record = [&](std::shared_ptr<TextAsset> asset) { received.push_back(std::move(asset)); };

    item.LoadAsync(record);
    // With nothing loaded yet, the callback must not run inside LoadAsync, so callers can rely on
    // it coming later.
    EXPECT_TRUE(received.empty());
    world.Step(kFrame);
    ASSERT_EQ(received.size(), 1u);
    ASSERT_TRUE(received[0]);
    EXPECT_EQ(item.Load(), received[0]) << "the async result is cached";

    // No frame is stepped after this call: with the asset already in the handle, the callback has
    // to run before LoadAsync returns.
    item.LoadAsync(record);
    ASSERT_EQ(received.size(), 2u) << "called back before returning";
    EXPECT_EQ(received[1], received[0]);
}

// The handle is destroyed while its load is pending, so the pending work may not refer back to it.
// The captured variable lives outside the inner block and is still valid when the frame runs.
TEST_F(ResourcesItemTest, LoadAsyncOutlivedByItsItemStillCallsBack) {
    std::shared_ptr<TextAsset> received;
    {
        DynamicText item = ItemAt("Assets/Resources/Stages/Track1.txt");
        item.LoadAsync([&](std::shared_ptr<TextAsset> asset) { received = std::move(asset); });
    }
    world.Step(kFrame);
    ASSERT_TRUE(received);
    EXPECT_EQ(received->Text(), "track one");
}

TEST_F(ResourcesItemTest, UnloadEmptiesTheItemAndTheNextLoadReadsAgain) {
    DynamicText item = ItemAt("Assets/Resources/Stages/Track1.txt");
    // The result tells whether the handle is empty afterwards, so unloading an empty one also
    // succeeds.
    EXPECT_TRUE(item.Unload()) << "nothing loaded reads empty";
    const std::shared_ptr<TextAsset> first = item.Load();
    ASSERT_TRUE(first);

    EXPECT_TRUE(item.Unload());
    // The test still owns a shared_ptr, yet the asset is no longer alive: Unload ends the asset
    // for other holders too, not just for this handle.
    EXPECT_FALSE(first->IsAlive());
    EXPECT_EQ(static_cast<std::shared_ptr<TextAsset>>(item), nullptr);
    const std::shared_ptr<TextAsset> again = item.Load();
    ASSERT_TRUE(again);
    // Holding on to the first asset keeps its address from being reused, so different pointers
    // really mean a new read.
    EXPECT_NE(again, first);
}

// Registration comes before the load, because "PropShelf" in the JSON has to be resolved to a
// type. The prop's path ends in ".prefab" although the file on disk is Cone.json, which works
// since the extension is dropped before loading.
TEST_F(ResourcesItemTest, ItemsAreReadFromConfigAssets) {
    engine::TypeRegistry& registry = engine::TypeRegistry::Current();
    engine::RegisterEngineTypes(registry);
    registry.RegisterStruct<DynamicProp>("DynamicProp");
    registry.RegisterStruct<DynamicText>("DynamicText");
    registry.RegisterAsset<PropShelf>("PropShelf");
    content.Write("Resources/Props/Cone.json", R"({"root": {"name": "Cone"}})");
    content.Write("Resources/Configs/Shelf.json", R"({"type": "PropShelf", "fields": {
        "prop": {"path": "Assets/Resources/Props/Cone.prefab", "guid": "a1b2"},
        "notes": [{"path": "Assets/Resources/Stages/Track1.txt"}]}})");

    const auto shelf = engine::Resources::Load<PropShelf>("Configs/Shelf");
    ASSERT_TRUE(shelf);
    EXPECT_EQ(shelf->prop.guid, "a1b2");
    // The JSON has no "type" for the prop, so reading the fields must leave the value from the
    // constructor in place.
    EXPECT_EQ(shelf->prop.type, "engine::Template") << "written at construction";
    EXPECT_EQ(shelf->prop.Name(), "Cone");
    const auto cone = shelf->prop.Load();
    ASSERT_TRUE(cone);
    EXPECT_EQ(cone->Name(), "Cone");
    ASSERT_EQ(shelf->notes.size(), 1u);
    ASSERT_TRUE(shelf->notes[0].Load());
    EXPECT_EQ(shelf->notes[0].Load()->Text(), "track one");
}

}  // namespace
