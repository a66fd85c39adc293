/*
 * Tests content validation as a whole, then the UTF-8 check and the report on their own. Shipped
 * content must give no findings, and a root that cannot be read must give a reason in place of
 * findings. The whole-content tests go through ValidateContent, while the other two feed hand-made
 * text and findings straight in.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/AssetFolders.h"
#include "tests/validation/ContentFixture.h"
#include "validation/Utf8.h"
#include "validation/ValidationReport.h"

namespace validation::testing {
namespace {

TEST(ShippedContent, ValidatesClean) {
    const ValidationOutcome outcome = ValidateContent(engine::AssetFolders::DefaultRoot());
    // Checked first because an unreadable root comes with an empty report, which would pass the
    // loop below unnoticed.
    ASSERT_FALSE(outcome.unreadable);
    for (const Finding& finding : outcome.report.All()) {
        ADD_FAILURE() << finding.Text();
    }
}

TEST(UnreadableContent, IsRefusedWithTheReasonAndNothingChecked) {
    const ContentFixture content;
    // Makes the copy's own root the third unreadable case, after a path that does not exist and a
    // file where a folder is expected.
    std::filesystem::remove_all(content.File("Resources"));
    const std::filesystem::path notAFolder = content.File("Scenes/Game.json");
    for (const std::filesystem::path& root :
         {content.File("Nowhere"), notAFolder, content.Root()}) {
        const ValidationOutcome outcome = ValidateContent(root);
        ASSERT_TRUE(outcome.unreadable) << root;
        EXPECT_TRUE(outcome.report.Clean());
    }
    // The dereference relies on the loop above, whose ASSERT has already ended the test if this
    // root gave no reason.
    EXPECT_NE(ValidateContent(content.Root()).unreadable->find("Resources folder"),
              std::string::npos);
}

struct Utf8Case {
    const char* name;
    std::string text;
    // Where the text stops being UTF-8; empty for valid text.
    std::string invalid;
};

TEST(Utf8, RefusesWhatAStrictDecoderRefusesAndSaysWhere) {
    const Utf8Case cases[] = {
        {"ascii and accents", "Astrid\nBj\xC3\xB8rk\n", ""},
        {"four bytes", "snow \xE2\x9D\x84 and \xF0\x9F\x8F\x82", ""},
        {"a stray continuation", "ab\x80", "byte 0x80 at line 1, column 3"},
        {"a sequence cut short", "line\nx\xE2\x9D", "byte 0xE2 at line 2, column 2"},
        {"an overlong slash", "\xC0\xAF", "byte 0xC0 at line 1, column 1"},
        {"an overlong three-byte form", "\xE0\x80\xAF", "byte 0xE0 at line 1, column 1"},
        {"a surrogate", "\xED\xA0\x80", "byte 0xED at line 1, column 1"},
        {"past U+10FFFF", "\xF4\x90\x80\x80", "byte 0xF4 at line 1, column 1"},
        {"a byte no sequence starts with", "\xFF", "byte 0xFF at line 1, column 1"},
    };
    for (const Utf8Case& utf8 : cases) {
        EXPECT_EQ(FirstInvalidUtf8(utf8.text).value_or(""), utf8.invalid) << utf8.name;
    }
}

TEST(ValidationReport, GroupsFindingsPerFileInTheOrderFoundAndKeepsARepeatOnce) {
    ValidationReport report;
    report.Add({"b.json", "/x", "one", ""});
    report.Add({"a.json", "", "two", ""});
    report.Add({"b.json", "/y", "three", ""});
    // Equal to the first finding in all four fields, so the count below is 3, not 4.
    report.Add({"b.json", "/x", "one", ""});
    ASSERT_EQ(report.ByFile().size(), 2u);
    EXPECT_EQ(report.ByFile()[0].file, "b.json");
    EXPECT_EQ(report.ByFile()[0].findings.size(), 2u);
    EXPECT_EQ(report.Count(), 3u);
    // All() goes file by file: both b.json findings come first, so "two" is last although it was
    // added second.
    EXPECT_EQ(report.All().back().problem, "two");
}

}  // namespace
}  // namespace validation::testing
