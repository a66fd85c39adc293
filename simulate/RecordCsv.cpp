/*
 * Converts level and player records to CSV lines and back. Two column lists give both the header
 * text and the names and number of fields the parsers expect, while the line writers and parsers
 * follow the same order by hand. A cursor over the fields of one record does the reading, so each
 * read must come in column order. Level rows are read back in full; of a player row only the
 * number, seed, bot and stuck reason are kept, as the rest is computed from levels.
 */
#include "simulate/RecordCsv.h"

#include <array>
#include <charconv>
#include <limits>
#include <stdexcept>
#include <string_view>

#include <fmt/format.h>

#include "simulate/Csv.h"

namespace simulate {
namespace {

// Listed in the order in which the grades are written and read below; changing one side alone
// would put numbers under the wrong heading.
constexpr std::array<const char*, 4> kGradeNames = {"perfect", "good", "average", "fall"};
constexpr std::array<const char*, 3> kUpgradeNames = {"accuracy", "gem_value", "offline_earnings"};

// The single source of the level column order. A column added here also needs a value at the same
// position in LevelLine and a read in ParseLevel.
std::vector<std::string> LevelColumns() {
    std::vector<std::string> columns = {"player", "level", "stage", "kind"};
    // Four columns per move, with the move as the outer loop, because the rows write all grades of
    // one move before the next move.
    for (const char* move : session::LevelSummary::kMoveNames) {
        for (const char* grade : kGradeNames) {
            columns.push_back(fmt::format("{}_{}", move, grade));
        }
    }
    for (const char* name :
         {"coins", "reward", "spent", "balance", "multiplier", "max_multiplier"}) {
        columns.push_back(name);
    }
    columns.insert(columns.end(), kUpgradeNames.begin(), kUpgradeNames.end());
    for (const char* name :
         {"skins_owned", "tricks_owned", "rewarded_videos", "interstitials", "seconds"}) {
        columns.push_back(name);
    }
    return columns;
}

// Same duty as the level list, for PlayerLine and ParsePlayer. The stuck column has to stay last,
// since ParsePlayer takes it from the end of the record.
std::vector<std::string> PlayerColumns() {
    std::vector<std::string> columns = {"player", "seed", "bot", "levels", "finished"};
    columns.insert(columns.end(), kGradeNames.begin(), kGradeNames.end());
    for (const char* name : {"coins", "reward", "spent", "balance"}) {
        columns.push_back(name);
    }
    columns.insert(columns.end(), kUpgradeNames.begin(), kUpgradeNames.end());
    for (const char* name : {"skins_owned", "tricks_owned", "first_unlock_level", "rewarded_videos",
                             "interstitials", "seconds", "stuck"}) {
        columns.push_back(name);
    }
    return columns;
}

std::string Header(const std::vector<std::string>& columns) {
    CsvLine line;
    for (const std::string& column : columns) {
        line.Add(column);
    }
    return line.Text();
}

// Hundredths of a second as seconds with two decimals.
std::string Seconds(std::int64_t centiseconds) {
    // The padding keeps two digits: 1234 becomes 12.34 and 1205 becomes 12.05. Centiseconds reads
    // exactly this form back.
    return fmt::format("{}.{:02}", centiseconds / 100, centiseconds % 100);
}

// Reads the fields of one record in column order, naming the column of a bad value.
class FieldReader {
  public:
    FieldReader(const std::vector<std::string>& fields, std::vector<std::string> columns)
        : fields_(fields), columns_(std::move(columns)) {
        // The reads below index both vectors without a bounds check, so the sizes must match
        // before the first of them. It also turns away a record with too few or too many fields
        // before any value is used.
        if (fields_.size() != columns_.size()) {
            throw std::invalid_argument(fmt::format("{} fields where {} columns are expected",
                                                    fields_.size(), columns_.size()));
        }
    }

    // The reference points into the caller's fields, not into the reader. Text is not checked
    // here; a caller that needs a certain value checks it itself.
    const std::string& Text() { return fields_[next_++]; }

    // Parses the current field as a Number no smaller than lowest, by default the smallest the
    // type can hold, so signed types accept negative values unless the caller raises the limit.
    template <class Number>
    Number Whole(Number lowest = std::numeric_limits<Number>::min()) {
        const std::string& text = fields_[next_];
        Number value{};
        const char* end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data(), end, value);
        // The whole field has to be used up: "12x" stops early and fails, as do an empty field and
        // a number too large for the type.
        if (text.empty() || error != std::errc() || stop != end || value < lowest) {
            throw std::invalid_argument(fmt::format("'{}' in column {} is not a whole number{}",
                                                    text, columns_[next_],
                                                    lowest == 0 ? " of 0 or more" : ""));
        }
        // Moves on only after success, so the message above still names the column of the bad
        // value.
        ++next_;
        return value;
    }

    int Count() { return Whole<int>(0); }

    // Returns an integer number of hundredths without going through floating point, so times
    // written by Seconds come back exact and can be summed without rounding.
    std::int64_t Centiseconds() {
        const std::string& text = fields_[next_];
        const std::size_t point = text.find('.');
        std::int64_t whole = 0;
        int hundredths = 0;
        // Exactly two digits must follow the point. For "12.34" the point is at 2 and 2 + 3 equals
        // the length 5; the parts 12 and 34 then give 12 * 100 + 34 = 1234. A field like "12.3" or
        // ".50" fails.
        const bool parsed =
            point != std::string::npos && point + 3 == text.size() &&
            std::from_chars(text.data(), text.data() + point, whole).ptr == text.data() + point &&
            std::from_chars(text.data() + point + 1, text.data() + text.size(), hundredths).ptr ==
                text.data() + text.size() &&
            whole >= 0 && hundredths >= 0 && point > 0;
        if (!parsed) {
            throw std::invalid_argument(fmt::format(
                "'{}' in column {} is not seconds with two decimals", text, columns_[next_]));
        }
        ++next_;
        return whole * 100 + hundredths;
    }

  private:
    // Borrowed, so the caller's record has to outlive the reader. The column names are held by
    // value.
    const std::vector<std::string>& fields_;
    std::vector<std::string> columns_;
    std::size_t next_ = 0;
};

}  // namespace

std::string LevelsHeader() {
    return Header(LevelColumns());
}

// The order of the Add calls is the column order of LevelColumns. Nothing checks the match here; a
// slip shows as values under the wrong heading or as a failed read later.
std::string LevelLine(int player, const LevelRow& row) {
    CsvLine line;
    line.Add(player).Add(row.level).Add(row.stage).Add(row.kind);
    for (const session::MoveGrades& grades : row.grades) {
        line.Add(grades.perfect).Add(grades.good).Add(grades.average).Add(grades.fall);
    }
    line.Add(row.coins).Add(row.reward).Add(row.spent).Add(row.balance);
    line.Add(row.multiplier).Add(row.maxMultiplier);
    for (const int upgrade : row.upgrades) {
        line.Add(upgrade);
    }
    line.Add(row.skinsOwned).Add(row.tricksOwned).Add(row.rewardedVideos).Add(row.interstitials);
    line.Add(Seconds(row.centiseconds));
    return line.Text();
}

// Mirrors LevelLine read for read. Each call moves to the next column, so these statements cannot
// be reordered or dropped without shifting all that follow.
NumberedLevel ParseLevel(const std::vector<std::string>& fields) {
    FieldReader read(fields, LevelColumns());
    NumberedLevel level;
    level.player = read.Count();
    LevelRow& row = level.row;
    row.level = read.Count();
    row.stage = read.Text();
    row.kind = read.Text();
    for (session::MoveGrades& grades : row.grades) {
        grades.perfect = read.Count();
        grades.good = read.Count();
        grades.average = read.Count();
        grades.fall = read.Count();
    }
    // These four may be negative, unlike the counts around them, which are refused below 0.
    row.coins = read.Whole<int>();
    row.reward = read.Whole<int>();
    row.spent = read.Whole<int>();
    row.balance = read.Whole<int>();
    row.multiplier = read.Count();
    row.maxMultiplier = read.Count();
    for (int& upgrade : row.upgrades) {
        upgrade = read.Count();
    }
    row.skinsOwned = read.Count();
    row.tricksOwned = read.Count();
    row.rewardedVideos = read.Count();
    row.interstitials = read.Count();
    row.centiseconds = read.Centiseconds();
    return level;
}

std::string PlayersHeader() {
    return Header(PlayerColumns());
}

// Flows such as coins, grades and seconds are added up over the levels, while states such as
// balance, upgrades and owned items come from the last level. Two levels with coins 30 and 50 and
// balances 30 and 60 give 80 coins and a balance of 60.
std::string PlayerLine(const PlayerRecord& player) {
    session::MoveGrades grades;
    std::int64_t coins = 0;
    std::int64_t reward = 0;
    std::int64_t spent = 0;
    std::int64_t videos = 0;
    std::int64_t interstitials = 0;
    std::int64_t centiseconds = 0;
    for (const LevelRow& row : player.levels) {
        for (const session::MoveGrades& move : row.grades) {
            grades.perfect += move.perfect;
            grades.good += move.good;
            grades.average += move.average;
            grades.fall += move.fall;
        }
        coins += row.coins;
        reward += row.reward;
        spent += row.spent;
        videos += row.rewardedVideos;
        interstitials += row.interstitials;
        centiseconds += row.centiseconds;
    }
    // A player without levels gets the default row, so the state columns still have values and the
    // line keeps its full width.
    const LevelRow last = player.levels.empty() ? LevelRow{} : player.levels.back();
    const std::optional<int> firstUnlock = player.FirstUnlockLevel();
    CsvLine line;
    line.Add(player.number).Add(player.seed).Add(session::ToString(player.bot));
    line.Add(static_cast<std::int64_t>(player.levels.size())).Add(player.Finished() ? 1 : 0);
    line.Add(grades.perfect).Add(grades.good).Add(grades.average).Add(grades.fall);
    line.Add(coins).Add(reward).Add(spent).Add(last.balance);
    for (const int upgrade : last.upgrades) {
        line.Add(upgrade);
    }
    line.Add(last.skinsOwned).Add(last.tricksOwned);
    // An empty cell means that nothing was unlocked; it still counts as a field, so the later
    // columns stay in place.
    line.Add(firstUnlock ? fmt::format("{}", *firstUnlock) : std::string());
    line.Add(videos).Add(interstitials).Add(Seconds(centiseconds)).Add(player.stuck);
    return line.Text();
}

// Takes the first three columns in order and the last one directly. The sums between them are not
// parsed, but the record must still have every column.
PlayerRecord ParsePlayer(const std::vector<std::string>& fields) {
    FieldReader read(fields, PlayerColumns());
    PlayerRecord player;
    player.number = read.Count();
    player.seed = read.Whole<std::uint32_t>();
    const std::string& bot = read.Text();
    const std::optional<session::BotKind> kind = session::ParseBotKind(bot);
    if (!kind) {
        throw std::invalid_argument(fmt::format("'{}' in column bot is not a bot", bot));
    }
    player.bot = *kind;
    player.stuck = fields.back();
    return player;
}

}  // namespace simulate
