/*
 * Checks that level and player rows survive being written as CSV and read back, and that bad text
 * is refused with a message naming the column or line. Row and Records are the shared steps: Row
 * fills a level with known numbers, and Records runs the text through CsvReader before ParseLevel
 * or ParsePlayer sees the fields. Quoting and number parsing are thus tested together.
 */
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "simulate/Csv.h"
#include "simulate/RecordCsv.h"

namespace simulate {
namespace {

using ::testing::HasSubstr;

// The middle entry of grades keeps its default, so a row has 4 perfect grades and 3 falls in all;
// the totals expected of a player below rest on that.
LevelRow Row(std::string stage) {
    LevelRow row;
    row.level = 3;
    row.stage = std::move(stage);
    row.kind = "Track";
    row.grades[0] = {4, 1, 1, 0};
    row.grades[2] = {0, 0, 2, 3};
    row.coins = 321;
    row.reward = 1605;
    row.spent = 250;
    row.balance = 4000;
    row.multiplier = 5;
    row.maxMultiplier = 7;
    row.upgrades = {3, 2, 1};
    row.skinsOwned = 2;
    row.tricksOwned = 4;
    row.rewardedVideos = 1;
    row.interstitials = 1;
    row.centiseconds = 3007;
    return row;
}

// A header line is returned like any other record; callers that write one find it at index 0.
std::vector<std::vector<std::string>> Records(const std::string& text) {
    std::istringstream in(text);
    CsvReader reader(in, "test.csv");
    std::vector<std::vector<std::string>> records;
    std::vector<std::string> fields;
    while (reader.Next(fields)) {
        records.push_back(fields);
    }
    return records;
}

TEST(RecordCsvTest, RowsReadBackExactlyWhateverTheNamesHoldInThem) {
    // The names hold what CSV uses itself: a comma, quotes and a line break, besides an empty name
    // and non-ASCII letters.
    for (const char* stage : {"Track0", "Ice, \"north\" rink", "Two\nlines", "", "Zoë 雪"}) {
        const LevelRow row = Row(stage);
        const auto records = Records(LevelLine(42, row));
        // Fatal, because the next line uses the first record. A line break inside a name must not
        // split the row in two.
        ASSERT_EQ(records.size(), 1u) << stage;
        const NumberedLevel read = ParseLevel(records[0]);
        EXPECT_EQ(read.player, 42);
        EXPECT_EQ(read.row, row) << stage;
    }
}

TEST(RecordCsvTest, APlayersRowSumsItsLevelsAndKeepsWhyItWasStuck) {
    PlayerRecord player;
    player.number = 9;
    player.seed = 4000000000u;
    player.bot = session::BotKind::Novice;
    player.levels = {Row("Track0"), Row("Track1")};
    // One more skin than in the first row, which makes an unlock for first_unlock_level to find.
    // Both rows say level 3, hence the expected 3.
    player.levels[1].skinsOwned = 3;
    // The comma and the quotes make this text need quoting as well.
    player.stuck = "level 3 (Track2) did not end within 600 s of play: \"waiting\", at home";
    const auto records = Records(PlayersHeader() + PlayerLine(player));
    ASSERT_EQ(records.size(), 2u);
    // Header and row are paired by position below, so a column missing from one of them would
    // shift the names.
    ASSERT_EQ(records[0].size(), records[1].size());
    std::map<std::string, std::string> byColumn;
    for (std::size_t i = 0; i < records[0].size(); ++i) {
        byColumn[records[0][i]] = records[1][i];
    }
    // Two equal rows double the sums: 2 x 4 perfect, 2 x 3 falls, 2 x 321 coins, 2 x 250 spent.
    // The balance is a state and not a sum, so it stays 4000. The time is added in hundredths, 2 x
    // 3007 = 6014, and written as 60.14. Finished is 0 because the player has a reason for being
    // stuck.
    EXPECT_EQ(byColumn["levels"], "2");
    EXPECT_EQ(byColumn["finished"], "0");
    EXPECT_EQ(byColumn["perfect"], "8");
    EXPECT_EQ(byColumn["fall"], "6");
    EXPECT_EQ(byColumn["coins"], "642");
    EXPECT_EQ(byColumn["spent"], "500");
    EXPECT_EQ(byColumn["balance"], "4000");
    EXPECT_EQ(byColumn["first_unlock_level"], "3");
    EXPECT_EQ(byColumn["seconds"], "60.14");

    const PlayerRecord read = ParsePlayer(records[1]);
    EXPECT_EQ(read.number, player.number);
    EXPECT_EQ(read.seed, player.seed);
    EXPECT_EQ(read.bot, player.bot);
    EXPECT_EQ(read.stuck, player.stuck);
}

TEST(RecordCsvTest, ABadFieldNamesItsColumn) {
    const std::vector<std::string> good = Records(LevelLine(1, Row("Track0")))[0];
    // The field is a position counted from 0, so a column added to the level row moves the numbers
    // after it.
    struct Case {
        std::size_t field;
        const char* value;
        const char* column;
    };
    // Covers text that is no number, a negative level, trailing letters and an empty field.
    // Seconds need exactly two decimals: 30.7 could be meant as 30.07 or 30.70, and 30 has none at
    // all.
    const Case cases[] = {
        {0, "one", "player"},   {1, "-2", "level"},      {16, "12x", "coins"},
        {20, "", "multiplier"}, {29, "30.7", "seconds"}, {29, "30", "seconds"},
    };
    for (const Case& bad : cases) {
        // A fresh copy of the good row, so that one field is wrong at a time and the named column
        // can only be that one.
        std::vector<std::string> fields = good;
        fields[bad.field] = bad.value;
        try {
            ParseLevel(fields);
            ADD_FAILURE() << bad.value << " in " << bad.column << " was taken";
        } catch (const std::invalid_argument& error) {
            EXPECT_THAT(error.what(), HasSubstr(bad.column)) << bad.value;
        }
    }
    // A row with a field too few is refused even though the fields it has are good.
    std::vector<std::string> shorter = good;
    shorter.pop_back();
    EXPECT_THROW(ParseLevel(shorter), std::invalid_argument);
}

TEST(RecordCsvTest, AnUnclosedQuoteIsAnErrorAtItsLine) {
    std::istringstream in("a,b\n1,\"open\n2,3\n");
    CsvReader reader(in, "broken.csv");
    std::vector<std::string> fields;
    // The row before the broken one is still delivered; the error comes when the reader gets
    // there.
    ASSERT_TRUE(reader.Next(fields));
    try {
        reader.Next(fields);
        ADD_FAILURE() << "the open quote was taken";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), HasSubstr("broken.csv line 2"));
    }
}

}  // namespace
}  // namespace simulate
