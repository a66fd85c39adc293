/*
 * Gives a test its own copy of the fixture content and small tools to read, write and break it.
 * Relative paths are resolved against Root(), and Replace is built from Read and Write.
 */
#include "tests/validation/ContentFixture.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/assets/AssetFolders.h"
#include "engine/assets/JsonFile.h"

namespace validation::testing {

ContentFixture::ContentFixture() {
    const std::filesystem::path fixture = engine::AssetFolders::DefaultRoot().parent_path() /
                                          "tests" / "fixtures" / "ValidationContent";
    // Without the recursive option only the files directly in the folder would be copied, not its
    // subfolders.
    std::filesystem::copy(fixture, Root(), std::filesystem::copy_options::recursive);
}

std::string ContentFixture::Display(const std::string& relative) const {
    return engine::DisplayPath(File(relative));
}

std::string ContentFixture::Read(const std::string& relative) const {
    // Binary here and in Write keeps line endings and odd bytes unchanged. A file that cannot be
    // opened reads as an empty string.
    std::ifstream in(File(relative), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void ContentFixture::Write(const std::string& relative, const std::string& text) const {
    std::filesystem::create_directories(File(relative).parent_path());
    std::ofstream(File(relative), std::ios::binary) << text;
}

void ContentFixture::Replace(const std::string& relative, const std::string& text,
                             const std::string& replacement) const {
    std::string content = Read(relative);
    const std::size_t at = content.find(text);
    // A failed ASSERT leaves only this function, before Write, so the file keeps its content while
    // the calling test runs on.
    ASSERT_NE(at, std::string::npos) << relative << " has no " << text;
    // Starting one character further on also catches overlaps: "aa" in "aaa" counts as twice.
    ASSERT_EQ(content.find(text, at + 1), std::string::npos)
        << relative << " has " << text << " more than once";
    content.replace(at, text.size(), replacement);
    Write(relative, content);
}

}  // namespace validation::testing
