/*
 * Checks that PrefsManager maps typed game progress to the expected keys and values in the
 * preference store. Several tests set a value through the manager and look at the raw store, then
 * write the raw store and read through the manager, so both directions are covered on their own.
 * Tables of accessors let one loop cover preferences of the same shape. The last test swaps the
 * memory store for an SQLite file and reads it back from a forked process.
 */
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "core/PrefsManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/SqlitePreferenceStore.h"
#include "tests/core/GameTest.h"
#include "tests/engine/storage/TempDirectory.h"

namespace game::testing {
namespace {

using GameSystem::PrefsManager;

class PrefsManagerTest : public GameTest {};

// One integer preference: its storage key and plain pointers to its static getter and setter.
struct IntPref {
    const char* key;
    std::int32_t (*get)();
    void (*set)(std::int32_t);
};
// The key can differ from the accessor name: LevelsCompleted lives under "LevelsCleared". Saved
// data is found by key, so after a rename old values would read as 0.
const IntPref kIntPrefs[] = {
    {"TrackLevelIndex", &PrefsManager::TrackLevelIndex, &PrefsManager::SetTrackLevelIndex},
    {"RinkLevelIndex", &PrefsManager::RinkLevelIndex, &PrefsManager::SetRinkLevelIndex},
    {"LevelsCleared", &PrefsManager::LevelsCompleted, &PrefsManager::SetLevelsCompleted},
    {"WalletBalance", &PrefsManager::WalletBalance, &PrefsManager::SetWalletBalance},
    {"SelectedCharacterIndex", &PrefsManager::SelectedCharacterIndex,
     &PrefsManager::SetSelectedCharacterIndex},
    {"SelectedSkinIndex", &PrefsManager::SelectedSkinIndex, &PrefsManager::SetSelectedSkinIndex},
    {"CareerEarnings", &PrefsManager::CareerEarnings, &PrefsManager::SetCareerEarnings},
};

struct FlagPref {
    const char* key;
    bool (*get)();
    void (*set)(bool);
};
const FlagPref kFlagPrefs[] = {
    {"ShowCoinAd", &PrefsManager::ShowCoinAd, &PrefsManager::SetShowCoinAd},
    {"ShowSkinAd", &PrefsManager::ShowSkinAd, &PrefsManager::SetShowSkinAd},
    {"ShowGemAd", &PrefsManager::ShowGemAd, &PrefsManager::SetShowGemAd},
    {"ObPartnerMove", &PrefsManager::ObPartnerMove, &PrefsManager::SetObPartnerMove},
    {"SettingVibration", &PrefsManager::Settings::Vibration, &PrefsManager::Settings::SetVibration},
};

TEST_F(PrefsManagerTest, IntegersLiveUnderTheirKeysAndDefaultToZero) {
    for (const IntPref& pref : kIntPrefs) {
        SCOPED_TRACE(pref.key);
        EXPECT_EQ(pref.get(), 0);
        // A negative value shows that the setters store what they get, without clamping.
        pref.set(-42);
        EXPECT_EQ(store->GetInt(pref.key, 0), -42);
        store->SetInt(pref.key, 7);
        EXPECT_EQ(pref.get(), 7);
        store->SetString(pref.key, "7");
        EXPECT_EQ(pref.get(), 0) << "another kind reads as the default";
    }
}

TEST_F(PrefsManagerTest, FlagsStoreOneAndZeroAndOnlyOneReadsTrue) {
    for (const FlagPref& pref : kFlagPrefs) {
        SCOPED_TRACE(pref.key);
        EXPECT_FALSE(pref.get());
        pref.set(true);
        // The -1 fallback tells a stored value from a missing key.
        EXPECT_EQ(store->GetInt(pref.key, -1), 1);
        EXPECT_TRUE(pref.get());
        pref.set(false);
        EXPECT_EQ(store->GetInt(pref.key, -1), 0);
        store->SetInt(pref.key, 2);
        EXPECT_FALSE(pref.get());
    }
}

// 0 is stored for true and 1 for false, so a missing key, read as 0, gives true without a
// first-run setup.
TEST_F(PrefsManagerTest, NextUnlockIsStoredInverted) {
    EXPECT_TRUE(PrefsManager::IsNextUnlockSkin()) << "a fresh install unlocks a skin first";
    PrefsManager::SetIsNextUnlockSkin(false);
    EXPECT_EQ(store->GetInt("NextUnlock", -1), 1);
    EXPECT_FALSE(PrefsManager::IsNextUnlockSkin());
    PrefsManager::SetIsNextUnlockSkin(true);
    EXPECT_EQ(store->GetInt("NextUnlock", -1), 0);
    store->SetInt("NextUnlock", 2);
    EXPECT_FALSE(PrefsManager::IsNextUnlockSkin());
}

TEST_F(PrefsManagerTest, SkinUnlockProgressIsClampedToTheUnitRange) {
    EXPECT_EQ(PrefsManager::SkinUnlockProgress(), 0.0f);
    // Out-of-range values stop at the nearer bound: 1.25 becomes 1 and -0.5 becomes 0. NaN needs
    // its own handling, as ordered comparisons with it are false and a plain clamp would let it
    // through; it is stored as 0.
    const struct {
        float set;
        float stored;
    } cases[] = {{1.25f, 1.0f},
                 {-0.5f, 0.0f},
                 {0.3f, 0.3f},
                 {1.0f, 1.0f},
                 {std::numeric_limits<float>::quiet_NaN(), 0.0f},
                 {std::numeric_limits<float>::infinity(), 1.0f}};
    for (const auto& c : cases) {
        PrefsManager::SetSkinUnlockProgress(c.set);
        EXPECT_EQ(store->GetFloat("SkinUnlockProgress", -1.0f), c.stored) << c.set;
        EXPECT_EQ(PrefsManager::SkinUnlockProgress(), c.stored) << c.set;
    }
}

TEST_F(PrefsManagerTest, PlayerNameIsTextDefaultingToEmpty) {
    // Empty here; the "Player" fallback is applied during game start-up.
    EXPECT_EQ(PrefsManager::PlayerName(), "");
    PrefsManager::SetPlayerName("Ada Skate");
    EXPECT_EQ(store->GetString("PlayerName"), "Ada Skate");
}

TEST_F(PrefsManagerTest, UpgradeLevelsAreKeyedByTypeNameAndStartAtOne) {
    // The key is the type's name followed by "Level". A value without a name, such as 7, uses its
    // number instead, giving "7Level".
    const struct {
        UpgradeType type;
        const char* key;
    } cases[] = {{UpgradeType::None, "NoneLevel"},
                 {UpgradeType::Accuracy, "AccuracyLevel"},
                 {UpgradeType::GemValue, "GemValueLevel"},
                 {UpgradeType::OfflineEarnings, "OfflineEarningsLevel"},
                 {static_cast<UpgradeType>(7), "7Level"}};
    for (const auto& c : cases) {
        EXPECT_EQ(PrefsManager::GetUpgradeLevel(c.type), 1) << c.key;
        PrefsManager::SetUpgradeLevel(c.type, 3);
        EXPECT_EQ(store->GetInt(c.key, 0), 3) << c.key;
        EXPECT_EQ(PrefsManager::GetUpgradeLevel(c.type), 3) << c.key;
    }
}

TEST_F(PrefsManagerTest, AvailableAnimsAreJoinedByTheSeparatorUnderTheMoveKindKey) {
    using List = std::vector<std::string>;
    EXPECT_TRUE(PrefsManager::GetAvailableAnims(AnimType::Spin).empty());

    PrefsManager::SetAvailableAnims(AnimType::Spin, {"A", "B"});
    EXPECT_EQ(store->GetString("SpinTricks"), "A{-}B");
    EXPECT_EQ(PrefsManager::GetAvailableAnims(AnimType::Spin), (List{"A", "B"}));

    // Empty names are written but dropped on reading, so this list of three comes back as one.
    PrefsManager::SetAvailableAnims(AnimType::Down, {"", "Duck", ""});
    EXPECT_EQ(store->GetString("DownTricks"), "{-}Duck{-}");
    EXPECT_EQ(PrefsManager::GetAvailableAnims(AnimType::Down), (List{"Duck"}));

    // Repeated or trailing separators add no entries, and the incomplete "{-" is ordinary text.
    const struct {
        const char* stored;
        List read;
    } reads[] = {
        {"", {}}, {"{-}{-}", {}}, {"Flip{-}{-}Twirl{-}", {"Flip", "Twirl"}}, {"{-", {"{-"}}};
    for (const auto& r : reads) {
        store->SetString("JumpTricks", r.stored);
        EXPECT_EQ(PrefsManager::GetAvailableAnims(AnimType::Jump), r.read) << r.stored;
    }
    PrefsManager::SetAvailableAnims(AnimType::None, {"X"});
    EXPECT_EQ(store->GetString("NoneTricks"), "X");
}

// Writes progress through PrefsManager into an SQLite file, closes it, and lets a second
// process read it back through PrefsManager.
TEST_F(PrefsManagerTest, KeysWrittenToTheFileStoreReadBackInAnotherProcess) {
    const engine::test::TempDirectory folder;
    const auto file = folder / "prefs.sqlite";

    engine::PlayerPrefs::SetStore(engine::SqlitePreferenceStore::Open(file));
    PrefsManager::SetLevelsCompleted(12);
    PrefsManager::SetWalletBalance(345);
    PrefsManager::SetIsNextUnlockSkin(false);
    PrefsManager::SetSkinUnlockProgress(0.75f);
    PrefsManager::SetPlayerName("Ada");
    PrefsManager::SetAvailableAnims(AnimType::Spin, {"Axel", "Lutz"});
    PrefsManager::SetUpgradeLevel(UpgradeType::Accuracy, 4);
    PrefsManager::Settings::SetVibration(true);
    engine::PlayerPrefs::SetStore(store);  // closes the file

    // The file is closed before the fork because an open SQLite connection must not be carried
    // into a child process.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        bool same = false;
        try {
            engine::PlayerPrefs::SetStore(engine::SqlitePreferenceStore::Open(file));
            // Test assertions in the child would be recorded in its own copy of memory, so the
            // result is folded into one flag and sent back as the exit code.
            same = PrefsManager::LevelsCompleted() == 12 && PrefsManager::WalletBalance() == 345 &&
                   !PrefsManager::IsNextUnlockSkin() &&
                   PrefsManager::SkinUnlockProgress() == 0.75f &&
                   PrefsManager::PlayerName() == "Ada" &&
                   PrefsManager::GetAvailableAnims(AnimType::Spin) ==
                       std::vector<std::string>{"Axel", "Lutz"} &&
                   PrefsManager::GetUpgradeLevel(UpgradeType::Accuracy) == 4 &&
                   PrefsManager::Settings::Vibration();
        } catch (...) {
        }
        // _exit skips destructors and exit handlers, so the child neither removes the folder the
        // parent still uses nor goes on running tests.
        _exit(same ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child killed by a signal has no exit code to read.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the second process read other values";
}

}  // namespace
}  // namespace game::testing
