#include <memory>
#include <thread>

#include <gtest/gtest.h>

#include "engine/storage/MemoryPreferenceStore.h"
#include "engine/storage/PlayerPrefs.h"

namespace engine {
namespace {

TEST(PlayerPrefsTest, RoutesEveryCallToTheThreadsStore) {
    const auto store = std::make_shared<MemoryPreferenceStore>();
    PlayerPrefs::SetStore(store);
    EXPECT_EQ(PlayerPrefs::Store(), store);

    PlayerPrefs::SetInt("Int", 3);
    PlayerPrefs::SetFloat("Float", 0.5f);
    PlayerPrefs::SetString("Text", "x");
    EXPECT_EQ(store->GetInt("Int"), 3);
    EXPECT_EQ(store->GetFloat("Float"), 0.5f);
    EXPECT_EQ(store->GetString("Text"), "x");

    store->SetInt("FromStore", 9);
    EXPECT_TRUE(PlayerPrefs::HasKey("FromStore"));
    EXPECT_EQ(PlayerPrefs::GetInt("FromStore"), 9);
    EXPECT_EQ(PlayerPrefs::GetString("FromStore", "d"), "d");

    PlayerPrefs::DeleteKey("Int");
    EXPECT_FALSE(store->HasKey("Int"));
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(store->HasKey("Text"));
    PlayerPrefs::SetStore(nullptr);
}

TEST(PlayerPrefsTest, WithoutAStoreEachThreadUsesAMemoryStoreOfItsOwn) {
    PlayerPrefs::SetInt("Main", 1);
    bool otherThreadSawMain = true;
    std::thread([&] {
        PlayerPrefs::SetInt("Other", 2);
        otherThreadSawMain = PlayerPrefs::HasKey("Main");
    }).join();
    EXPECT_FALSE(otherThreadSawMain);
    EXPECT_FALSE(PlayerPrefs::HasKey("Other"));
    EXPECT_NE(std::dynamic_pointer_cast<MemoryPreferenceStore>(PlayerPrefs::Store()), nullptr);

    PlayerPrefs::SetStore(nullptr);
    EXPECT_FALSE(PlayerPrefs::HasKey("Main"));
}

}  // namespace
}  // namespace engine
