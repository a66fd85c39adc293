/*
 * Boots the shipped scene from a prepared store and drives the home screen by presses and typed
 * text, then checks labels, published records and stored values. Values set in the store before a
 * boot stand for an earlier session. Records are captured only after the boot, so those of
 * start-up do not mix with those of the press. Further tests cover the name field, the rolling
 * coin count and the track of ten level icons.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/GameEvents.h"
#include "progression/Leaderboard.h"
#include "screens/home/ProgressIcon.h"
#include "tests/screens/GameScreensTest.h"

namespace game::testing {
namespace {

constexpr const char* kHome = "HomeScreen/View";
constexpr const char* kLevel = "HomeScreen/View/Header/LevelNumber";
constexpr const char* kName = "HomeScreen/View/Header/NameField/Text";
constexpr const char* kCoins = "TopBar/View/Coins/Amount";

class HomeScreenTest : public GameScreensTest {
  protected:
    // At least one completed level is needed to stay on home; with none the first level starts at
    // once.
    void BootReturning(int levelsCompleted = 4) {
        store->SetInt("LevelsCleared", levelsCompleted);
        Boot();
    }
    // Reads the number on show, which lags behind the wallet while the count is rolling.
    int Coins() { return std::stoi(TextAt(kCoins)); }
};

TEST_F(HomeScreenTest, ANewPlayerIsOnLevelOneUnderTheDefaultNameAndGoesStraightIntoIt) {
    Boot();
    EXPECT_EQ(TextAt(kLevel), "Level: 1");
    EXPECT_EQ(TextAt(kName), "Player");
    EXPECT_FALSE(Shown(kHome)) << "the first level starts at once";
}

TEST_F(HomeScreenTest, AReturningPlayerStartsTheLevelWithPlay) {
    store->SetString("PlayerName", "Ada");
    BootReturning(4);
    EXPECT_TRUE(Shown(kHome));
    EXPECT_EQ(TextAt(kLevel), "Level: 5");
    EXPECT_EQ(TextAt(kName), "Ada");

    PublishedRecords published;
    Press("Play");
    EXPECT_EQ(published.Types(), TypesOf<GameEvents::ActivityStart>());
    EXPECT_FALSE(Shown(kHome));
}

TEST_F(HomeScreenTest, TheMenuButtonsAskForTheirMenuAndLeaveHome) {
    struct Case {
        const char* button;
        std::vector<std::type_index> records;
    };
    // Each case boots the scene again, so the second menu does not depend on how the first was
    // left.
    for (const Case& c : {Case{"Skins", TypesOf<GameEvents::ShowSkinsMenu>()},
                          Case{"Tricks", TypesOf<GameEvents::ShowTricksMenu>()}}) {
        SCOPED_TRACE(c.button);
        BootReturning();
        PublishedRecords published;
        Press(c.button);
        EXPECT_EQ(published.Types(), c.records);
        EXPECT_FALSE(Shown(kHome));

        // The record is published directly, so home's return is checked without relying on either
        // menu's own close button.
        GameEvents::Publish(GameEvents::ShowHome{});
        EXPECT_TRUE(Shown(kHome)) << "a menu's way back";
    }
}

TEST_F(HomeScreenTest, RankingsOpensTheLeaderboardOverHomeAndContinueClosesIt) {
    BootReturning();
    Press("Rankings");
    EXPECT_TRUE(Shown("LeaderboardScreen/View"));
    EXPECT_TRUE(Shown("LeaderboardScreen/View/PrivateSafeArea"));
    // The expected text stops before the closing quote, so it matches whether the view itself or
    // one of its children covers Play. The press is a real one and would start the level if
    // nothing lay over the button.
    EXPECT_THAT(Refusal("Play"), ::testing::HasSubstr("is covered by "
                                                      "'Game/UI/Canvas/LeaderboardScreen/View"));

    Press("Continue");
    EXPECT_FALSE(Shown("LeaderboardScreen/View"));
    EXPECT_TRUE(Shown(kHome));
}

TEST_F(HomeScreenTest, ATypedNameIsStoredAndTheBoardShowsItAFrameLater) {
    BootReturning();
    Press("NameField");
    PublishedRecords published;
    // Six backspaces clear the default name Player, which has six letters, and the newline submits
    // what was typed.
    Type("\b\b\b\b\b\bMika\n");
    EXPECT_EQ(store->GetString("PlayerName"), "Mika");
    EXPECT_EQ(published.Types(), TypesOf<GameEvents::PlayerNameChanged>());

    // The record is out already, but the board takes one more frame to show the new name.
    world.Step(kFrame);
    EXPECT_EQ(Find<Leaderboard>()->PlayerRow()->Name, "Mika");
}

TEST_F(HomeScreenTest, AnEmptyNameIsStoredAsEnteredAndShowsAsPlayerAfterTheReload) {
    BootReturning();
    Press("NameField");
    Type("\b\b\b\b\b\b\n");
    // The fallback "absent" would come back if the key were missing, so this tells a name stored
    // as entered from one never stored.
    EXPECT_EQ(store->GetString("PlayerName", "absent"), "");

    Reload();
    EXPECT_EQ(TextAt(kName), "Player");
    EXPECT_EQ(store->GetString("PlayerName"), "Player") << "start-up names a nameless player";
}

TEST_F(HomeScreenTest, TextNoLabelCanShowIsRefusedAndTheStoredNameKept) {
    store->SetString("PlayerName", "Ada");
    BootReturning();
    Press("NameField");
    PublishedRecords published;
    // A control character followed by the newline that submits it. No record may go out, and the
    // label must return to the stored name.
    Type("\x01\n");

    EXPECT_EQ(store->GetString("PlayerName"), "Ada");
    EXPECT_TRUE(published.Types().empty());
    EXPECT_EQ(TextAt(kName), "Ada");
    EXPECT_TRUE(log.Contains(
        "HomeViewController: the name field's text is not a name a label can show (control "
        "characters or broken UTF-8); the stored name 'Ada' is kept"));
}

TEST_F(HomeScreenTest, TheCoinCountRollsToEachNewBalanceFromWhatItShows) {
    store->SetInt("WalletBalance", 100);
    BootReturning();
    // After a tenth of a second the roll from 0 must be under way but not finished, hence the
    // strict bounds on both sides.
    StepSeconds(0.1f);
    EXPECT_GT(Coins(), 0);
    EXPECT_LT(Coins(), 100);
    StepSeconds(0.3f);
    EXPECT_EQ(Coins(), 100) << "the first roll counts up to the stored balance";

    GameEvents::Publish(GameEvents::AddToWallet{50});
    StepSeconds(0.1f);
    const int midway = Coins();
    EXPECT_GT(midway, 100);
    EXPECT_LT(midway, 150);

    // Sent while the count is between 100 and 150. The wallet goes from 150 to 50, but the roll
    // must start from the number on show.
    GameEvents::Publish(GameEvents::AddToWallet{-100});
    // Starting at midway makes the first comparison count: a roll that jumped to 150 before
    // falling would fail at once.
    int previous = midway;
    for (int frame = 0; frame < 20; ++frame) {
        EXPECT_LE(Coins(), previous) << "the roll restarts downwards from " << midway;
        previous = Coins();
        world.Step(kFrame);
    }
    EXPECT_EQ(Coins(), 50);
}

// The icons show the ten levels of the block that holds the current one, with status 2 for played,
// 1 for current and 0 for still to come. After 23 completed levels the block is 20 to 29: three
// are played, and the fourth is current.
TEST_F(HomeScreenTest, TheTrackShowsTheBlockOfTenWithTheLevelsPlayedThere) {
    using Type = ProgressIcon::LevelType;
    constexpr Type T = Type::Track;
    constexpr Type R = Type::Rink;
    struct Case {
        int completed;
        std::vector<int> statuses;
        std::vector<Type> types;
    };
    // In the last row, levels 22 to 29 play entries 3, 1, 2, 3, 4, 5, 6 and 7. Their types can be
    // read from the first row at those positions: T, T, R, T, T, R, T, R.
    const Case cases[] = {
        {9, {2, 2, 2, 2, 2, 2, 2, 2, 2, 1}, {T, T, R, T, T, R, T, R, T, T}},
        {10, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {R, T, T, R, T, R, T, T, R, T}},
        // Past the end of the list (entries 0 to 21) the levels wrap as level selection plays
        // them: level 22 plays entry 3 (minIndex), then entries 1, 2 and on.
        {23, {2, 2, 2, 1, 0, 0, 0, 0, 0, 0}, {T, R, T, T, R, T, T, R, T, R}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.completed);
        BootReturning(c.completed);
        std::vector<int> statuses;
        std::vector<Type> types;
        for (engine::GameObject* icon : Object("HomeScreen/View/Track/Icons")->ChildObjects()) {
            // Children that are not alive or carry no ProgressIcon are passed over, as one of them
            // in the lists would shift the icons after it.
            if (icon->IsAlive() && icon->GetComponent<ProgressIcon>()) {
                statuses.push_back(icon->GetComponent<ProgressIcon>()->StageStatus());
                types.push_back(icon->GetComponent<ProgressIcon>()->StageType());
            }
        }
        EXPECT_EQ(statuses, c.statuses);
        EXPECT_EQ(types, c.types);
    }
}

}  // namespace
}  // namespace game::testing
