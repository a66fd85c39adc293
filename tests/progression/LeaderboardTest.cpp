/*
 * Builds a complete leaderboard screen from JSON templates and checks its rows, ranks, markers and
 * scrolling. Each test sets the stored name and earnings, calls Boot with a list of names, and
 * reads the labels back through Rows. Names score 5000 for the first line and 200 more for each
 * later one, so the board runs opposite to the file, with the player sorted in by earnings. A
 * rebuild leaves its old rows in place until the next frame, so tests step the world before they
 * read a redrawn board.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/GameEvents.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/input/InputState.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/RegisterGame.h"
#include "progression/LBRow.h"
#include "progression/Leaderboard.h"
#include "progression/LeaderboardViewController.h"
#include "tests/core/GameTest.h"
#include "tests/engine/assets/ContentFolder.h"

namespace game::testing {
namespace {

// A board over a 1000-unit list on an overlay canvas, with rows of three labels and a marker,
// and the names list each test writes.
constexpr const char* kBoard = R"({"root": {"name": "Screen", "components": [FULL,
    {"type": "LeaderboardViewController", "fields": {"view": "View"}}], "children": [
  {"name": "View", "components": [FULL, {"type": "LeaderboardView", "fields": {
      "leaderboard": "View/Board", "btnNext": "View/Next", "privateSafeArea": "View/Hint"}}],
   "children": [
    {"name": "Board", "components": [FULL, {"type": "Leaderboard", "fields": {
        "rowTemplate": "Row", "separatorTemplate": "Separator",
        "rowsContainer": "View/Board/List/Rows", "scrollRect": "View/Board/List",
        "numberOfRows": NUMBER_OF_ROWS}}],
     "children": [
      {"name": "List", "components": [
          {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0],
              "pivot": [0, 0], "sizeDelta": [1000, 1000]}},
          {"type": "Image"},
          {"type": "ScrollRect", "fields": {"content": "View/Board/List/Rows",
              "horizontal": false}},
          {"type": "UITouchTracker"}],
       "children": [{"name": "Rows", "components": [
          {"type": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [1, 1],
              "pivot": [0.5, 1], "sizeDelta": [0, 0]}},
          {"type": "VerticalLayoutGroup"},
          {"type": "ContentSizeFitter", "fields": {"verticalFit": "PreferredSize"}}]}]}]},
    {"name": "Next", "components": [{"type": "Image"}, {"type": "Button"}]},
    {"name": "Hint"}]}]}})";
// Replaces each FULL in the board text with a rect that fills its parent. It must not contain that
// word itself, or the replacing loop in Boot would never end.
constexpr const char* kFullRect =
    R"({"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1],
                                            "sizeDelta": [0, 0]}})";
// The label and marker fields refer to the row's children by name, so a renamed child needs the
// same change in the LBRow fields.
constexpr const char* kRow = R"({"root": {"name": "Row", "components": [
    {"type": "RectTransform", "fields": {"sizeDelta": [0, 100]}}, {"type": "Image"},
    {"type": "LBRow", "fields": {"txtRank": "Rank", "txtName": "Name", "txtScore": "Score",
                                 "playerRowIndicator": "Marker"}}],
  "children": [{"name": "Rank", "components": [{"type": "Text"}]},
               {"name": "Name", "components": [{"type": "Text"}]},
               {"name": "Score", "components": [{"type": "Text"}]},
               {"name": "Marker", "components": [{"type": "Image"}]}]}})";
// Has no LBRow component, which is how Rows skips it, while Separators finds it by its object
// name.
constexpr const char* kSeparator =
    R"({"root": {"name": "Separator", "components": [
        {"type": "RectTransform", "fields": {"sizeDelta": [0, 4]}}]}})";

// Puts the line end between names and not after the last one, because a trailing line feed counts
// as one more, empty name.
std::string Names(int count, const std::string& lineEnd = "\n") {
    std::string names;
    for (int i = 0; i < count; ++i) {
        names += (i ? lineEnd : "") + "Skater" + std::to_string(i);
    }
    return names;
}

// The text and marker of one row as a player sees them, so that whole boards can be compared in
// one assertion.
struct ShownRow {
    std::string rank;
    std::string name;
    std::string score;
    bool marked;

    bool operator==(const ShownRow&) const = default;
};

// GoogleTest finds this by its name and argument type and uses it to print rows when a comparison
// fails.
void PrintTo(const ShownRow& row, std::ostream* out) {
    *out << row.rank << ". " << row.name << " " << row.score << (row.marked ? " (me)" : "");
}

class LeaderboardTest : public GameTest {
  protected:
    LeaderboardTest() {
        RegisterGame(world);
        // The board's template fields name these two assets, so they are written before any test
        // loads the board.
        content.Write("Resources/Row.json", kRow);
        content.Write("Resources/Separator.json", kSeparator);
        // The default name; a test that wants another one stores it before it calls Boot.
        store->SetString("PlayerName", "Player");
        engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
    }

    // Builds the screen, initialises it as start-up does, shows it (a hidden board draws its rows
    // when it is shown), and runs the frame that removes what the build threw away.
    void Boot(const std::string& names, int numberOfRows = 300, bool show = true) {
        // An argument without characters writes no file at all, which is how a test gets a missing
        // names asset.
        if (!names.empty()) {
            content.Write("Resources/Names.txt", names);
        }
        std::string board = kBoard;
        // The board text is not valid JSON until its placeholders are filled. 14 is the length of
        // NUMBER_OF_ROWS.
        board.replace(board.find("NUMBER_OF_ROWS"), 14, std::to_string(numberOfRows));
        for (auto at = board.find("FULL"); at != std::string::npos; at = board.find("FULL")) {
            board.replace(at, 4, kFullRect);
        }
        content.Write("Resources/Board.json", board);
        screen = engine::Instantiate(engine::Resources::Load<engine::Template>("Board"),
                                     engine::World::Current().Find("Canvas")->GetTransform());
        controller = screen->GetComponent<LeaderboardViewController>();
        controller->Init();
        board_ = controller->Board()->Leaderboard();
        board_->Init();
        if (show) {
            controller->View()->Show();
        }
        world.Step(kFrame);
    }

    std::vector<ShownRow> Rows() const {
        std::vector<ShownRow> rows;
        engine::Transform* container = board_->ScrollRect()->Content()->GetTransform();
        // Children come in display order, so the index in the result is the rank minus one. The
        // container also holds separators, which have no LBRow and are passed over.
        for (engine::Transform* child : container->Children()) {
            if (const LBRow* row = child->GetGameObject()->GetComponent<LBRow>()) {
                // The marker is read from the active flag of its own object, not from whether the
                // row or the screen is visible.
                rows.push_back({row->TxtRank()->GetText(), row->TxtName()->GetText(),
                                row->TxtScore()->GetText(),
                                row->PlayerRowIndicator()->GetGameObject()->ActiveSelf()});
            }
        }
        return rows;
    }
    std::size_t Separators() const {
        std::size_t count = 0;
        for (engine::Transform* child :
             board_->ScrollRect()->Content()->GetTransform()->Children()) {
            count += child->GetGameObject()->Name() == "Separator" ? 1 : 0;
        }
        return count;
    }

    engine::test::ContentFolder content;
    engine::GameObject* screen = nullptr;
    LeaderboardViewController* controller = nullptr;
    Leaderboard* board_ = nullptr;
};

TEST_F(LeaderboardTest, ThreeHundredNamesAndThePlayerMakeThreeHundredAndOneRows) {
    store->SetString("PlayerName", "Ada");
    store->SetInt("CareerEarnings", 120);
    // The file has 20 names more than the board takes. Only the first 300 count, and the player's
    // row is added on top of that limit.
    Boot(Names(320));

    const std::vector<ShownRow> rows = Rows();
    ASSERT_EQ(rows.size(), 301u);
    EXPECT_EQ(Separators(), 300u) << "no separator after the last row";
    // Skater299 is the 300th line: 5000 + 299 * 200 = 64800.
    EXPECT_EQ(rows.front(), (ShownRow{"1", "Skater299", "64800", false}));
    EXPECT_EQ(rows[299], (ShownRow{"300", "Skater0", "5000", false}));
    EXPECT_EQ(rows.back(), (ShownRow{"301", "Ada", "120", true}));
    EXPECT_TRUE(board_->LeaderboardCreated());
}

TEST_F(LeaderboardTest, AHiddenBoardDrawsItsRowsWhenItIsShown) {
    store->SetString("PlayerName", "Ada");
    Boot(Names(300), 300, false);
    EXPECT_TRUE(Rows().empty()) << "nobody sees it yet";

    store->SetString("PlayerName", "Bea");
    // The rename arrives while the board is hidden, so nothing is drawn yet; the rows built by
    // Show must still carry the new name.
    GameEvents::Publish(GameEvents::PlayerNameChanged{"Bea"});
    world.Step(kFrame);
    controller->View()->Show();
    const std::vector<ShownRow> rows = Rows();
    ASSERT_EQ(rows.size(), 301u);
    EXPECT_EQ(rows.back(), (ShownRow{"301", "Bea", "0", true})) << "drawn with the latest name";
}

TEST_F(LeaderboardTest, ThePlayerRanksByCareerEarningsAndBelowATie) {
    struct Case {
        int earnings;
        int rank;
    };
    Boot(Names(300));
    // The lowest entry has 5000 and the highest 64800. Equal earnings stay below the entry, so
    // 5000 is still rank 301 and 64800 gives rank 2; one more unit moves the player past it.
    for (const Case c :
         {Case{4999, 301}, Case{5000, 301}, Case{5001, 300}, Case{64800, 2}, Case{64801, 1}}) {
        store->SetInt("CareerEarnings", c.earnings);
        board_->UpdateLeaderboardUI();
        // The rank is known as soon as the update returns, but the rows can be read only after the
        // step below has removed the previous ones.
        EXPECT_EQ(board_->PlayerRow()->Rank, c.rank) << c.earnings;
        world.Step(kFrame);
        EXPECT_EQ(Rows()[c.rank - 1].name, "Player") << c.earnings;
    }
}

TEST_F(LeaderboardTest, CarriageReturnsGoAndATrailingLineFeedIsAnEmptyName) {
    // Without the carriage returns the text is "Ann", "Bo" and an empty third line. That line is
    // the last and so scores highest: 5000 + 2 * 200 = 5400.
    Boot("Ann\r\nBo\r\r\n", 3);

    EXPECT_EQ(Rows(), (std::vector<ShownRow>{{"1", "", "5400", false},
                                             {"2", "Bo", "5200", false},
                                             {"3", "Ann", "5000", false},
                                             {"4", "Player", "0", true}}));
}

TEST_F(LeaderboardTest, ARenameRebuildsTheBoardOneFrameAfterTheRecord) {
    // Two names under a limit of 300 also show that a short list simply gives fewer rows.
    Boot("Zed\nMo");
    store->SetString("PlayerName", "Zed");
    GameEvents::Publish(GameEvents::PlayerNameChanged{"Zed"});
    // Rebuilding is put off to the next frame, so a reader inside the same frame still sees the
    // old board.
    EXPECT_EQ(Rows().back().name, "Player") << "nothing changes during the publish";

    world.Step(kFrame);
    // Marking goes by name, so the listed Zed with 5000 and the player with 0 both carry it.
    // Exactly three rows also means that the old ones are gone after the same step.
    EXPECT_EQ(Rows(),
              (std::vector<ShownRow>{
                  {"1", "Mo", "5200", false}, {"2", "Zed", "5000", true}, {"3", "Zed", "0", true}}))
        << "an entry of the player's name is marked too";
}

TEST_F(LeaderboardTest, ADoubleTapOnTheListScrollsBackToThePlayer) {
    store->SetInt("CareerEarnings", 60000);
    Boot(Names(300));
    controller->ToggleLeaderboard(true);
    engine::ScrollRect* list = board_->ScrollRect();
    // 25 names score 60000 or more; the tie at 60000 ranks above the player.
    const float playerPosition = 1.0f - 26.0f / 301.0f;
    // Press and release go in before one step, so a tap takes a single frame, at the middle of the
    // 1000-unit list.
    auto tap = [this] {
        auto& input = world.Service<engine::InputState>();
        input.InjectPointerDown({500, 500});
        input.InjectPointerUp({500, 500});
        world.Step(kFrame);
    };
    // Ninety frames let the scrolling finish, and they also separate one pair of taps from the
    // next.
    auto settle = [this] {
        for (int frame = 0; frame < 90; ++frame) {
            world.Step(kFrame);
        }
    };
    settle();
    ASSERT_NEAR(list->VerticalNormalizedPosition(), playerPosition, 1e-3f);

    // Moves the list to the bottom, away from the player, so that a scroll back can be told from
    // no scroll at all.
    list->SetVerticalNormalizedPosition(0.0f);
    tap();
    for (int frame = 0; frame < 30; ++frame) {
        world.Step(kFrame);
    }
    tap();
    settle();
    EXPECT_FLOAT_EQ(list->VerticalNormalizedPosition(), 0.0f) << "taps 0.5 s apart are single";

    // These taps are two frames apart. The settling before them keeps the previous tap from
    // counting as the first half of this pair.
    tap();
    world.Step(kFrame);
    tap();
    settle();
    EXPECT_NEAR(list->VerticalNormalizedPosition(), playerPosition, 1e-3f);
}

TEST_F(LeaderboardTest, WithoutTheNamesAssetThePlayerIsRankedAlone) {
    // Starts before Boot, because the missing names are reported while the board is being built.
    engine::ScopedLogCapture log;
    Boot("");

    EXPECT_TRUE(log.Contains("Names.txt Dataset not found!"));
    EXPECT_EQ(Rows(), (std::vector<ShownRow>{{"1", "Player", "0", true}}));
    EXPECT_EQ(Separators(), 0u);
}

}  // namespace
}  // namespace game::testing
