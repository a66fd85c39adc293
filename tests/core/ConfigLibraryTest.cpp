/*
 * Checks how configs are looked up by type and how a level number is turned into an index of a
 * selection list. The library takes a main and a test list, registers them in Init and answers
 * lookups by exact type from then on. The selection tests need no library: they build a
 * LevelSelectionConfig with chosen bounds and list length and ask it for an index. Entries that
 * cannot be used are logged and skipped, or give no index.
 */
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "core/ConfigLibrary.h"
#include "core/GameplayConfig.h"
#include "core/LevelSelectionConfig.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "tests/core/GameTest.h"

namespace game::testing {
namespace {

// Exists so that a lookup of its base type has a subclass to wrongly accept.
class SpecialSelection : public LevelSelectionConfig {};

class ConfigLibraryTest : public GameTest {
  protected:
    ConfigLibrary* library = engine::GameObject::Create("Configs")->AddComponent<ConfigLibrary>();
};

TEST_F(ConfigLibraryTest, FindsConfigsByTheirExactTypeOnly) {
    auto gameplay = std::make_shared<GameplayConfig>();
    auto special = std::make_shared<SpecialSelection>();
    auto testSelection = std::make_shared<LevelSelectionConfig>();
    library->SetMainConfigs({gameplay, special});
    library->SetTestConfigs({testSelection});
    // Setting the lists registers nothing; until Init has run a lookup gives null.
    EXPECT_EQ(ConfigLibrary::GetConfigByType<GameplayConfig>(), nullptr) << "not registered yet";

    library->Init();
    EXPECT_EQ(ConfigLibrary::Instance(), library);
    EXPECT_EQ(ConfigLibrary::GetConfigByType<GameplayConfig>(), gameplay);
    EXPECT_EQ(ConfigLibrary::GetConfigByType<SpecialSelection>(), special);
    EXPECT_EQ(ConfigLibrary::GetConfigByType<LevelSelectionConfig>(), nullptr)
        << "a subclass does not stand in for its base";
    // The same type gave null from the main list just above, so the two lists are searched
    // separately.
    EXPECT_EQ(ConfigLibrary::GetTestConfigByType<LevelSelectionConfig>(), testSelection);
    EXPECT_EQ(ConfigLibrary::GetTestConfigByType<GameplayConfig>(), nullptr);
}

TEST_F(ConfigLibraryTest, ASecondConfigOfATypeAndEmptyEntriesAreReportedAndSkipped) {
    auto first = std::make_shared<GameplayConfig>();
    first->SetName("Gameplay");
    auto second = std::make_shared<GameplayConfig>();
    second->SetName("OtherGameplay");
    // The messages below number entries by their place in this list, counting from 0 and including
    // the empty one, so the duplicate is entry 2.
    library->SetMainConfigs({first, nullptr, second});

    engine::ScopedLogCapture log;
    library->Init();
    // The first config of a type wins; a later one never replaces it.
    EXPECT_EQ(ConfigLibrary::GetConfigByType<GameplayConfig>(), first);
    ASSERT_EQ(log.Messages().size(), 2u);
    EXPECT_EQ(log.Messages()[0], "ConfigLibrary: entry 1 of mainConfigs is empty; it is skipped");
    EXPECT_NE(log.Messages()[1].find("'OtherGameplay', entry 2"), std::string::npos);
    EXPECT_NE(log.Messages()[1].find("'Gameplay' stays in use"), std::string::npos);
}

TEST_F(ConfigLibraryTest, DiscardIsNotSupported) {
    EXPECT_THROW(library->Discard(), std::logic_error);
}

// Entry i of the list is what decides level i; the selection only needs the list's length.
std::optional<int> Select(int minIndex, int maxIndex, int entries, int level) {
    // The level is passed for both arguments of SelectionIndex, so entry zero is kept for level 0
    // and replaced by minIndex whenever another level wraps to it.
    const LevelSelectionConfig config(minIndex, maxIndex,
                                      LevelSelectionConfig::LevelSelectionArray(entries));
    return config.SelectionIndex(level, level);
}

TEST(LevelSelectionTest, CyclesToMaxIndexThenReplacesEntryZeroByMinIndex) {
    // The cycle has maxIndex + 1 = 10 steps. Level 9 gives 9, while level 10 gives 10 % 10 = 0,
    // which becomes minIndex 3; level 20 does the same.
    const std::vector<int> expected = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 3,
                                       1, 2, 3, 4, 5, 6, 7, 8, 9, 3};
    for (int level = 0; level < static_cast<int>(expected.size()); ++level) {
        EXPECT_EQ(Select(3, 9, 10, level), expected[level]) << "level " << level;
    }
}

TEST(LevelSelectionTest, WithMaxIndexZeroEveryLaterLevelUsesMinIndex) {
    // The cycle is one step long here, so each level wraps to 0 and all but level 0 are moved to
    // minIndex.
    EXPECT_EQ(Select(2, 0, 3, 0), 0);
    for (int level = 1; level < 5; ++level) {
        EXPECT_EQ(Select(2, 0, 3, level), 2) << "level " << level;
    }
}

TEST(LevelSelectionTest, EntryZeroIsReplayedOnlyBeforeAnyLevelIsCompleted) {
    const LevelSelectionConfig config(3, 9, LevelSelectionConfig::LevelSelectionArray(10));
    // The first argument picks the place in the cycle and the second decides about entry zero. 10
    // wraps to 0 and stays there with a second argument of 0, while 0 with a second argument of 5
    // becomes 3.
    EXPECT_EQ(config.SelectionIndex(10, 0), 0);
    EXPECT_EQ(config.SelectionIndex(0, 5), 3);
}

// An edited or damaged save can hold a negative count; it still picks an entry of the cycle.
TEST(LevelSelectionTest, NegativeLevelCountsWrapBackFromMaxIndex) {
    // The remainder is brought into the range from 0 to maxIndex. With 10 steps, -3 gives 7 and
    // -10 gives 0, hence minIndex 3. The lowest int ends in 8, so its remainder of -8 gives 2;
    // negating it instead would overflow.
    const struct {
        int minIndex, maxIndex, level, expected;
    } cases[] = {{3, 9, -1, 9},  {3, 9, -3, 7},  {3, 9, -9, 1},
                 {3, 9, -10, 3}, {3, 9, -11, 9}, {3, 9, -20, 3},
                 {2, 0, -1, 2},  {0, 4, -7, 3},  {3, 9, std::numeric_limits<int>::min(), 2}};
    for (const auto& c : cases) {
        engine::ScopedLogCapture log;
        EXPECT_EQ(Select(c.minIndex, c.maxIndex, 10, c.level), c.expected)
            << "level " << c.level << " with maxIndex " << c.maxIndex;
        // A negative count is ordinary input here and must not be logged.
        EXPECT_TRUE(log.Messages().empty());
    }
}

TEST(LevelSelectionTest, AnEntryTheListDoesNotHoldIsReportedNotRead) {
    // The index is checked after the replacement by minIndex: in the second case level 10 wraps to
    // 0, becomes 12 and misses a list of 10. In the third, maxIndex -1 makes a cycle of length 0,
    // which must be caught before a division by it.
    const struct {
        const char* what;
        int minIndex, maxIndex, entries, level;
    } cases[] = {{"maxIndex beyond the list", 0, 9, 5, 7},
                 {"minIndex beyond the list", 12, 9, 10, 10},
                 {"no cycle", 0, -1, 10, 4},
                 {"empty list", 0, 0, 0, 0}};
    for (const auto& c : cases) {
        engine::ScopedLogCapture log;
        EXPECT_EQ(Select(c.minIndex, c.maxIndex, c.entries, c.level), std::nullopt) << c.what;
        EXPECT_EQ(log.Capture().Entries().size(), 1u) << c.what;
    }
}

}  // namespace
}  // namespace game::testing
