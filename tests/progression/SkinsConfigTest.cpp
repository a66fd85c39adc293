/*
 * Checks how a skins catalogue turns its authored data into stored ownership. ConfigureSkins gives
 * each skin its character's name and its position in the list, which together form the key
 * Skin_<name>_<index>; the skins' state is then read from the store under that key. A stored 2
 * means unlocked and 1 only available, and Stored returns -1 for a key that was never written.
 * Tests therefore configure the catalogue before they look at any state.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "progression/SkinsConfig.h"
#include "tests/progression/CatalogueTest.h"

namespace game::testing {
namespace {

// Two characters; the authored skin names and indices are deliberately wrong, since start-up
// replaces them.
constexpr const char* kSkins = R"({"type": "SkinsConfig", "fields": {"availableCharacters": [
    {"name": "Aurora", "availableSkins": [
        {"name": "Classic", "index": 7, "price": 0, "skin": {"path": "assets/Resources/A.json"}},
        {"name": "Gold", "index": 7, "price": 500}]},
    {"name": "Boreal", "availableSkins": [{"name": "Night", "price": 900}]}]}})";

class SkinsConfigTest : public CatalogueTest {
  protected:
    // Loaded after the base class is built, so the game's types are registered and the content
    // folder exists by then.
    std::shared_ptr<SkinsConfig> skins = Author<SkinsConfig>("Skins", kSkins);
};

TEST_F(SkinsConfigTest, StartUpStampsKeysFromCharacterAndPositionAndOwnsOnlyTheFirstSkin) {
    ASSERT_TRUE(skins);
    skins->ConfigureSkins();

    const SkinData& classic = *skins->GetCharacter(0)->GetSkin(0);
    // The authored "Classic" with index 7 becomes "Aurora" with index 0, so renaming or reordering
    // content changes which stored state a skin reads.
    EXPECT_EQ(classic.name, "Aurora");
    EXPECT_EQ(classic.index, 0);
    EXPECT_EQ(skins->GetCharacter(0)->GetSkin(1)->index, 1);
    EXPECT_EQ(skins->GetCharacter(1)->GetSkin(0)->name, "Boreal");
    EXPECT_EQ(Stored("Skin_Aurora_0"), 2);
    EXPECT_TRUE(classic.IsUnlocked());
    EXPECT_TRUE(classic.IsAvailable());
    // The first two are skins that start without ownership; the last is the key the authored
    // values would have formed, which must not be written.
    for (const char* key : {"Skin_Aurora_1", "Skin_Boreal_0", "Skin_Classic_7"}) {
        EXPECT_EQ(Stored(key), -1) << key;
    }
    EXPECT_FALSE(skins->GetCharacter(1)->GetSkin(0)->IsAvailable());
}

TEST_F(SkinsConfigTest, StoredStatesReadAsAvailableAboveZeroAndUnlockedOnlyAtTwo) {
    skins->ConfigureSkins();
    const SkinData& gold = *skins->GetCharacter(0)->GetSkin(1);
    // Available means any value above zero, unlocked means exactly 2. A stored 3 is therefore
    // available but not unlocked.
    const struct {
        int stored;
        bool available;
        bool unlocked;
    } cases[] = {{0, false, false}, {1, true, false}, {2, true, true}, {3, true, false}};
    for (const auto& c : cases) {
        // The skin object is fetched once and the store changes beneath it, so the state has to be
        // read anew on each call.
        store->SetInt("Skin_Aurora_1", c.stored);
        EXPECT_EQ(gold.IsAvailable(), c.available) << c.stored;
        EXPECT_EQ(gold.IsUnlocked(), c.unlocked) << c.stored;
    }
}

TEST_F(SkinsConfigTest, AllSkinsAvailableKeepsOwnedSkinsAndUnlockSkinsOwnsAll) {
    skins->ConfigureSkins();
    skins->AllSkinsAvailable();
    // Making everything available only raises skins that have less; writing 1 here would take away
    // an owned skin.
    EXPECT_EQ(Stored("Skin_Aurora_0"), 2);
    EXPECT_EQ(Stored("Skin_Aurora_1"), 1);
    EXPECT_EQ(Stored("Skin_Boreal_0"), 1);

    skins->UnlockSkins();
    for (const char* key : {"Skin_Aurora_0", "Skin_Aurora_1", "Skin_Boreal_0"}) {
        EXPECT_EQ(Stored(key), 2) << key;
    }
}

// Keys hold the character's name and not its place in the list, so both Ice characters use
// Skin_Ice_0 for their first skin.
TEST_F(SkinsConfigTest, CharactersOfOneNameSharePositionsState) {
    auto twins = Author<SkinsConfig>("Twins", R"({"type": "SkinsConfig", "fields": {
        "availableCharacters": [{"name": "Ice", "availableSkins": [{}, {}]},
                                {"name": "Ice", "availableSkins": [{}]}]}})");
    twins->ConfigureSkins();
    twins->GetCharacter(0)->GetSkin(1)->SetAvailable();
    EXPECT_TRUE(twins->GetCharacter(1)->GetSkin(0)->IsUnlocked()) << "first skin of each";
    EXPECT_EQ(Stored("Skin_Ice_1"), 1);
}

// An index equal to the count and a negative one both return null. The lists can be read without
// configuring the catalogue first.
TEST_F(SkinsConfigTest, LookupsOutsideTheListsFindNothing) {
    EXPECT_EQ(skins->CharactersCount(), 2);
    EXPECT_EQ(skins->GetCharacter(2), nullptr);
    EXPECT_EQ(skins->GetCharacter(-1), nullptr);
    EXPECT_EQ(skins->GetCharacter(1)->Count(), 1);
    EXPECT_EQ(skins->GetCharacter(1)->GetSkin(1), nullptr);
}

TEST_F(SkinsConfigTest, AnEmptyCatalogueIsReportedAndUnlocksNothing) {
    engine::ScopedLogCapture log;
    auto empty = Author<SkinsConfig>("Empty", R"({"type": "SkinsConfig", "fields": {}})");
    empty->ConfigureSkins();
    EXPECT_TRUE(log.Contains(
        "SkinsConfig 'Empty': availableCharacters holds no character with a skin; no skin is "
        "unlocked"));
    // This is the key that a character without a name would give its first skin.
    EXPECT_FALSE(store->HasKey("Skin__0"));
}

TEST_F(SkinsConfigTest, ACharacterWithoutSkinsIsReportedAndTheOthersAreConfigured) {
    engine::ScopedLogCapture log;
    auto gap = Author<SkinsConfig>("Gap", R"({"type": "SkinsConfig", "fields": {
        "availableCharacters": [{"name": "Ice", "availableSkins": [{}]},
                                {"name": "Snow", "availableSkins": []},
                                {"name": "Frost", "availableSkins": [{}, {}]}]}})");
    gap->ConfigureSkins();
    // The whole log is compared, so neither loading the asset nor configuring the other characters
    // may add a message. The number in the text is the zero-based position.
    EXPECT_EQ(log.Messages(),
              std::vector<std::string>{"SkinsConfig 'Gap': character 1 'Snow' has no skins in "
                                       "availableSkins"});
    // Frost comes after the character without skins, so its stamped values show that the loop went
    // on.
    EXPECT_EQ(gap->GetCharacter(2)->GetSkin(1)->name, "Frost");
    EXPECT_EQ(gap->GetCharacter(2)->GetSkin(1)->index, 1);
}

}  // namespace
}  // namespace game::testing
