/*
 * Checks the cache through which several JsonFile readers share one parsed document. A file is
 * read twice, rewritten and read again, to show when the document is shared and when it is parsed
 * anew; broken and missing files must throw for each reader.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetError.h"
#include "engine/assets/JsonFile.h"
#include "engine/assets/ParsedFiles.h"
#include "tests/engine/storage/TempDirectory.h"

namespace engine {
namespace {

// The temporary stream closes at the end of the statement, so the text is on disk before the next
// read.
void Write(const std::filesystem::path& file, std::string_view text) {
    std::ofstream(file, std::ios::binary) << text;
}

TEST(ParsedFiles, ReadersShareADocumentUntilTheFileChanges) {
    const test::TempDirectory folder;
    const std::filesystem::path file = folder / "Stage.json";
    Write(file, R"({"speed": 1})");
    ParsedFiles shared;

    const JsonFile first(file, &shared);
    const JsonFile second(file, &shared);
    EXPECT_EQ(&first.Root(), &second.Root()) << "parsed once";

    Write(file, R"({"speed": 22})");
    // Keep the rewrite visible even on a file system with coarse modification times.
    std::filesystem::last_write_time(
        file, std::filesystem::last_write_time(file) + std::chrono::seconds(1));
    const JsonFile changed(file, &shared);
    EXPECT_EQ(changed.Root().at("speed"), 22);
    EXPECT_EQ(first.Root().at("speed"), 1) << "a reader keeps the document it was given";
}

TEST(ParsedFiles, AFaultIsReportedToEveryReader) {
    const test::TempDirectory folder;
    const std::filesystem::path file = folder / "Broken.json";
    Write(file, R"({"speed": )");
    ParsedFiles shared;
    // The second pass matters: a failed parse must not leave an entry behind that a later reader
    // would take for a document.
    for (int reader = 0; reader < 2; ++reader) {
        EXPECT_THROW(JsonFile(file, &shared), AssetError) << "reader " << reader;
    }
    EXPECT_THROW(JsonFile(folder / "Missing.json", &shared), AssetError);
}

}  // namespace
}  // namespace engine
