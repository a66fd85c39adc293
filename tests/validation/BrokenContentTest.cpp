/*
 * Breaks one rule at a time in a set of game content and checks that validation reports it in the
 * right file, at the right place and with the right words. A table supplies the edits and the
 * expected finding. The parameterised test applies the edits, validates the result, searches the
 * findings, and then boots the game on the same files. A separate test validates the unedited
 * fixture: only if that has no findings can a finding be put down to an edit.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/AssetFolders.h"
#include "engine/assets/SceneFiles.h"
#include "engine/log/Log.h"
#include "engine/runtime/HeadlessDriver.h"
#include "game/RegisterGame.h"
#include "tests/validation/ContentFixture.h"

namespace validation::testing {
namespace {

// One change to a file of the fixture.
struct Edit {
    // Replace uses file, find and text; Write uses file and text; Truncate uses file and find;
    // Remove uses file alone. The helpers below leave the other strings empty.
    enum class Kind { Replace, Write, Truncate, Remove };
    Kind kind;
    std::string file;
    // For Truncate this is the last text kept, not text to be removed.
    std::string find;
    std::string text;
};

Edit Replace(std::string file, std::string find, std::string text) {
    return {Edit::Kind::Replace, std::move(file), std::move(find), std::move(text)};
}
Edit Write(std::string file, std::string text) {
    return {Edit::Kind::Write, std::move(file), {}, std::move(text)};
}
// Cuts the file after text, as an interrupted copy would.
Edit TruncateAfter(std::string file, std::string text) {
    return {Edit::Kind::Truncate, std::move(file), std::move(text), {}};
}
Edit Remove(std::string file) {
    return {Edit::Kind::Remove, std::move(file), {}, {}};
}

// One rule broken, and the finding that must name it.
struct BrokenCase {
    // Becomes part of the test's name, so it has to be unique and made of letters, digits or
    // underscores, as gtest demands.
    const char* name;
    // Applied in order. Some rules need two edits: a load cycle exists only when EndPoint contains
    // FinishLine and FinishLine contains EndPoint.
    std::vector<Edit> edits;
    std::string file;
    // Keys and zero-based list positions from the top of the file, compared exactly. It is empty
    // where the finding concerns the file as a whole, such as an empty or missing one.
    std::string path;
    // Words of the finding's problem.
    std::string problem;

    // gtest finds this by argument-dependent lookup and prints the case's name instead of the raw
    // bytes of the struct.
    friend void PrintTo(const BrokenCase& broken, std::ostream* out) { *out << broken.name; }
};

// These strings are initialised in order of definition, so they must stay above kCases, which
// copies and joins them. The gameplay cases tell bad numbers apart: NaN is not JSON at all, 1e999
// is beyond a double, and 0 parses but breaks the field's range.
const std::string kGameplay = "Resources/Configs/GameplayConfig.json";
// With maxIndex at 2, a minIndex of 3 leaves no index to choose, while a maxIndex of 5 points past
// the last entry.
const std::string kSelection = "Resources/Configs/LevelSelectionConfig.json";
// Progress is saved under the character's name and a number, so renaming Bo to Ada makes two
// characters share Skin_Ada_0. The partner-template case searches for the icon together with the
// path, to pick out the first character's first skin.
const std::string kSkins = "Resources/Configs/SkinsConfig.json";
// Giving trick 1 the trigger SpinA repeats that of trick 0, and the finding is placed on the later
// one. When the Down trick becomes a Jump no single entry is to blame, so the finding names the
// whole list.
const std::string kTricks = "Resources/Configs/TricksConfig.json";
// 1e39 fits a double but lies above the largest float, about 3.4e38, so it is valid JSON and is
// refused for the field's type.
const std::string kUpgrades = "Resources/Configs/UpgradeConfig.json";
// Tracks is no enum name, so loading refuses it, while None is a real name that a later rule
// refuses. Taking TrackB out leaves one stage, too few for a Track database.
const std::string kTracks = "Resources/Levels/TrackLevels.json";
// One stage is enough here: the fixture's rink database lists a single one, and the case removes
// it.
const std::string kRinks = "Resources/Levels/RinkLevels.json";
const std::string kTrackA = "Resources/Stages/TrackA.json";
// Holds placed templates whose fields are changed through overrides, and a bad override is
// reported here rather than in the template. The skater has two camera anchors, so 1 is the last
// valid postCameraTarget and 2 is refused.
const std::string kTrackB = "Resources/Stages/TrackB.json";
// The limits are tested from just below. Dropping P3 from a loop of four points leaves three, and
// switching Spin6 off leaves six obstacles that count, since an inactive one is not reachable.
const std::string kRink = "Resources/Stages/Rink.json";
const std::string kSkater = "Resources/Skaters/Skater.json";
// In an edit with a stray byte, the letter after the hex escape must not be a hex digit, or C++
// would read it as part of the escape. Byte 0xFF never occurs in UTF-8, and 0xC3 needs a
// continuation byte, which the letter i is not.
const std::string kPartner = "Resources/Skaters/Partner.json";
const std::string kObstacle = "Resources/Obstacles/Spin.json";
const std::string kScene = "Scenes/Game.json";
// The Stage is the first component on the root of the stage files edited here, so one prefix
// serves track and rink cases alike.
const std::string kStageFields = "/root/components/0/fields";
// A scene holds a list of objects instead of one root. UpgradeConfig stands at position 4 of
// mainConfigs, so its inserted twin is reported at position 5.
const std::string kLibrary = "/objects/0/children/1/components/0/fields/mainConfigs";

// Each entry gives name, edits, file, path and problem, in that order. Replacements search for the
// fixture's exact text, down to spaces and line breaks, so reformatting a fixture file means
// updating the cases that edit it. As an example of a path, the truncated file ends right after
// the opening bracket of endPoints; the parser fails where item 0 should begin, hence endPoints/0.
const BrokenCase kCases[] = {
    // What the loader refuses.
    {"MalformedJson",
     {Replace(kGameplay, "\"goodReaction\": 0.45,", "\"goodReaction\": 0.45,,")},
     kGameplay,
     "/fields",
     "malformed JSON: parse error at line 4, column 61"},
    {"EmptyFile",
     {Write("Resources/Props/Gem.json", "")},
     "Resources/Props/Gem.json",
     "",
     "malformed JSON"},
    {"TruncatedFile",
     {TruncateAfter(kTrackB, "\"endPoints\": [")},
     kTrackB,
     kStageFields + "/endPoints/0",
     "unexpected end of input"},
    {"NotANumber",
     {Replace(kGameplay, "0.3", "NaN")},
     kGameplay,
     "/fields/perfectReaction",
     "malformed JSON"},
    {"InfiniteNumber",
     {Replace(kGameplay, "0.3", "1e999")},
     kGameplay,
     "/fields/perfectReaction",
     "the number 1e999 is out of range"},
    {"NumberBeyondAFloat",
     {Replace(kUpgrades, "0.01", "1e39")},
     kUpgrades,
     "/fields/accuracy",
     "out of the range of a float"},
    {"NonUtf8Json",
     {Replace(kPartner, "\"name\": \"Partner\"", "\"name\": \"Part\xFFner\"")},
     kPartner,
     "",
     "is not UTF-8 text: byte 0xFF at line 3"},
    {"NonUtf8Text",
     {Replace("Resources/Names.txt", "Bodil", "Bod\xC3il")},
     "Resources/Names.txt",
     "",
     "is not UTF-8 text: byte 0xC3 at line 2, column 4"},
    {"WrongType",
     {Replace(kUpgrades, "\"maxLevels\": 20", "\"maxLevels\": \"twenty\"")},
     kUpgrades,
     "/fields/maxLevels",
     "expected"},
    {"UnknownComponentType",
     {Replace(kTrackB, "\"type\": \"Stage\"", "\"type\": \"Stag\"")},
     kTrackB,
     "/root/components/0/type",
     "unknown component type 'Stag'"},
    {"UnknownField",
     {Replace("Resources/Props/FinishLine.json", "\"isTrigger\"", "\"isTriger\"")},
     "Resources/Props/FinishLine.json",
     "/root/components/0/fields/isTriger",
     "unknown field"},
    {"UnknownEnumName",
     {Replace(kTracks, "\"Track\"", "\"Tracks\"")},
     kTracks,
     "/fields/dbLevelType",
     "Tracks"},
    {"DuplicateKey",
     {Replace(kTricks, "\"name\": \"Spin\",", "\"name\": \"Spin\", \"name\": \"Twirl\",")},
     kTricks,
     "/fields/availableTricks/0/name",
     "written twice"},
    {"DuplicateId",
     {Replace(kSkater, "\"name\": \"AskPoint\",", "\"name\": \"AskPoint\", \"id\": \"point\","),
      Replace(kSkater, "\"name\": \"CouplePoint\",",
              "\"name\": \"CouplePoint\", \"id\": \"point\",")},
     kSkater,
     "/root/children/3/id",
     "the id 'point' is used twice"},
    {"DanglingObjectReference",
     {Replace(kTrackB, "\"playerSpawn\": \"PlayerSpawn\"", "\"playerSpawn\": \"Nowhere\"")},
     kTrackB,
     kStageFields + "/playerSpawn",
     "dangling reference"},
    {"DanglingAssetReference",
     {Replace(kTrackB, "Materials/Ice", "Materials/Glass")},
     kTrackB,
     "/root/children/0/components/1/fields/material",
     "cannot load 'Materials/Glass'"},
    {"DanglingTemplateReference",
     {Replace(kTrackB, "\"Props/Gem\"", "\"Props/Jewel\"")},
     kTrackB,
     "/root/children/3/template",
     "cannot load template 'Props/Jewel'"},
    {"ReferenceCycle",
     {Replace("Resources/Props/EndPoint.json", "\"components\"",
              "\"children\": [{\"template\": \"Props/FinishLine\"}], \"components\""),
      Replace("Resources/Props/FinishLine.json", "\"components\"",
              "\"children\": [{\"template\": \"Props/EndPoint\"}], \"components\"")},
     "Resources/Props/EndPoint.json",
     "/root/children/0/template",
     "load cycle"},
    {"ReferenceToAnObjectWithoutTheComponent",
     {Replace(kObstacle, "\"playerObstacleStart\": \"PlayerStart\"",
              "\"playerObstacleStart\": \"PlayerLane\"")},
     kObstacle,
     "/root/components/0/fields/playerObstacleStart",
     "'PlayerLane' has no"},
    // Field ranges.
    {"ReactionWindowOfZero",
     {Replace(kGameplay, "0.3", "0")},
     kGameplay,
     "/fields/perfectReaction",
     "perfectReaction is 0"},
    {"NegativePrice",
     {Replace(kTricks, "\"price\": 10", "\"price\": -10")},
     kTricks,
     "/fields/availableTricks/1/price",
     "price is -10"},
    {"ObstacleIndexPastTheMoves",
     {Replace(kObstacle, "\"obstacleIndex\": 0", "\"obstacleIndex\": 3")},
     kObstacle,
     "/root/components/0/fields/obstacleIndex",
     "obstacleIndex is 3"},
    {"PromptIndexPastTheMoves",
     {Replace("Resources/Props/Prompt.json", "\"index\": 0", "\"index\": 5")},
     "Resources/Props/Prompt.json",
     "/root/components/2/fields/index",
     "index is 5"},
    // Level databases and stages.
    {"TrackDatabaseOfOneStage",
     {Replace(kTracks, ",\n            {\"path\": \"assets/Resources/Stages/TrackB.json\"}", "")},
     kTracks,
     "/fields/dynamicStages",
     "a Track database with 1 stage"},
    {"RinkDatabaseWithoutStages",
     {Replace(kRinks, "{\"path\": \"assets/Resources/Stages/Rink.json\"}", "")},
     kRinks,
     "/fields/dynamicStages",
     "without stages"},
    {"StagePathNamingNothing",
     {Replace(kTracks, "TrackB.json", "TrackC.json")},
     kTracks,
     "/fields/dynamicStages/1/path",
     "names no resource"},
    {"StagePathNamingAProp",
     {Replace(kTracks, "Stages/TrackB.json", "Props/Gem.json")},
     kTracks,
     "/fields/dynamicStages/1/path",
     "has no Stage"},
    {"DatabaseOfNoKind",
     {Replace(kTracks, "\"Track\"", "\"None\"")},
     kTracks,
     "/fields/dbLevelType",
     "dbLevelType is None"},
    {"StageWithoutEndPoints",
     {Replace(kTrackB, "\"endPoints\": [\"EndPoints/E0\", \"EndPoints/E1\"]", "\"endPoints\": []")},
     kTrackB,
     kStageFields + "/endPoints",
     "endPoints is empty"},
    {"EndPointWithoutItsTrigger",
     {Replace(kTrackB, "\"EndPoints/E1\"", "\"PlayerSpawn\"")},
     kTrackB,
     kStageFields + "/endPoints/1",
     "no trigger collider tagged EndPoint"},
    {"StageWithoutPlayerSpawn",
     {Replace(kTrackB, "\"playerSpawn\": \"PlayerSpawn\"", "\"playerSpawn\": null")},
     kTrackB,
     kStageFields + "/playerSpawn",
     "playerSpawn is not set"},
    {"TrackWithoutFinishTrigger",
     {Replace(kTrackB, "\"template\": \"Props/FinishLine\",\n                ", "")},
     kTrackB,
     kStageFields + "/finishLine",
     "no trigger collider tagged Finish"},
    {"RinkLoopOfThreePoints",
     {Replace(kRink, ", \"Path/P3\"]", "]")},
     kRink,
     kStageFields + "/tweenPositions",
     "tweenPositions has 3 point(s)"},
    {"RinkOfSixReachableObstacles",
     {Replace(kRink, "\"name\": \"Spin6\",", "\"name\": \"Spin6\", \"active\": false,")},
     kRink,
     "/root/components/0",
     "the rink has 6 obstacle(s)"},
    {"RinkWithoutEndHolder",
     {Replace(kRink, "\"endHolder\": \"EndHolder\"", "\"endHolder\": null")},
     kRink,
     kStageFields + "/endHolder",
     "endHolder is not set"},
    // Skaters and obstacles.
    {"PlayerWithoutCameraAnchors",
     {Replace(kSkater, "\"cameraPositions\": [\"Cameras/Behind\", \"Cameras/Side\"]",
              "\"cameraPositions\": []")},
     kSkater,
     "/root/components/2/fields/cameraPositions",
     "cameraPositions is empty"},
    {"PlayerWithoutPartnerPoint",
     {Replace(kSkater, "\"partnerPoint\": \"PartnerPoint\"", "\"partnerPoint\": null")},
     kSkater,
     "/root/components/2/fields/partnerPoint",
     "partnerPoint is not set"},
    {"PlayerNotTaggedPlayer",
     {Replace(kSkater, "\"tag\": \"Player\"", "\"tag\": \"Skater\"")},
     kSkater,
     "/root",
     "tagged 'Skater'"},
    {"PartnerAskingWithItsBody",
     {Replace(kPartner, "\"partnerMoveCollider\": \"Ask\"", "\"partnerMoveCollider\": \".\"")},
     kPartner,
     "/root/components/2/fields/partnerMoveCollider",
     "partnerMoveCollider is not on"},
    {"ObstacleIndexWithoutABody",
     {Replace(kTrackB, "\"postCameraTarget\": 1", "\"postCameraTarget\": 1, \"obstacleIndex\": 1")},
     kTrackB,
     "/root/children/2/children/0/overrides/0/fields/obstacleIndex",
     "has no trigger collider tagged Obstacle"},
    {"CameraTargetPastTheAnchors",
     {Replace(kTrackB, "\"postCameraTarget\": 1", "\"postCameraTarget\": 2")},
     kTrackB,
     "/root/children/2/children/0/overrides/0/fields/postCameraTarget",
     "is not a camera anchor of Ada skin 0"},
    // The level selection and the Game scene.
    {"SelectionMinAboveMax",
     {Replace(kSelection, "\"minIndex\": 1", "\"minIndex\": 3")},
     kSelection,
     "/fields/minIndex",
     "minIndex 3 is above maxIndex 2"},
    {"SelectionMaxPastTheList",
     {Replace(kSelection, "\"maxIndex\": 2", "\"maxIndex\": 5")},
     kSelection,
     "/fields/maxIndex",
     "maxIndex 5 names no entry"},
    {"SelectionEntryNoActivityPlays",
     {Write("Resources/Levels/SpareLevels.json",
            "{\"type\": \"LevelDatabase\", \"fields\": {\"dbLevelType\": \"Rink\", "
            "\"dynamicStages\": [{\"path\": \"Stages/Rink.json\"}]}}"),
      Replace(kSelection, "\"Levels/RinkLevels\"", "\"Levels/SpareLevels\"")},
     kSelection,
     "/fields/levelSelectionList/2",
     "'SpareLevels' is played by no activity"},
    {"ConfigListedTwice",
     {Replace(kScene, "\"Configs/UpgradeConfig\"",
              "\"Configs/UpgradeConfig\", \"Configs/UpgradeConfig\"")},
     kScene,
     kLibrary + "/5",
     "a second UpgradeConfig"},
    {"ConfigMissing",
     {Replace(kScene, "\"Configs/TricksConfig\",", "")},
     kScene,
     kLibrary,
     "mainConfigs lists no TricksConfig"},
    {"PairOfTheWrongDatabase",
     {Replace(kScene, "\"levelDatabase\": \"Levels/TrackLevels\"\n",
              "\"levelDatabase\": \"Levels/RinkLevels\"\n")},
     kScene,
     "/objects/0/children/0/components/0/fields/activityLevelDatabase/0/levelDatabase",
     "which plays 'TrackLevels'"},
    {"SceneWithoutWallet",
     {Replace(kScene, "{\"name\": \"Wallet\", \"components\": [{\"type\": \"Wallet\"}]},", "")},
     kScene,
     "",
     "the scene has no Wallet"},
    {"NoGameScene", {Remove(kScene)}, kScene, "", "no such file"},
    // Catalogues and pictures.
    {"NoCharacters",
     {Write(kSkins, "{\"type\": \"SkinsConfig\", \"fields\": {\"availableCharacters\": []}}")},
     kSkins,
     "/fields/availableCharacters",
     "the first character has no skin"},
    {"CharactersSharingAName",
     {Replace(kSkins, "\"name\": \"Bo\"", "\"name\": \"Ada\"")},
     kSkins,
     "/fields/availableCharacters/1/name",
     "saves its progress under Skin_Ada_0"},
    {"SkinOfAPartnerTemplate",
     {Replace(kSkins,
              "\"Shapes/Circle\",\n                        \"skin\": {\"path\": "
              "\"assets/Resources/Skaters/Skater.json\"}",
              "\"Shapes/Circle\",\n                        \"skin\": {\"path\": "
              "\"assets/Resources/Skaters/Partner.json\"}")},
     kSkins,
     "/fields/availableCharacters/0/availableSkins/0/skin/path",
     "is not a template with a Player"},
    {"SkinIconNamingNoImage",
     {Replace(kSkins, "\"Shapes/Circle\"", "\"Icons/Ada\"")},
     kSkins,
     "/fields/availableCharacters/0/availableSkins/0/icon",
     "'Icons/Ada' names no image"},
    {"TwoTricksOfOneTrigger",
     {Replace(kTricks, "\"JumpA\"", "\"SpinA\"")},
     kTricks,
     "/fields/availableTricks/1/animatorTrigger",
     "also the trigger of trick 0"},
    {"TrickTriggerTheControllerLacks",
     {Replace(kTricks, "\"CrouchA\"", "\"CrouchB\"")},
     kTricks,
     "/fields/availableTricks/2/animatorTrigger",
     "'CrouchB' is not a trigger"},
    {"NoCrouchTrick",
     {Replace(kTricks, "\"Down\"", "\"Jump\"")},
     kTricks,
     "/fields/availableTricks",
     "no Down trick"},
    {"TextureNamingNoImage",
     {Replace("Resources/Materials/Striped.json", "Textures/Stripes", "Textures/Dots")},
     "Resources/Materials/Striped.json",
     "/fields/textures/0/texture",
     "'Textures/Dots' names no image"},
    {"TransitionToAMissingState",
     {Replace("Resources/Controllers/Skater.json", "\"to\": \"Spin\"", "\"to\": \"Twirl\"")},
     "Resources/Controllers/Skater.json",
     "",
     "Twirl"},
    {"NoNames",
     {Write("Resources/Names.txt", "\n \n")},
     "Resources/Names.txt",
     "",
     "the names list is empty"},
    {"OnboardingWithoutAHandForCrouch",
     {Replace("Resources/UI/Onboarding.json", ", \"Hand2\"]", "]")},
     "Resources/UI/Onboarding.json",
     "/root/components/0/fields/hands",
     "no hand for move 2"},
    {"UpgradeWithoutAPrice",
     {Replace("Resources/UI/UpgradeButton.json", "\"Accuracy\"", "\"OfflineEarnings\"")},
     "Resources/UI/UpgradeButton.json",
     "/root/components/0/fields/upgradeType",
     "has no upgradeCosts entry"},
    {"KitSettingOfTheWrongType",
     {Replace("Settings/kits.json", "\"placeholder-mediation-sdk-key-0000\"", "5")},
     "Settings/kits.json",
     "/adMediation/sdkKey",
     "must be text"},
};

// gtest builds a new fixture object for each case, so each one edits a ContentFixture of its own.
class BrokenContentTest : public ::testing::TestWithParam<BrokenCase> {
  protected:
    // The return type has to be void for ASSERT_NE, which on failure leaves Break but not the test
    // that called it.
    void Break() const {
        for (const Edit& edit : GetParam().edits) {
            switch (edit.kind) {
                case Edit::Kind::Replace:
                    content.Replace(edit.file, edit.find, edit.text);
                    break;
                case Edit::Kind::Write:
                    content.Write(edit.file, edit.text);
                    break;
                // The braces give the two locals a scope of their own. Without them the jump to
                // the Remove label would cross their initialisation, which C++ forbids.
                case Edit::Kind::Truncate: {
                    const std::string text = content.Read(edit.file);
                    const std::size_t at = text.find(edit.find);
                    ASSERT_NE(at, std::string::npos) << edit.file << " has no " << edit.find;
                    // Keeps everything up to and including the marker: a marker of 14 characters
                    // found at offset 100 leaves 114.
                    content.Write(edit.file, text.substr(0, at + edit.find.size()));
                    break;
                }
                case Edit::Kind::Remove:
                    std::filesystem::remove(content.File(edit.file));
                    break;
            }
        }
    }

    // The game boots the broken content and plays a first level for ten seconds.
    void Play() const {
        // Declared first and so destroyed last: it also captures messages from the driver's
        // teardown.
        engine::ScopedLogCapture quiet;
        engine::HeadlessDriver driver({1.0f / 60.0f, 7u});
        engine::AssetFolders::SetRoot(content.Root());
        RegisterGame(driver.GetWorld());
        engine::SceneFiles::Install(driver.GetWorld());
        // A scene that fails to load, for instance because its file was removed, is an accepted
        // outcome; then no frame is run. Otherwise 600 frames of 1/60 second make up the ten
        // seconds.
        if (driver.LoadScene("Game")) {
            driver.StepFrames(600);
        }
    }

    ContentFixture content;
};

TEST(ValidationFixture, IsClean) {
    const ContentFixture content;
    const ValidationOutcome outcome = content.Validate();
    ASSERT_FALSE(outcome.unreadable);
    for (const Finding& finding : outcome.report.All()) {
        // Adds a failure for each finding instead of stopping at the first, so one run lists all
        // that the fixture breaks.
        ADD_FAILURE() << finding.Text();
    }
}

// Each broken rule is reported in the file and at the place that breaks it, and the game, run
// over the same content without the check, survives it.
TEST_P(BrokenContentTest, IsReportedWhereItIsAndTheGameSurvivesIt) {
    Break();
    const BrokenCase& broken = GetParam();
    const ValidationOutcome outcome = content.Validate();
    // The optional is read only when the assertion fails, which is exactly when it holds a value.
    ASSERT_FALSE(outcome.unreadable) << *outcome.unreadable;
    bool found = false;
    std::string all;
    for (const Finding& finding : outcome.report.All()) {
        all += "\n  " + finding.Text();
        // All three parts have to match in one finding: file and path exactly, the problem as a
        // substring. Other findings are allowed, because one broken value can upset several rules.
        found =
            found || (finding.file == content.Display(broken.file) && finding.path == broken.path &&
                      finding.problem.find(broken.problem) != std::string::npos);
    }
    EXPECT_TRUE(found) << "no finding in " << broken.file << " at '" << broken.path << "' with '"
                       << broken.problem << "'; found:" << all;
    // The findings grouped by file must not be empty either. The short circuit keeps front() from
    // being called on an empty list.
    EXPECT_FALSE(outcome.report.ByFile().empty() ||
                 outcome.report.ByFile().front().findings.empty());
    // Comes after validation and uses the same broken files. An escaping exception fails the test;
    // what the game logs is not checked.
    EXPECT_NO_THROW(Play());
}

// Turns each table entry into a test whose name ends in the entry's own, such as EmptyFile, so a
// gtest filter can select a single case.
INSTANTIATE_TEST_SUITE_P(OneRuleEach, BrokenContentTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace validation::testing
