/*
 * Tests that the static PlayerPrefs calls act on the store of the current World, and that this
 * store lives no longer than its world. The first test writes through one side and reads through
 * the other to show that both use the same data. The second nests worlds and adds a thread to show
 * that their saves stay apart.
 */
#include <memory>
#include <thread>

#include <gtest/gtest.h>

#include "engine/loop/World.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "engine/storage/PlayerPrefs.h"

namespace engine {
namespace {

TEST(PlayerPrefsTest, RoutesEveryCallToTheCurrentWorldsStore) {
    World world;
    const auto store = std::make_shared<MemoryPreferenceStore>();
    PlayerPrefs::SetStore(store);
    EXPECT_EQ(PlayerPrefs::Store(), store);

    EXPECT_TRUE(PlayerPrefs::SetInt("Int", 3));
    EXPECT_TRUE(PlayerPrefs::SetFloat("Float", 0.5f));
    EXPECT_TRUE(PlayerPrefs::SetString("Text", "x"));
    EXPECT_EQ(store->GetInt("Int"), 3);
    EXPECT_EQ(store->GetFloat("Float"), 0.5f);
    EXPECT_EQ(store->GetString("Text"), "x");

    store->SetInt("FromStore", 9);
    EXPECT_TRUE(PlayerPrefs::HasKey("FromStore"));
    EXPECT_EQ(PlayerPrefs::GetInt("FromStore"), 9);
    // The key holds an int, so reading it as a string gives the fallback.
    EXPECT_EQ(PlayerPrefs::GetString("FromStore", "d"), "d");

    EXPECT_TRUE(PlayerPrefs::DeleteKey("Int"));
    EXPECT_FALSE(store->HasKey("Int"));
    EXPECT_TRUE(PlayerPrefs::DeleteAll());
    EXPECT_FALSE(store->HasKey("Text"));
}

TEST(PlayerPrefsTest, EachWorldIsANewSaveAndItsStoreEndsWithIt) {
    // A weak pointer, so the test does not itself keep the store alive.
    std::weak_ptr<PreferenceStore> installed;
    {
        World game;
        PlayerPrefs::SetInt("Game", 1);
        EXPECT_NE(std::dynamic_pointer_cast<MemoryPreferenceStore>(PlayerPrefs::Store()), nullptr);
        {
            World nested;
            EXPECT_FALSE(PlayerPrefs::HasKey("Game"));
            PlayerPrefs::SetInt("Nested", 2);
        }
        // Once the nested world has ended, the outer one is current again with its save intact.
        EXPECT_TRUE(PlayerPrefs::HasKey("Game"));
        EXPECT_FALSE(PlayerPrefs::HasKey("Nested"));

        // Starts as true, so the check below passes only if the thread really ran and found no
        // key.
        bool otherThreadSawGame = true;
        std::thread([&] {
            World other;
            otherThreadSawGame = PlayerPrefs::HasKey("Game");
        }).join();
        EXPECT_FALSE(otherThreadSawGame);

        // Setting null drops the earlier store, and its key can no longer be read.
        PlayerPrefs::SetStore(nullptr);
        EXPECT_FALSE(PlayerPrefs::HasKey("Game"));
        // The temporary pointer ends with this statement, leaving no owner in the test that could
        // delay the store's end.
        PlayerPrefs::SetStore(std::make_shared<MemoryPreferenceStore>());
        installed = PlayerPrefs::Store();
    }
    EXPECT_TRUE(installed.expired()) << "the store outlived its world";
}

}  // namespace
}  // namespace engine
